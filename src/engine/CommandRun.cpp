#include "CommandRun.h"

#include "CondenserInputs.h"
#include "Errors.h"
#include "EvaporatorInputs.h"
#include "EvaporatorMessages.h"
#include "EvaporatorTdDisplay.h"
#include "Messages.h"
#include "NumberText.h"
#include "PowerSupplies.h"
#include "ProductDatabase.h"
#include "SelectionList.h"
#include "SelectionRun.h"
#include "SingleUnitQueries.h"
#include "TdDisplay.h"

#include <QCoreApplication>

#include <memory>

namespace tav::cli {

namespace {

// The messages of the command-line runs, in the program's language when they are made.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandRun)
};

// SQLite refuses LIKE patterns longer than this many bytes (its default limit).
constexpr qsizetype kLikePatternBytes = 50000;

void requireItem(const QString& option, const QString& value, const QStringList& allowed) {
    if (!allowed.contains(value)) {
        throw UsageError(Texts::tr("%1 %2 is not offered; choose one of: %3")
                             .arg(option, quotedValue(value), allowed.join(QStringLiteral(", "))));
    }
}

void requireTypedTexts(const QList<QPair<QString, QString>>& texts) {
    for (const auto& [option, value] : texts) requireBoxCapacity(option, value);
}

QStringList firstColumn(const QueryResult& result) {
    QStringList values;
    for (int row = 0; row < result.rowCount(); ++row)
        values.append(result.value(row, 0).toString());
    return values;
}

// The value of a drop-down list filled from the database: only its items are accepted. A
// catalogue lists hundreds of models; the message names the first few and counts the rest.
void requireModel(const QString& model, const QStringList& models) {
    if (models.isEmpty()) {
        throw UsageError(Texts::tr("--model %1 is not offered: the product database lists no "
                                   "models")
                             .arg(quotedValue(model)));
    }
    constexpr qsizetype kListed = 20;
    if (models.contains(model))
        return;
    QString choices = models.mid(0, kListed).join(QStringLiteral(", "));
    if (models.size() > kListed)
        choices = Texts::tr("%1 and %2 more").arg(choices).arg(models.size() - kListed);
    throw UsageError(
        Texts::tr("--model %1 is not offered; choose one of: %2").arg(quotedValue(model), choices));
}

// --model must name a model of the table's model list. Looking the one model up spares reading
// the list of a large catalogue; only a model that is not found reads it, for the message.
void requireListedModel(const ProductDatabase& database, UnitTable table, const QString& model) {
    const BoundQuery lookup = modelLookupQuery(table, model);
    if (database.query(lookup.sql, lookup.parameters).rowCount() > 0)
        return;
    const BoundQuery models = modelListQuery(table);
    requireModel(model, firstColumn(database.query(models.sql, models.parameters)));
}

// The typed supply becomes a LIKE pattern; one the database engine would refuse as too long
// cannot match a power supply text.
void requireSupplyPattern(const QString& supply) {
    if (supply.toUtf8().size() > kLikePatternBytes) {
        throw UsageError(
            Texts::tr("--supply %1 is too long to match a power supply").arg(quotedValue(supply)));
    }
}

bool readable(const QString& text) {
    return tryStrictNumber(text).has_value();
}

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
QString quietEndReason(const evaporator::EvaporatorEntry& in) {
    const auto notANumber = [](const QString& what, const QString& text) {
        return Texts::tr("Calculate ended: %1 %2 is not a number.").arg(what, quotedValue(text));
    };
    const auto outOfRange = [](const QString& what, const QString& text) {
        return Texts::tr("Calculate ended: %1 %2 is out of range.").arg(what, quotedValue(text));
    };
    const QString airInlet = Texts::tr("the air-inlet temperature");
    if (in.defrost == Defrost::Air && !readable(in.airInlet))
        return notANumber(airInlet, in.airInlet);
    if (in.refrigerant == QStringLiteral("R134a") && !readable(in.td))
        return notANumber(Texts::tr("the TD"), in.td);
    if (!fitsCurrency(lenientNumber(in.condensing)))
        return outOfRange(Texts::tr("the condensing temperature"), in.condensing);
    const double capacity = lenientNumber(in.capacity);
    if (!fitsCurrency(capacity) || !fitsCurrency(capacity * 1.2))
        return outOfRange(Texts::tr("the capacity"), in.capacity);
    if (!readable(in.evaporating))
        return notANumber(Texts::tr("the evaporating temperature"), in.evaporating);
    if (!readable(in.airInlet))
        return notANumber(airInlet, in.airInlet);
    return Texts::tr(
        "Calculate ended: the temperature difference is beyond the range of the calculation.");
}

QString currencyText(const std::optional<Currency>& value) {
    return numberToText(value.value_or(Currency()));
}

// The list's load on the run: the query (when one is built), its message ("No unit in the
// range." or the first row's missing drain tray), then the row the user moves to.
ListReport loadList(SelectionRun& run, DatabaseSession& session, std::optional<int> row,
                    const std::optional<ListedUnit>& unit, MessageSink& sink) {
    ListReport report;
    const bool ofUnit = unit && !run.duty().singleUnit;
    const std::optional<QString> listedModel =
        ofUnit ? std::optional<QString>(unit->model) : std::nullopt;
    const std::optional<SelectionQuery> query = run.listQuery(listedModel);
    if (query) {
        report.sqlcom = query->sql;
        report.doubletray = query->drainTrayTerm;
        run.loadList(session.database(), listedModel);
    }
    if (const std::optional<QString> message = run.listMessage())
        sink.show(*message);
    if (!query)
        return report;
    const SelectionList& list = run.list();
    if (row) {
        if (*row >= list.rowCount())
            throw UsageError(
                Texts::tr("--row %1: the list has %2 rows").arg(*row).arg(list.rowCount()));
        run.setCurrentRow(*row);
    }
    if (ofUnit)
        run.setCurrentRow(list.rowOf(unit->model, unit->supply));
    for (int c = 0; c < list.columnCount(); ++c) report.columns.append(list.heading(c));
    report.current = list.currentRow();
    if (!list.isEmpty()) {
        const RowValues values = list.currentValues();
        report.pdf = values.model;
        report.pic = values.picture;
        report.capacityget = numberToText(values.capacity);
        if (list.path() == SelectionPath::Evaporator)
            report.doubletray = values.doubletray;
    } else {
        report.capacityget = QStringLiteral("0");
    }
    // The rows stay as read; the writers format each cell as they write it.
    report.rows = ListRows(run.sharedList());
    return report;
}

// The data sheet opens from Calculate in single-unit mode, or by SELECT on a list with rows; its
// failure message goes with the others. The report keeps what it read and its rows, which the
// print step reads again.
void openSheet(bool select, SelectionRun& run, DatabaseSession& session, MessageSink& sink,
               SelectionReport& report) {
    const bool singleUnit = run.duty().singleUnit;
    if (!singleUnit && !(select && !report.list->rows.isEmpty()))
        return;
    const QString failure = run.openSheet(session.database(), !singleUnit);
    if (!failure.isEmpty())
        sink.show(failure);
    report.datasheet = run.sheet();
    report.sheetInputs = run.openedSheetInputs();
    report.rsSheet = run.sheetRows();
}

QString handOverName(HandOver handOver) {
    switch (handOver) {
        case HandOver::DataSheet:
            return QStringLiteral("Form5");
        case HandOver::SelectionList:
            return QStringLiteral("Form6");
        case HandOver::None:
            break;
    }
    return QStringLiteral("none");
}

// The TD display and the drain-tray advice as the user enters the temperatures over the
// defaults: every text the box holds on the way is one change of the box.
struct TypedTemperatures {
    QString evaporating;
    QString airInlet;
    QString td;
};

// The texts a box holds, one per change, while the user enters text over its default. A short
// text is typed one character at a time; a longer one is pasted in one change, since typing it
// would read every prefix again (quadratic in its length) and nobody types a temperature that
// long.
QStringList boxTextsWhileEntering(const QString& text, const QString& defaultText) {
    constexpr qsizetype kTypedLength = 64;
    if (text == defaultText)
        return {};
    if (text.isEmpty() || text.size() > kTypedLength)
        return {text};
    QStringList texts;
    for (qsizetype n = 1; n <= text.size(); ++n) texts.append(text.left(n));
    return texts;
}

TypedTemperatures typeTemperatures(const EvaporatorOptions& options, MessageSink& sink) {
    using evaporator::TemperatureBox;
    const EvaporatorOptions defaults = EvaporatorOptions::defaults();
    TypedTemperatures t{defaults.evaporating, defaults.airInlet, QString()};
    t.td = evaporator::tdDisplayAtLoad(t.evaporating, t.airInlet, QStringLiteral("TD"));
    for (const QString& text : boxTextsWhileEntering(options.evaporating, t.evaporating)) {
        t.evaporating = text;
        t.td = evaporator::tdDisplayAfterChange(TemperatureBox::Evaporating, t.evaporating,
                                                t.airInlet, t.td);
    }
    for (const QString& text : boxTextsWhileEntering(options.airInlet, t.airInlet)) {
        t.airInlet = text;
        t.td = evaporator::tdDisplayAfterChange(TemperatureBox::AirInlet, t.evaporating, t.airInlet,
                                                t.td);
        if (evaporator::drainTrayAdvised(t.airInlet))
            sink.show(evaporator::text::drainTrayAdvice());
    }
    return t;
}

void requireModelForSupply(const std::optional<QString>& model,
                           const std::optional<QString>& supply) {
    if (supply && !model)
        throw UsageError(Texts::tr("--supply is offered in single-unit mode only, with --model"));
}

// Single-unit mode: the model must be one of the table's, and without a supply named the
// screen's supply list shows the model's first one for the power supply.
QString singleUnitSupply(UnitTable table, const QString& model,
                         const std::optional<QString>& supply, const QString& power,
                         DatabaseSession& session) {
    requireListedModel(session.database(), table, model);
    if (supply)
        return *supply;
    const BoundQuery supplies = supplyQuery(table, model, power);
    return firstColumn(session.database().query(supplies.sql, supplies.parameters)).value(0);
}

// The load step shows the TD of the defaults; the typed condensing temperature and the picked
// ambient temperature then refresh it.
condenser::TdDisplay typedTd(const CondenserOptions& o) {
    const CondenserOptions defaults = CondenserOptions::defaults();
    const condenser::TdDisplay td = condenser::refreshTd({}, defaults.ambient, defaults.condensing);
    return condenser::refreshTd(td, o.ambient, o.condensing);
}

// Calculate on the run and, when it hands over, the list and the data sheet as the user
// reaches them; the report keeps the run and its messages.
SelectionReport takeSteps(const std::shared_ptr<SelectionRun>& run, std::optional<int> row,
                          bool select, const std::optional<ListedUnit>& unit,
                          DatabaseSession& session, MessageLog& log) {
    SelectionReport report;
    report.path = run->path() == SelectionPath::Evaporator ? QStringLiteral("evaporator")
                                                           : QStringLiteral("condenser");
    report.handover = handOverName(run->calculate(log));
    if (run->handOver() != HandOver::None) {
        report.list = loadList(*run, session, row, unit, log);
        const bool unitListed =
            !unit || run->duty().singleUnit || run->list().rowOf(unit->model, unit->supply) >= 0;
        openSheet(select && unitListed, *run, session, log, report);
    }
    report.run = run;
    report.messages = log.texts();
    return report;
}

QString flag(bool handedOver, const char* path) {
    return handedOver ? QLatin1String(path) : QStringLiteral("0");
}

// The unit-cooler screen's published values after Calculate, and the summary's figures.
void publishEvaporator(const SelectionRun& run, SelectionReport& report) {
    const evaporator::CalculationResult& r = run.evaporatorResult();
    const QString modeltest = run.duty().singleUnit ? QStringLiteral("1") : QStringLiteral("0");
    report.published = {
        {QStringLiteral("te"), r.te.value_or(QString())},
        {QStringLiteral("Dt"), currencyText(r.Dt)},
        {QStringLiteral("ChooseFactor"), currencyText(r.ChooseFactor)},
        {QStringLiteral("AirthrowFactor"), currencyText(r.AirthrowFactor)},
        {QStringLiteral("Result"), currencyText(r.Result)},
        {QStringLiteral("ReMin"), currencyText(r.ReMin)},
        {QStringLiteral("ReMax"), currencyText(r.ReMax)},
        {QStringLiteral("F2"), flag(r.handOver != HandOver::None, "1")},
        {QStringLiteral("modeltest"), modeltest},
        {QStringLiteral("Choosecap"), currencyText(r.factors.Choosecap)},
        {QStringLiteral("TdNumber"), currencyText(r.factors.TdNumber)},
        {QStringLiteral("FinType"), currencyText(r.factors.FinType)},
        {QStringLiteral("ConNumber"), currencyText(r.factors.ConNumber)},
        {QStringLiteral("EvapNumber"), currencyText(r.factors.EvapNumber)},
    };
    report.factor = currencyText(r.ChooseFactor);
    report.windowMin = currencyText(r.ReMin);
    report.windowMax = currencyText(r.ReMax);
    report.capacity = r.Result ? numberToText(*r.Result) : QString();
    if (r.end == evaporator::CalculationEnd::EndedByRuntimeFailure)
        report.ended = quietEndReason(run.evaporatorEntry());
}

// The condenser screen's published values after Calculate, and the summary's figures.
void publishCondenser(const SelectionRun& run, const condenser::TdDisplay& td,
                      SelectionReport& report) {
    const condenser::CondenserResult& r = run.condenserResult();
    const QString modeltest = run.duty().singleUnit ? QStringLiteral("1") : QStringLiteral("0");
    report.published = {
        {QStringLiteral("HeatResult"), numberToText(r.heatResult)},
        {QStringLiteral("HeatMax"), numberToText(r.heatMax)},
        {QStringLiteral("HeatMin"), numberToText(r.heatMin)},
        {QStringLiteral("Amb"), numberToText(double(td.Amb))},
        {QStringLiteral("C"), numberToText(double(td.C))},
        {QStringLiteral("TxtTD"), td.TxtTD},
        {QStringLiteral("F2"), flag(r.handOver != HandOver::None, "2")},
        {QStringLiteral("modeltest"), modeltest},
        {QStringLiteral("chooseC1"), numberToText(double(r.c1))},
        {QStringLiteral("chooseC2"), numberToText(double(r.c2))},
        {QStringLiteral("chooseC3"), numberToText(double(r.c3))},
        {QStringLiteral("chooseC4"), numberToText(double(r.c4))},
        {QStringLiteral("FinType"), numberToText(r.fin)},
    };
    report.factor = numberToText(r.heatResult);
    report.windowMin = numberToText(r.heatMin);
    report.windowMax = numberToText(r.heatMax);
    if (r.capacityRead)
        report.capacity = numberToText(strictNumber(run.condenserEntry().capacity));
}

}  // namespace

void requireBoxCapacity(const QString& option, const QString& value) {
    if (value.size() > kBoxCapacity) {
        throw UsageError(Texts::tr("%1 %2 is longer than its box holds (%3 characters)")
                             .arg(option, quotedValue(value), QString::number(kBoxCapacity)));
    }
}

QString quotedValue(const QString& value) {
    constexpr qsizetype kShown = 40;
    if (value.size() <= kShown)
        return u'"' + value + u'"';
    return Texts::tr("\"%1...\" (%2 characters)")
        .arg(value.left(kShown), QString::number(value.size()));
}

DatabaseSession::DatabaseSession(QString path) : m_path(std::move(path)) {}

const ProductDatabase& DatabaseSession::database() {
    if (!m_database)
        m_database = openProductDatabase(m_path);
    return *m_database;
}

EvaporatorOptions EvaporatorOptions::defaults() {
    EvaporatorOptions options;
    static_cast<evaporator::InputDefaults&>(options) = evaporator::inputDefaults();
    return options;
}

CondenserOptions CondenserOptions::defaults() {
    CondenserOptions options;
    static_cast<condenser::InputDefaults&>(options) = condenser::inputDefaults();
    return options;
}

SelectionDuty evaporatorDuty(const EvaporatorOptions& o, DatabaseSession& session,
                             MessageSink& sink) {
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
        throw UsageError(Texts::tr("--klixon is offered with --defrost electric only"));
    requireModelForSupply(o.model, o.supply);

    const TypedTemperatures typed = typeTemperatures(o, sink);
    if (o.supply)
        requireSupplyPattern(*o.supply);
    evaporator::EvaporatorEntry entry;
    if (o.model)
        entry.fanCurrent =
            singleUnitSupply(UnitTable::Evaporator, *o.model, o.supply, o.power, session);
    entry.capacity = o.capacity;
    entry.refrigerant = o.refrigerant;
    entry.fin = o.fin;
    entry.evaporating = typed.evaporating;
    entry.airInlet = typed.airInlet;
    entry.condensing = o.condensing;
    entry.td = typed.td;
    entry.power = o.power;
    entry.defrost = o.defrost;
    entry.heaterKlixon = o.klixon;
    entry.drainTray = o.drainTray;
    entry.singleUnitCalc = o.model.has_value();
    entry.model = o.model.value_or(QString());
    return {entry, o.model.has_value()};
}

SelectionDuty condenserDuty(const CondenserOptions& o, DatabaseSession& session) {
    requireTypedTexts({{QStringLiteral("--capacity"), o.capacity},
                       {QStringLiteral("--condensing"), o.condensing},
                       {QStringLiteral("--model"), o.model.value_or(QString())},
                       {QStringLiteral("--supply"), o.supply.value_or(QString())}});
    requireItem(QStringLiteral("--ambient"), o.ambient, condenser::ambientTemperatures());
    requireItem(QStringLiteral("--altitude"), o.altitude, condenser::altitudes());
    requireItem(QStringLiteral("--refrigerant"), o.refrigerant, condenser::refrigerants());
    requireItem(QStringLiteral("--fin"), o.fin, condenser::finMaterials());
    requireItem(QStringLiteral("--power"), o.power, powerSupplies());
    requireModelForSupply(o.model, o.supply);

    condenser::CondenserEntry entry;
    if (o.model) {
        entry.fanCurrent =
            singleUnitSupply(UnitTable::Condenser, *o.model, o.supply, o.power, session);
        if (o.supply)
            requireSupplyPattern(*o.supply);
    }
    entry.capacity = o.capacity;
    entry.refrigerant = o.refrigerant;
    entry.fin = o.fin;
    entry.ambient = o.ambient;
    entry.condensing = o.condensing;
    entry.td = typedTd(o).TxtTD;
    entry.altitude = o.altitude;
    entry.power = o.power;
    entry.singleUnitCalc = o.model.has_value();
    entry.model = o.model.value_or(QString());
    return {entry, o.model.has_value()};
}

SelectionReport runEvaporator(const EvaporatorOptions& o, DatabaseSession& session) {
    MessageLog log;
    auto run = std::make_shared<SelectionRun>(evaporatorDuty(o, session, log));
    SelectionReport report = takeSteps(run, o.row, o.select, o.unit, session, log);
    publishEvaporator(*run, report);
    return report;
}

SelectionReport runCondenser(const CondenserOptions& o, DatabaseSession& session) {
    MessageLog log;
    auto run = std::make_shared<SelectionRun>(condenserDuty(o, session));
    SelectionReport report = takeSteps(run, o.row, o.select, o.unit, session, log);
    publishCondenser(*run, typedTd(o), report);
    return report;
}

}  // namespace tav::cli
