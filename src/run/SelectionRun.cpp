/*
 * Carries one selection from its duty to the printed report, keeping the result of each step in a
 * member for the next step to read. The entry held by the duty decides the path, and the steps
 * branch on it to pick the matching entry and result. The order matters: the list query is built
 * from the calculated values, the sheet inputs add the list's current row and the query's
 * drain-tray term, and the report uses what openSheet stored. A step taken before its predecessor
 * finds default values in those members.
 */
#include "SelectionRun.h"

#include "CondenserQuery.h"
#include "EvaporatorQuery.h"

namespace tav {

// An entry that isn't an evaporator's counts as a condenser's, so None is never returned. A
// default-constructed duty is on the evaporator path, since that entry is the variant's first
// alternative.
SelectionPath SelectionDuty::path() const {
    return std::holds_alternative<evaporator::EvaporatorEntry>(entry) ? SelectionPath::Evaporator
                                                                      : SelectionPath::Condenser;
}

SelectionRun::SelectionRun(SelectionDuty duty) : m_duty(std::move(duty)) {}

evaporator::EvaporatorEntry SelectionRun::evaporatorEntry() const {
    // get_if gives null when the duty holds the other path's entry, and a default entry is
    // returned then. The result is a copy, so changing it doesn't change the duty.
    const auto* entry = std::get_if<evaporator::EvaporatorEntry>(&m_duty.entry);
    return entry ? *entry : evaporator::EvaporatorEntry();
}

condenser::CondenserEntry SelectionRun::condenserEntry() const {
    const auto* entry = std::get_if<condenser::CondenserEntry>(&m_duty.entry);
    return entry ? *entry : condenser::CondenserEntry();
}

// Replaces the result of the duty's own path and the hand-over. The list, its query and the sheet
// from an earlier calculation stay as they are until loadList and openSheet run again.
HandOver SelectionRun::calculate(MessageSink& sink, const QLocale& locale) {
    const int modeltest = m_duty.singleUnit ? 1 : 0;
    if (path() == SelectionPath::Evaporator) {
        const evaporator::EvaporatorEntry entry = evaporatorEntry();
        evaporator::CalculationInput input;
        input.capacity = entry.capacity;
        input.refrigerant = entry.refrigerant;
        input.fin = entry.fin;
        input.evaporating = entry.evaporating;
        input.airInlet = entry.airInlet;
        input.condensing = entry.condensing;
        input.td = entry.td;
        input.airDefrost = entry.defrost == evaporator::Defrost::Air;
        input.modeltest = modeltest;
        m_evaporator = evaporator::calculate(input, sink, locale);
        m_handOver = m_evaporator.handOver;
    } else {
        const condenser::CondenserEntry entry = condenserEntry();
        // The values are given by position, so their order here must follow what CondenserInput
        // expects.
        const condenser::CondenserInput input{
            entry.altitude, entry.td, entry.ambient, entry.refrigerant, entry.fin, entry.capacity,
        };
        m_condenser = condenser::calculate(input, modeltest, sink, locale);
        m_handOver = m_condenser.handOver;
    }
    return m_handOver;
}

// The result must belong to the duty's path: the later steps read the result member of that path
// alone, whichever overload was called.
void SelectionRun::setCalculated(const evaporator::CalculationResult& result) {
    m_evaporator = result;
    m_handOver = result.handOver;
}

void SelectionRun::setCalculated(const condenser::CondenserResult& result) {
    m_condenser = result;
    m_handOver = result.handOver;
}

// Reads the last calculated values and changes nothing in the run. The factors and the window come
// from the result, while the power, fin, model and options come from the entry.
std::optional<SelectionQuery> SelectionRun::listQuery(
    const std::optional<QString>& listedModel) const {
    if (path() == SelectionPath::Condenser) {
        const condenser::CondenserEntry entry = condenserEntry();
        CondenserQuery query;
        query.heatResult = m_condenser.heatResult;
        query.heatMax = m_condenser.heatMax;
        query.heatMin = m_condenser.heatMin;
        query.power = entry.power;
        query.fin = entry.fin;
        query.singleUnit = m_duty.singleUnit;
        query.model = entry.model;
        query.current = entry.fanCurrent;
        query.listedModel = listedModel;
        return query.build();
    }
    const evaporator::EvaporatorEntry entry = evaporatorEntry();
    EvaporatorQuery query;
    query.evaporatingTemperature = entry.evaporating;
    // Values the calculation left unset enter the query as a default Currency.
    query.chooseFactor = m_evaporator.ChooseFactor.value_or(Currency());
    query.airthrowFactor = m_evaporator.AirthrowFactor.value_or(Currency());
    query.reMax = m_evaporator.ReMax.value_or(Currency());
    query.reMin = m_evaporator.ReMin.value_or(Currency());
    query.power = entry.power;
    query.fin = entry.fin;
    query.airDefrost = entry.defrost == evaporator::Defrost::Air;
    query.drainTray = entry.drainTray;
    query.heaterKlixon = entry.heaterKlixon;
    query.singleUnit = m_duty.singleUnit;
    query.model = entry.model;
    query.listedModel = listedModel;
    return query.build();
}

void SelectionRun::loadList(const ProductDatabase& database,
                            const std::optional<QString>& listedModel) {
    // The old list is dropped before the query runs and the new one is stored only after it
    // succeeds. If the query throws, hasList() is false and no rows of the earlier selection
    // remain. Holders of the earlier sharedList() keep their own object, since a reload never
    // refills it.
    m_list.reset();
    m_query = listQuery(listedModel);
    auto list = std::make_shared<SelectionList>();
    // Without a query the empty list is still stored, so hasList() tells that a load took place,
    // not that there are rows.
    if (m_query)
        list->run(database, *m_query);
    m_list = std::move(list);
}

const SelectionList& SelectionRun::list() const {
    // Static because a reference is returned, which must stay valid after the call when no list is
    // loaded.
    static const SelectionList empty;
    return m_list ? *m_list : empty;
}

// Does nothing before loadList. Holders of sharedList() see the new row too, as they point to the
// same list.
void SelectionRun::setCurrentRow(int row) {
    if (m_list)
        m_list->setCurrentRow(row);
}

std::optional<QString> SelectionRun::listMessage() const {
    // list() also stands in before any load, so the same message is given then.
    if (list().isEmpty())
        return noUnitInRangeMessage();
    return list().drainTrayMessage();
}

QString SelectionRun::drainTrayTerm() const {
    return m_query ? m_query->drainTrayTerm : QString();
}

// Fills the fields in layers: the duty and calculated values of the path first, then the current
// row if there is one. Fields that belong to the other path keep their defaults.
sheet::SheetInputs SelectionRun::sheetInputs(bool fromList) const {
    sheet::SheetInputs in;
    in.path = path();
    in.singleUnit = m_duty.singleUnit;
    in.fromList = fromList;
    if (path() == SelectionPath::Evaporator) {
        const evaporator::EvaporatorEntry entry = evaporatorEntry();
        in.capacity = entry.capacity;
        in.refrigerant = entry.refrigerant;
        in.fin = entry.fin;
        in.evaporating = entry.evaporating;
        in.airInlet = entry.airInlet;
        in.tdDisplay = entry.td;
        in.power = entry.power;
        in.Dt = m_evaporator.Dt.value_or(Currency());
        in.ChooseFactor = m_evaporator.ChooseFactor.value_or(Currency());
        in.AirthrowFactor = m_evaporator.AirthrowFactor.value_or(Currency());
        in.defrost = entry.defrost;
        in.heaterKlixon = entry.heaterKlixon;
        in.drainTray = entry.drainTray;
        in.singleUnitCalc = entry.singleUnitCalc;
        in.model = entry.model;
        in.fanCurrent = entry.fanCurrent;
    } else {
        const condenser::CondenserEntry entry = condenserEntry();
        in.capacity = entry.capacity;
        in.refrigerant = entry.refrigerant;
        in.fin = entry.fin;
        in.ambient = entry.ambient;
        in.condensing = entry.condensing;
        in.td = entry.td;
        in.altitude = entry.altitude;
        in.power = entry.power;
        in.model = entry.model;
    }
    // The query's term is the starting value; on the evaporator path the current row's own value
    // replaces it below.
    in.Doubletray = drainTrayTerm();
    const SelectionList& rows = list();
    // A negative row means none is current. The inputs then carry no model code, capacity or grid
    // texts from the list.
    if (rows.currentRow() < 0)
        return in;
    const RowValues values = rows.currentValues();
    in.PDF = values.model;
    in.Capacityget = values.capacity;
    if (path() == SelectionPath::Evaporator)
        in.Doubletray = values.doubletray;
    // The texts are taken as displayed and in column order, so a position in gridRow equals the
    // grid's column number.
    for (int column = 0; column < rows.columnCount(); ++column)
        in.gridRow.append(rows.displayText(rows.currentRow(), column));
    return in;
}

QString SelectionRun::openSheet(const ProductDatabase& database, bool fromList,
                                const QLocale& locale) {
    // Kept in the run because prepareReport later needs the same inputs the sheet was opened with,
    // even if the current row has changed since.
    m_sheetInputs = sheetInputs(fromList);
    sheet::SheetLoad load = sheet::loadSheet(m_sheetInputs, database, locale);
    // Assigned whether or not a sheet came back, so a refused opening also clears the earlier
    // sheet. The failure text is a separate member and is still intact after these moves.
    m_sheet = std::move(load.sheet);
    m_sheetRows = std::move(load.rsSheet);
    return m_sheet ? QString() : load.failure;
}

PreparedReport SelectionRun::prepareReport(const QString& picture, const ProjectDetails& project,
                                           const QDateTime& now, const QString& programFolder,
                                           const QLocale& locale) const {
    // With no sheet open, a default DataSheet takes its place.
    const ReportInputs inputs = tav::reportInputs(
        m_sheetInputs, m_sheet.value_or(sheet::DataSheet()), m_sheetRows, picture, project);
    // The namespace is needed: inside the class the plain name would find this member function
    // instead of the free one.
    return tav::prepareReport(inputs, now, programFolder, locale);
}

}  // namespace tav
