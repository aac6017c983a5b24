// The selection, single-unit and data sheet query builders with random screen texts and numbers:
// every statement they build is valid on the product database's schema, has exactly one placeholder
// per bound value, and typed texts (model, power supply) reach it only as bound values: the
// statement does not change with them, and the fin and power texts only choose among the fixed
// forms.

#include "CondenserQuery.h"
#include "EvaporatorQuery.h"
#include "FuzzSupport.h"
#include "ProductDatabase.h"
#include "SheetQueries.h"
#include "SingleUnitQueries.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <cstdlib>

using namespace tav;
using tav::fuzz::require;

namespace {

// The build's sample catalogue, opened immutable: statements are only prepared, never run.
QSqlDatabase& catalogue() {
    // Built on the first call and shared by every later one, so the file is opened once per run
    // and not once per input.
    static QSqlDatabase db = [] {
        QSqlDatabase d =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
        // The query part asks SQLite for a read-only, immutable file: it then takes no locks and
        // looks for no changes, so the catalogue must not be rewritten during a run. FullyEncoded
        // keeps a "?" or "#" in the path from being read as the start of the query or fragment.
        QUrl url = QUrl::fromLocalFile(QStringLiteral(TAV_SAMPLE_CATALOGUE));
        url.setQuery(QStringLiteral("mode=ro&immutable=1"));
        d.setDatabaseName(url.toString(QUrl::FullyEncoded));
        // Without QSQLITE_OPEN_URI the name would be taken as a plain file name, "file:" and
        // parameters included. Connect options count only if set before open().
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!d.open())
            tav::fuzz::fail("the sample catalogue opens", d.lastError().text());
        return d;
    }();
    return db;
}

// "?" outside quoted texts and names.
int placeholderCount(const QString& sql) {
    int count = 0;
    // Holds the quote character that is open, or null outside quotes. For a = '?' AND b = ? the
    // first mark is skipped and the count is 1. A doubled quote inside a text closes and reopens
    // it at once, so the state stays right.
    QChar quote;
    for (QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            ++count;
        }
    }
    return count;
}

// Counts first, because SQLite prepares a statement without knowing how many values will be bound.
// Preparing then compiles it against the catalogue's tables, so a syntax error or an unknown
// column fails here without any row being read.
void checkStatement(const QString& sql, const QVariantList& parameters, const QString& details) {
    require(placeholderCount(sql) == parameters.size(), "one placeholder per bound value",
            details + u": " + sql);
    QSqlQuery query(catalogue());
    require(query.prepare(withDotDecimalLiterals(sql)), "the statement is valid",
            details + u": " + sql + u" -- " + query.lastError().text());
}

QString text(FuzzedDataProvider& input) {
    // Takes at most 64 bytes and leaves the rest for the fields drawn after it. Bytes that are not
    // UTF-8 become replacement characters.
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Mostly the texts the lists offer, sometimes anything.
QString choice(FuzzedDataProvider& input, std::initializer_list<const char*> offered) {
    // Once the input is used up, ConsumeBool gives false and the index below is 0, so short inputs
    // get the first text offered. The list must not be empty, or size() - 1 would wrap around.
    if (input.ConsumeBool())
        return text(input);
    const auto index = input.ConsumeIntegralInRange<size_t>(0, offered.size() - 1);
    return QString::fromLatin1(offered.begin()[index]);
}

double number(FuzzedDataProvider& input) {
    // Both branches give finite numbers: the whole range of double, or the smaller values where
    // ordinary quantities lie.
    if (input.ConsumeBool())
        return input.ConsumeFloatingPoint<double>();
    return input.ConsumeFloatingPointInRange<double>(-1000, 1000);
}

Currency currency(FuzzedDataProvider& input) {
    // Any 64-bit raw value is allowed, so negative amounts and both ends of the range, about
    // 922337203685477.58, reach the builders.
    return Currency::fromRaw(input.ConsumeIntegral<qint64>());
}

// An absent query stays absent and never equals a statement, so a variant that builds nothing
// fails the comparison instead of being dereferenced.
std::optional<QString> sqlOf(const std::optional<SelectionQuery>& query) {
    return query ? std::optional<QString>(query->sql) : std::nullopt;
}

void checkEvaporator(FuzzedDataProvider& input, const QLocale& locale) {
    EvaporatorQuery q;
    q.evaporatingTemperature = choice(input, {"-25", "0", "-5,5", "-40", "10"});
    q.chooseFactor = currency(input);
    q.airthrowFactor = currency(input);
    // Drawn independently of the minimum, so the upper bound may lie below the lower one; the
    // statement must still be valid.
    q.reMax = currency(input);
    q.reMin = currency(input);
    q.power = choice(input, {"50 Hz", "60 Hz"});
    q.fin = choice(input, {"Aluminium Fin", "Blue Coated Fin", "Copper Fin"});
    q.airDefrost = input.ConsumeBool();
    q.drainTray = input.ConsumeBool();
    q.heaterKlixon = input.ConsumeBool();
    q.singleUnit = input.ConsumeBool();
    q.model = text(input);
    const QString details = u"unit cooler, model \"" + q.model + u'"';
    const std::optional<SelectionQuery> query = q.build(locale);
    if (!query)
        return;
    checkStatement(query->sql, query->parameters, details);
    // Only the model differs from q, so a difference between the two statements can come only from
    // the model text.
    EvaporatorQuery plain = q;
    plain.model = QStringLiteral("TAV");
    require(sqlOf(plain.build(locale)) == query->sql, "the model text is only a bound value",
            details);
    EvaporatorQuery knownFin = q;
    // A random fin text must give the same statement as one of the four below. One pasted into the
    // SQL, say "x'y", would match none of them. After the first match the || skips the remaining
    // builds.
    bool finChoosesAFixedForm = false;
    for (const char* fin : {"Aluminium Fin", "Blue Coated Fin", "Copper Fin", ""}) {
        knownFin.fin = QString::fromLatin1(fin);
        finChoosesAFixedForm = finChoosesAFixedForm || sqlOf(knownFin.build(locale)) == query->sql;
    }
    require(finChoosesAFixedForm, "the fin text only chooses a fixed form", details + q.fin);
}

void checkCondenser(FuzzedDataProvider& input, const QLocale& locale) {
    CondenserQuery q;
    q.heatResult = number(input);
    q.heatMax = number(input);
    q.heatMin = number(input);
    q.power = choice(input, {"50 Hz", "60 Hz"});
    q.fin = choice(input, {"Aluminum Fin", "Blue Coated Fin", "Copper Fin"});
    q.singleUnit = input.ConsumeBool();
    q.model = text(input);
    q.current = text(input);
    const QString details = u"condenser, model \"" + q.model + u"\", supply \"" + q.current + u'"';
    const std::optional<SelectionQuery> query = q.build(locale);
    if (!query)
        return;
    checkStatement(query->sql, query->parameters, details);
    // Model and supply are replaced together, so one comparison covers both.
    CondenserQuery plain = q;
    plain.model = QStringLiteral("TRA");
    plain.current = QStringLiteral("400V");
    require(sqlOf(plain.build(locale)) == query->sql,
            "the model and supply texts are only bound values", details);
    CondenserQuery otherPower = q;
    otherPower.power = QStringLiteral("60 Hz");
    // A "50 Hz" query may differ from the 60 Hz one, so it is exempt. A power text such as "abc"
    // must give exactly the "60 Hz" statement.
    const bool fifty = q.power == QStringLiteral("50 Hz");
    require(fifty || sqlOf(otherPower.build(locale)) == query->sql,
            "any power text but \"50 Hz\" chooses the 60 Hz form", details + q.power);
}

void checkSingleUnitQueries(FuzzedDataProvider& input) {
    const QString model = text(input);
    const QString power = choice(input, {"50 Hz", "60 Hz"});
    const QString details = u"single unit, model \"" + model + u'"';
    for (const UnitTable table : {UnitTable::Evaporator, UnitTable::Condenser}) {
        checkStatement(modelListQuery(table).sql, modelListQuery(table).parameters, details);
        const BoundQuery supplies = supplyQuery(table, model, power);
        checkStatement(supplies.sql, supplies.parameters, details);
        // The power stays the same on both sides, leaving the model as the only difference.
        require(supplies.sql == supplyQuery(table, QString(), power).sql,
                "the model text is only a bound value", details);
    }
}

void checkSheetQueries(FuzzedDataProvider& input, const QLocale& locale) {
    sheet::SingleUnitSheetInput in;
    in.evaporatingTemperature = choice(input, {"-25", "0", "-5,5", "-40", "11", "12"});
    in.chooseFactor = currency(input);
    in.fin = choice(input, {"Aluminium Fin", "Blue Coated Fin", "Copper Fin"});
    in.airDefrost = input.ConsumeBool();
    in.power = choice(input, {"50 Hz", "60 Hz"});
    in.model = text(input);
    in.fanCurrent = text(input);
    const QString supply = text(input);
    const QString details = u"data sheet, model \"" + in.model + u"\", supply \"" + in.fanCurrent +
                            u"\", grid supply \"" + supply + u'"';
    // Without a statement only this block is skipped; the grid row and condenser queries below are
    // still checked.
    if (const std::optional<BoundQuery> query = sheet::singleUnitEvaporatorQuery(in, locale)) {
        checkStatement(query->sql, query->parameters, details);
        sheet::SingleUnitSheetInput plain = in;
        plain.model = QStringLiteral("TAV");
        plain.fanCurrent = QStringLiteral("230V");
        // Stricter than in checkEvaporator: here the fin text may not change the statement at all.
        plain.fin = QString();
        require(sheet::singleUnitEvaporatorQuery(plain, locale)->sql == query->sql,
                "the model, supply and fin texts are only bound values", details);
    }
    const BoundQuery gridRow = sheet::gridRowEvaporatorQuery(in.power, in.model, supply);
    checkStatement(gridRow.sql, gridRow.parameters, details);
    require(gridRow.sql == sheet::gridRowEvaporatorQuery(in.power, QString(), QString()).sql,
            "the model and grid supply texts are only bound values", details);
    const BoundQuery condenserRow = sheet::condenserQuery(in.model, in.fanCurrent);
    checkStatement(condenserRow.sql, condenserRow.parameters, details);
    require(condenserRow.sql == sheet::condenserQuery(QString(), QString()).sql,
            "the model and supply texts are only bound values", details);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Kept to the end of the process, as the exit handlers would destroy it after Qt's globals.
    static const QCoreApplication* app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app);
    // Opened here, once the application object exists, so that a catalogue that cannot be opened
    // stops the run before the first input.
    catalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QLocale& locale = input.ConsumeBool() ? tav::fuzz::german() : tav::fuzz::english();
    // Each input exercises one family of builders, which gets all the remaining bytes. An empty
    // input takes the English locale and case 0, with "-25" as the evaporating temperature.
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            checkEvaporator(input, locale);
            break;
        case 1:
            checkCondenser(input, locale);
            break;
        case 2:
            checkSingleUnitQueries(input);
            break;
        default:
            checkSheetQueries(input, locale);
            break;
    }
    return 0;
}
