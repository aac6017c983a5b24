/*
 * Turns the options of one evaporator or condenser command line into a SelectionReport. Both run
 * functions take the same path: they refuse bad options with a UsageError, bring the TD display up
 * to date, look up the model and its supply, calculate, and after a hand-over load the list and,
 * where asked for, the data sheet. One MessageLog is passed through these steps, so the order of
 * the calls is the order of the messages in the report. The database is reached through a
 * DatabaseSession, which opens it at the first request, so the option checks made before that need
 * no database file.
 */
#include "SelectionRun.h"

#include "CondenserCalculation.h"
#include "CondenserInputs.h"
#include "CondenserQuery.h"
#include "DataSheet.h"
#include "Errors.h"
#include "EvaporatorCalculation.h"
#include "EvaporatorInputs.h"
#include "EvaporatorMessages.h"
#include "EvaporatorQuery.h"
#include "EvaporatorTdDisplay.h"
#include "Messages.h"
#include "NumberText.h"
#include "PowerSupplies.h"
#include "ProductDatabase.h"
#include "SelectionList.h"
#include "SingleUnitQueries.h"
#include "TdDisplay.h"

#include <memory>

namespace tav::cli {

namespace {

// SQLite refuses LIKE patterns longer than this many bytes (its default limit).
constexpr qsizetype kLikePatternBytes = 50000;

// The value must equal an item exactly, letter case included, since QStringList::contains compares
// that way by default.
void requireItem(const QString& option, const QString& value, const QStringList& allowed) {
    if (!allowed.contains(value)) {
        throw UsageError(QStringLiteral("%1 %2 is not offered; choose one of: %3")
                             .arg(option, quotedValue(value), allowed.join(QStringLiteral(", "))));
    }
}

// Each pair is an option name and its text, and the first text in the given order that is too long
// is the one reported. Callers pass an absent optional value as an empty text.
void requireTypedTexts(const QList<QPair<QString, QString>>& texts) {
    for (const auto& [option, value] : texts) requireBoxCapacity(option, value);
}

// Keeps the order of the result. A query without rows gives an empty list, from which the callers'
// value(0) takes an empty string.
QStringList firstColumn(const QueryResult& result) {
    QStringList values;
    for (int row = 0; row < result.rowCount(); ++row)
        values.append(result.value(row, 0).toString());
    return values;
}

// The value of a drop-down list filled from the database: only its items are accepted. A
// catalogue lists hundreds of models; the message names the first few and counts the rest.
void requireModel(const QString& model, const QStringList& models) {
    // An empty catalogue has a message of its own, because the general one would end in "choose
    // one of:" with nothing after it.
    if (models.isEmpty()) {
        throw UsageError(QStringLiteral("--model %1 is not offered: the product database lists no "
                                        "models")
                             .arg(quotedValue(model)));
    }
    constexpr qsizetype kListed = 20;
    if (models.contains(model))
        return;
    // With 23 models the message names 20 and ends in " and 3 more"; with exactly 20 it names them
    // all and adds nothing.
    QString choices = models.mid(0, kListed).join(QStringLiteral(", "));
    if (models.size() > kListed)
        choices += QStringLiteral(" and %1 more").arg(models.size() - kListed);
    throw UsageError(QStringLiteral("--model %1 is not offered; choose one of: %2")
                         .arg(quotedValue(model), choices));
}

// --model must name a model of the table's model list. Looking the one model up spares reading
// the list of a large catalogue; only a model that is not found reads it, for the message.
void requireListedModel(const ProductDatabase& database, UnitTable table, const QString& model) {
    const BoundQuery lookup = modelLookupQuery(table, model);
    if (database.query(lookup.sql, lookup.parameters).rowCount() > 0)
        return;
    // The list has the last word: a model the lookup missed but the list contains is still
    // accepted by requireModel.
    const BoundQuery models = modelListQuery(table);
    requireModel(model, firstColumn(database.query(models.sql, models.parameters)));
}

// The typed supply becomes a LIKE pattern; one the database engine would refuse as too long
// cannot match a power supply text.
void requireSupplyPattern(const QString& supply) {
    // Measured in UTF-8 because the limit counts bytes, not characters: 25001 two-byte characters
    // make 50002 bytes and are refused.
    if (supply.toUtf8().size() > kLikePatternBytes) {
        throw UsageError(QStringLiteral("--supply %1 is too long to match a power supply")
                             .arg(quotedValue(supply)));
    }
}

// The strict reading. Values that quietEndReason passes through lenientNumber instead are never
// reported as not a number, only as out of range.
bool readable(const QString& text) {
    return tryStrictNumber(text).has_value();
}

// The conversion itself is the test, so the bounds are kept in Currency alone. Another kind of
// exception than RuntimeFailure passes through to the caller.
bool fitsCurrency(double value) {
    try {
        Currency::fromDouble(value);
        return true;
    } catch (const RuntimeFailure&) {
        return false;
    }
}

// Why the unit-cooler Calculate ended without a message: the first value, in the order
// Calculate reads them, that it could not read or that lies beyond the range of Currency.
QString quietEndReason(const evaporator::CalculationInput& in) {
    const auto notANumber = [](const QString& what, const QString& text) {
        return QStringLiteral("Calculate ended: %1 %2 is not a number.")
            .arg(what, quotedValue(text));
    };
    const auto outOfRange = [](const QString& what, const QString& text) {
        return QStringLiteral("Calculate ended: %1 %2 is out of range.")
            .arg(what, quotedValue(text));
    };
    const QString airInlet = QStringLiteral("the air-inlet temperature");
    // With air defrost the air inlet is read before everything else; otherwise its turn comes
    // after the evaporating temperature, further down. With both texts unreadable, air defrost
    // therefore blames the air inlet and the other defrost kinds blame the evaporating
    // temperature.
    if (in.airDefrost && !readable(in.airInlet))
        return notANumber(airInlet, in.airInlet);
    // The TD text matters for this refrigerant alone, so for the others an unreadable TD is not
    // given as the reason.
    if (in.refrigerant == QStringLiteral("R134a") && !readable(in.td))
        return notANumber(QStringLiteral("the TD"), in.td);
    if (!fitsCurrency(lenientNumber(in.condensing)))
        return outOfRange(QStringLiteral("the condensing temperature"), in.condensing);
    // Both the capacity and its product with 1.2 must fit, since a capacity just inside the range
    // can leave it once multiplied.
    const double capacity = lenientNumber(in.capacity);
    if (!fitsCurrency(capacity) || !fitsCurrency(capacity * 1.2))
        return outOfRange(QStringLiteral("the capacity"), in.capacity);
    if (!readable(in.evaporating))
        return notANumber(QStringLiteral("the evaporating temperature"), in.evaporating);
    if (!readable(in.airInlet))
        return notANumber(airInlet, in.airInlet);
    // Reached by elimination: the single values have passed the checks above, which leaves the
    // difference between the temperatures.
    return QStringLiteral(
        "Calculate ended: the temperature difference is beyond the range of the calculation.");
}

// A value the calculation did not reach is written like a default Currency, so the published text
// does not show whether it was set.
QString currencyText(const std::optional<Currency>& value) {
    return numberToText(value.value_or(Currency()));
}

// Runs the list's load step: the query (when one is built), the "No unit in the range."
// message, the first row's drain-tray message, then the row the user moves to.
ListReport loadList(const std::optional<SelectionQuery>& query, DatabaseSession& session,
                    std::optional<int> row, MessageSink& sink) {
    ListReport report;
    // Without a query the report keeps its defaults: no headings, current row -1, empty capacity
    // text. A requested row is not checked in this case.
    if (!query) {
        sink.show(noUnitInRangeMessage());
        return report;
    }
    report.sqlcom = query->sql;
    // A preliminary value from the query; an evaporator list with rows replaces it below by the
    // value of its current row.
    report.doubletray = query->drainTrayTerm;
    // Shared ownership lets the report keep the typed list after this function returns; the
    // reference is for filling and reading it here.
    auto held = std::make_shared<SelectionList>();
    SelectionList& list = *held;
    list.run(session.database(), *query);
    if (list.isEmpty()) {
        sink.show(noUnitInRangeMessage());
    } else if (const std::optional<QString> message = list.drainTrayMessage()) {
        // Asked before setCurrentRow, while the list still stands where its load left it, so --row
        // does not change this message.
        sink.show(*message);
    }
    if (row) {
        // Rows count from 0: a list of 5 rows accepts 0 to 4 and refuses 5, and an empty list
        // refuses 0. The exception ends the run without a report, so the messages logged so far go
        // with it.
        if (*row >= list.rowCount())
            throw UsageError(
                QStringLiteral("--row %1: the list has %2 rows").arg(*row).arg(list.rowCount()));
        list.setCurrentRow(*row);
    }
    // Headings are copied for an empty list too, so a query that found nothing still reports its
    // columns.
    for (int c = 0; c < list.columnCount(); ++c) report.columns.append(list.heading(c));
    report.current = list.currentRow();
    if (!list.isEmpty()) {
        // Read after the move above, so that model, picture and capacity belong to the requested
        // row.
        const RowValues values = list.currentValues();
        report.pdf = values.model;
        report.pic = values.picture;
        report.capacityget = numberToText(values.capacity);
        if (list.path() == SelectionPath::Evaporator)
            report.doubletray = values.doubletray;
    } else {
        // Sets a query that found no rows apart from no query at all, where this text stays empty.
        report.capacityget = QStringLiteral("0");
    }
    // The rows stay as read; the writers format each cell as they write it.
    report.rows = ListRows(std::move(held));
    // The move hands the list to the report's rows without copying it.
    return report;
}

// The data sheet opens from Calculate in single-unit mode, or by SELECT on a list with rows; its
// failure message goes with the others.
bool sheetOpens(bool singleUnit, bool select, const ListReport& list) {
    // Single-unit mode opens the sheet even when the list is empty, so the steps that follow must
    // cope with a current row of -1.
    return singleUnit || (select && !list.rows.isEmpty());
}

// The list's published values and current row, as the sheet reads them.
void readList(const ListReport& list, sheet::SheetInputs& in) {
    in.PDF = list.pdf;
    // The capacity is read back from its displayed text. The test on the current row comes first
    // because without a query that text is empty and holds no number to read.
    in.Capacityget = list.current < 0 ? Currency() : strictCurrency(list.capacityget);
    in.Doubletray = list.doubletray;
    // These are displayed texts, formatted by ListRows. Without a current row gridRow keeps its
    // default.
    if (list.current >= 0)
        in.gridRow = list.rows.at(list.current);
}

// The sheet, with what it read and its rows, which the print step reads again.
void openSheet(const sheet::SheetInputs& inputs, DatabaseSession& session, MessageSink& sink,
               SelectionReport& report) {
    sheet::SheetLoad load = sheet::loadSheet(inputs, session.database());
    if (!load.sheet)
        sink.show(load.failure);
    // The inputs and rows are stored whether or not the sheet opened; report.datasheet is the
    // member that tells the two cases apart.
    report.datasheet = std::move(load.sheet);
    report.sheetInputs = inputs;
    report.rsSheet = std::move(load.rsSheet);
}

// The TD display and the drain-tray advice as the user enters the temperatures over the
// defaults: every text the box holds on the way is one change of the box.
struct TypedTemperatures {
    // After typeTemperatures both boxes hold exactly the option texts, since the last change of
    // each box is the full text.
    QString evaporating;
    QString airInlet;
    // Carried from one change to the next: each update receives the previous text, so the display
    // may depend on the way the texts were entered, not just on where they end.
    QString td;
};

// The texts a box holds, one per change, while the user enters text over its default. A short
// text is typed one character at a time; a longer one is pasted in one change, since typing it
// would read every prefix again (quadratic in its length) and nobody types a temperature that
// long.
QStringList boxTextsWhileEntering(const QString& text, const QString& defaultText) {
    // 64 characters are still typed one by one; 65 arrive as one change.
    constexpr qsizetype kTypedLength = 64;
    // Entering the default again changes nothing in the box, so no update and no advice may follow
    // from it.
    if (text == defaultText)
        return {};
    // Clearing the box is one change to an empty text. The loop below would yield nothing for it,
    // and the box would keep its default.
    if (text.isEmpty() || text.size() > kTypedLength)
        return {text};
    QStringList texts;
    // "-25" gives the three changes "-", "-2" and "-25".
    for (qsizetype n = 1; n <= text.size(); ++n) texts.append(text.left(n));
    return texts;
}

// The evaporating temperature is entered first, while the air inlet still holds its default; the
// air inlet then changes against the final evaporating text. Swapping the loops would change the
// intermediate pairs that the TD display passes through.
TypedTemperatures typeTemperatures(const EvaporatorOptions& options, MessageSink& sink) {
    using evaporator::TemperatureBox;
    const EvaporatorOptions defaults = EvaporatorOptions::defaults();
    TypedTemperatures t{defaults.evaporating, defaults.airInlet, QString()};
    t.td = evaporator::tdDisplayAtLoad(t.evaporating, t.airInlet, QStringLiteral("TD"));
    // The list of texts is made once, before the first pass, so assigning t.evaporating in the
    // body does not disturb the loop.
    for (const QString& text : boxTextsWhileEntering(options.evaporating, t.evaporating)) {
        t.evaporating = text;
        t.td = evaporator::tdDisplayAfterChange(TemperatureBox::Evaporating, t.evaporating,
                                                t.airInlet, t.td);
    }
    for (const QString& text : boxTextsWhileEntering(options.airInlet, t.airInlet)) {
        t.airInlet = text;
        t.td = evaporator::tdDisplayAfterChange(TemperatureBox::AirInlet, t.evaporating, t.airInlet,
                                                t.td);
        // Tested at each change, so partly typed texts count as well and the advice can be logged
        // several times in one entry. messagesText later folds such a run into one line with its
        // count.
        if (evaporator::drainTrayAdvised(t.airInlet))
            sink.show(evaporator::text::drainTrayAdvice());
    }
    return t;
}

}  // namespace

// The length is QString's, in UTF-16 units, and a text of exactly kBoxCapacity passes.
void requireBoxCapacity(const QString& option, const QString& value) {
    if (value.size() > kBoxCapacity) {
        throw UsageError(QStringLiteral("%1 %2 is longer than its box holds (%3 characters)")
                             .arg(option, quotedValue(value), QString::number(kBoxCapacity)));
    }
}

// Keeps error messages short whatever was typed: up to 40 characters are quoted whole, while a
// text of 41 shows its first 40, three dots and "(41 characters)".
QString quotedValue(const QString& value) {
    constexpr qsizetype kShown = 40;
    if (value.size() <= kShown)
        return u'"' + value + u'"';
    return QStringLiteral("\"%1...\" (%2 characters)")
        .arg(value.left(kShown), QString::number(value.size()));
}

// Stores the path and opens nothing.
DatabaseSession::DatabaseSession(QString path) : m_path(std::move(path)) {}

// Opens at the first call and returns the same database afterwards. If opening throws, nothing is
// stored and the next call tries again. The reference must not outlive the session.
const ProductDatabase& DatabaseSession::database() {
    if (!m_database)
        m_database = openProductDatabase(m_path);
    return *m_database;
}

EvaporatorOptions EvaporatorOptions::defaults() {
    EvaporatorOptions options;
    // Assigns the inherited input fields alone; the members that EvaporatorOptions adds keep their
    // own initial values.
    static_cast<evaporator::InputDefaults&>(options) = evaporator::inputDefaults();
    return options;
}

CondenserOptions CondenserOptions::defaults() {
    CondenserOptions options;
    // As for the evaporator, this fills the inherited part and leaves the added members as
    // constructed.
    static_cast<condenser::InputDefaults&>(options) = condenser::inputDefaults();
    return options;
}

// The checks on lengths, offered items and option combinations come before anything touches the
// session, so such mistakes are reported even when the database cannot be opened.
SelectionReport runEvaporator(const EvaporatorOptions& o, DatabaseSession& session) {
    requireTypedTexts({{QStringLiteral("--capacity"), o.capacity},
                       {QStringLiteral("--fin"), o.fin},
                       {QStringLiteral("--evaporating"), o.evaporating},
                       {QStringLiteral("--air-inlet"), o.airInlet},
                       {QStringLiteral("--condensing"), o.condensing},
                       {QStringLiteral("--model"), o.model.value_or(QString())},
                       {QStringLiteral("--supply"), o.supply.value_or(QString())}});
    requireItem(QStringLiteral("--refrigerant"), o.refrigerant, evaporator::refrigerants());
    requireItem(QStringLiteral("--power"), o.power, powerSupplies());
    if (o.klixon && o.defrost != Defrost::Electric)
        throw UsageError(QStringLiteral("--klixon is offered with --defrost electric only"));
    if (o.supply && !o.model)
        throw UsageError(
            QStringLiteral("--supply is offered in single-unit mode only, with --model"));

    SelectionReport report;
    report.path = QStringLiteral("evaporator");
    MessageLog log;
    // Runs before the model lookup and the calculation, so drain-tray advice stands ahead of the
    // calculation's messages.
    const TypedTemperatures typed = typeTemperatures(o, log);

    // Checked before the model is looked up: with an overlong supply and an unknown model, the
    // supply is the one reported here.
    if (o.supply)
        requireSupplyPattern(*o.supply);
    int modeltest = 0;
    QString supply;
    if (o.model) {
        requireListedModel(session.database(), UnitTable::Evaporator, *o.model);
        modeltest = 1;
        if (o.supply) {
            supply = *o.supply;
        } else {
            // Without --supply the first supply the query returns is taken; if it returns none,
            // the text stays empty.
            const BoundQuery supplies = supplyQuery(UnitTable::Evaporator, *o.model, o.power);
            supply =
                firstColumn(session.database().query(supplies.sql, supplies.parameters)).value(0);
        }
    }

    evaporator::CalculationInput input;
    input.capacity = o.capacity;
    input.refrigerant = o.refrigerant;
    input.fin = o.fin;
    input.evaporating = typed.evaporating;
    input.airInlet = typed.airInlet;
    input.condensing = o.condensing;
    // The calculation gets the TD as displayed text, not as a difference worked out anew from the
    // two temperatures.
    input.td = typed.td;
    input.airDefrost = o.defrost == Defrost::Air;
    input.modeltest = modeltest;
    const evaporator::CalculationResult r = evaporator::calculate(input, log);

    const bool handedOver = r.handOver != evaporator::HandOver::None;
    report.handover = r.handOver == evaporator::HandOver::DataSheet       ? QStringLiteral("Form5")
                      : r.handOver == evaporator::HandOver::SelectionList ? QStringLiteral("Form6")
                                                                          : QStringLiteral("none");
    // F2 becomes "1" after a hand-over on this path and "2" on the condenser path; without a
    // hand-over both give "0".
    report.published = {
        {QStringLiteral("te"), r.te.value_or(QString())},
        {QStringLiteral("Dt"), currencyText(r.Dt)},
        {QStringLiteral("ChooseFactor"), currencyText(r.ChooseFactor)},
        {QStringLiteral("AirthrowFactor"), currencyText(r.AirthrowFactor)},
        {QStringLiteral("Result"), currencyText(r.Result)},
        {QStringLiteral("ReMin"), currencyText(r.ReMin)},
        {QStringLiteral("ReMax"), currencyText(r.ReMax)},
        {QStringLiteral("F2"), handedOver ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("modeltest"), QString::number(modeltest)},
        {QStringLiteral("Choosecap"), currencyText(r.factors.Choosecap)},
        {QStringLiteral("TdNumber"), currencyText(r.factors.TdNumber)},
        {QStringLiteral("FinType"), currencyText(r.factors.FinType)},
        {QStringLiteral("ConNumber"), currencyText(r.factors.ConNumber)},
        {QStringLiteral("EvapNumber"), currencyText(r.factors.EvapNumber)},
    };
    report.factor = currencyText(r.ChooseFactor);
    report.windowMin = currencyText(r.ReMin);
    report.windowMax = currencyText(r.ReMax);
    // Unlike the published Result, a missing value stays visible here as an empty text.
    report.capacity = r.Result ? numberToText(*r.Result) : QString();
    // Needs the very input given to calculate, since the reason is found by repeating its readings
    // in order.
    if (r.end == evaporator::CalculationEnd::EndedByRuntimeFailure)
        report.ended = quietEndReason(input);

    if (handedOver) {
        EvaporatorQuery query;
        query.evaporatingTemperature = typed.evaporating;
        // The query takes plain Currency values, so a factor the calculation left unset enters as
        // the default one.
        query.chooseFactor = r.ChooseFactor.value_or(Currency());
        query.airthrowFactor = r.AirthrowFactor.value_or(Currency());
        query.reMax = r.ReMax.value_or(Currency());
        query.reMin = r.ReMin.value_or(Currency());
        query.power = o.power;
        query.fin = o.fin;
        query.airDefrost = o.defrost == Defrost::Air;
        query.drainTray = o.drainTray;
        query.heaterKlixon = o.klixon;
        query.singleUnit = modeltest == 1;
        query.model = o.model.value_or(QString());
        report.list = loadList(query.build(), session, o.row, log);
        if (sheetOpens(modeltest == 1, o.select, *report.list)) {
            sheet::SheetInputs in;
            in.path = SelectionPath::Evaporator;
            in.singleUnit = modeltest == 1;
            // The sheet opens in one of two ways, and outside single-unit mode it can only have
            // come from a selected list row.
            in.fromList = !in.singleUnit;
            in.capacity = o.capacity;
            in.refrigerant = o.refrigerant;
            in.fin = o.fin;
            in.evaporating = typed.evaporating;
            in.airInlet = typed.airInlet;
            in.tdDisplay = typed.td;
            in.power = o.power;
            in.Dt = r.Dt.value_or(Currency());
            in.ChooseFactor = r.ChooseFactor.value_or(Currency());
            in.AirthrowFactor = r.AirthrowFactor.value_or(Currency());
            in.defrost = o.defrost;
            in.heaterKlixon = o.klixon;
            in.drainTray = o.drainTray;
            in.singleUnitCalc = in.singleUnit;
            in.model = o.model.value_or(QString());
            // On this path the supply reaches the sheet but not the query; the condenser path does
            // the reverse and gives it to the query.
            in.fanCurrent = supply;
            readList(*report.list, in);
            openSheet(in, session, log, report);
        }
    }
    // Taken last, because loading the list and opening the sheet still add to the log.
    report.messages = log.texts();
    return report;
}

// Goes the way of runEvaporator, but ambient temperature, altitude and fin are picked from fixed
// lists, so they are checked as items and not by length.
SelectionReport runCondenser(const CondenserOptions& o, DatabaseSession& session) {
    requireTypedTexts({{QStringLiteral("--capacity"), o.capacity},
                       {QStringLiteral("--condensing"), o.condensing},
                       {QStringLiteral("--model"), o.model.value_or(QString())},
                       {QStringLiteral("--supply"), o.supply.value_or(QString())}});
    requireItem(QStringLiteral("--ambient"), o.ambient, condenser::ambientTemperatures());
    requireItem(QStringLiteral("--altitude"), o.altitude, condenser::altitudes());
    requireItem(QStringLiteral("--refrigerant"), o.refrigerant, condenser::refrigerants());
    requireItem(QStringLiteral("--fin"), o.fin, condenser::finMaterials());
    requireItem(QStringLiteral("--power"), o.power, powerSupplies());
    if (o.supply && !o.model)
        throw UsageError(
            QStringLiteral("--supply is offered in single-unit mode only, with --model"));

    SelectionReport report;
    report.path = QStringLiteral("condenser");
    MessageLog log;

    // The load step shows the TD of the defaults; the typed condensing temperature and the picked
    // ambient temperature then refresh it.
    const CondenserOptions defaults = CondenserOptions::defaults();
    condenser::TdDisplay td = condenser::refreshTd({}, defaults.ambient, defaults.condensing);
    td = condenser::refreshTd(td, o.ambient, o.condensing);

    int modeltest = 0;
    QString supply;
    if (o.model) {
        const ProductDatabase& database = session.database();
        requireListedModel(database, UnitTable::Condenser, *o.model);
        modeltest = 1;
        if (o.supply) {
            // Here the model is looked up first, so with both an unknown model and an overlong
            // supply the model is the one reported.
            requireSupplyPattern(*o.supply);
            supply = *o.supply;
        } else {
            const BoundQuery supplies = supplyQuery(UnitTable::Condenser, *o.model, o.power);
            supply = firstColumn(database.query(supplies.sql, supplies.parameters)).value(0);
        }
    }

    condenser::CondenserInput input;
    input.altitude = o.altitude;
    input.td = td.TxtTD;
    input.ambient = o.ambient;
    input.refrigerant = o.refrigerant;
    input.finMaterial = o.fin;
    input.capacity = o.capacity;
    // The mode is passed beside the input here, where the evaporator carries it as a field of its
    // input.
    const condenser::CondenserResult r = condenser::calculate(input, modeltest, log);

    const bool handedOver = r.handOver != condenser::HandOver::None;
    report.handover = r.handOver == condenser::HandOver::DataSheet       ? QStringLiteral("Form5")
                      : r.handOver == condenser::HandOver::SelectionList ? QStringLiteral("Form6")
                                                                         : QStringLiteral("none");
    report.published = {
        {QStringLiteral("HeatResult"), numberToText(r.heatResult)},
        {QStringLiteral("HeatMax"), numberToText(r.heatMax)},
        {QStringLiteral("HeatMin"), numberToText(r.heatMin)},
        {QStringLiteral("Amb"), numberToText(double(td.Amb))},
        {QStringLiteral("C"), numberToText(double(td.C))},
        {QStringLiteral("TxtTD"), td.TxtTD},
        {QStringLiteral("F2"), handedOver ? QStringLiteral("2") : QStringLiteral("0")},
        {QStringLiteral("modeltest"), QString::number(modeltest)},
        {QStringLiteral("chooseC1"), numberToText(double(r.c1))},
        {QStringLiteral("chooseC2"), numberToText(double(r.c2))},
        {QStringLiteral("chooseC3"), numberToText(double(r.c3))},
        {QStringLiteral("chooseC4"), numberToText(double(r.c4))},
        {QStringLiteral("FinType"), numberToText(r.fin)},
    };
    // The text summary prints this as the capacity factor; on this path it is the heat result,
    // with heatMin and heatMax as its window.
    report.factor = numberToText(r.heatResult);
    report.windowMin = numberToText(r.heatMin);
    report.windowMax = numberToText(r.heatMax);
    // The option text is read again only once the calculation reports having read it; otherwise
    // the capacity stays empty.
    if (r.capacityRead)
        report.capacity = numberToText(strictNumber(o.capacity));

    if (handedOver) {
        CondenserQuery query;
        query.heatResult = r.heatResult;
        query.heatMax = r.heatMax;
        query.heatMin = r.heatMin;
        query.power = o.power;
        query.fin = o.fin;
        query.singleUnit = modeltest == 1;
        query.model = o.model.value_or(QString());
        // Empty outside single-unit mode, since a supply is determined only when a model is named.
        query.current = supply;
        report.list = loadList(query.build(), session, o.row, log);
        if (sheetOpens(modeltest == 1, o.select, *report.list)) {
            sheet::SheetInputs in;
            in.path = SelectionPath::Condenser;
            in.singleUnit = modeltest == 1;
            in.fromList = !in.singleUnit;
            in.capacity = o.capacity;
            in.refrigerant = o.refrigerant;
            in.fin = o.fin;
            in.ambient = o.ambient;
            in.condensing = o.condensing;
            in.td = td.TxtTD;
            in.altitude = o.altitude;
            in.power = o.power;
            in.model = o.model.value_or(QString());
            // Must follow loadList, whose current row and displayed texts it copies into the
            // sheet's inputs.
            readList(*report.list, in);
            openSheet(in, session, log, report);
        }
    }
    report.messages = log.texts();
    return report;
}

}  // namespace tav::cli
