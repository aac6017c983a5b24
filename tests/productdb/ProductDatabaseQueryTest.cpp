// The query helper on each SQL form the product queries use, on a small fixture database.

#include "ProductDatabase.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using tav::ProductDatabase;
using tav::QueryResult;

// Rows are inserted out of order so that ORDER BY shows; one row has an empty model code and
// one model has no 50 Hz motor speed.
const QString kFixture = QStringLiteral(
    "CREATE TABLE Evaporator (MODEL TEXT NOT NULL, Chiller REAL, FanCurrent TEXT, fanmin REAL, "
    "PC INTEGER, LISTPRICE REAL, LISTPRICEHEATER REAL, DTPRICE REAL);\n"
    "INSERT INTO Evaporator VALUES ('TIZ1-056-1-46', 20.0, '3Ph-400V-50Hz', 0, 4, 5200, 6100, "
    "240);\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045-1-44', 17.6, '3Ph-400V-50Hz', 1380, 4, 2900, 3300, "
    "150);\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045-1-44', 17.6, '1Ph-230V-50Hz', 1380, 4, 2900, 3300, "
    "150);\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045-1-44', 17.6, '3Ph-460V-60Hz', 1380, 4, 2900, 3300, "
    "150);\n"
    "INSERT INTO Evaporator VALUES ('TEM-025-12', 1.0, '1Ph-230V-50Hz', 1350, 1, 500, 560, 0);\n"
    "INSERT INTO Evaporator VALUES ('', 5.0, '1Ph-230V-50Hz', 1350, 1, 100, 120, 0);\n"
    "CREATE TABLE Condenser (Model TEXT NOT NULL, CAPACITY REAL, FanCurrent TEXT, fan_qty INTEGER, "
    "PRICE REAL);\n"
    "INSERT INTO Condenser VALUES ('TRI-6D6-63-3', 100.0, '3Ph-400V-50Hz', 6, 8000);\n"
    "INSERT INTO Condenser VALUES ('TRO-714-3', 76.0, '3Ph-460V-60Hz', 4, 6100);\n"
    "INSERT INTO Condenser VALUES ('TRO-714-3', 76.0, '3Ph-400V-50Hz', 4, 6000);\n"
    "INSERT INTO Condenser VALUES ('TRO-562-3', 23.0, '3Ph-400V-50Hz', 2, 2500);\n"
    "INSERT INTO Condenser VALUES ('', 1.0, '3Ph-400V-50Hz', 1, 10);\n");

// One statement with what it must return. The same case runs under both decimal locales, so the
// expected values hold for either.
struct QueryCase {
    // Becomes part of the generated test name, so it must be unique and hold just letters, digits
    // or underscores.
    const char* name;
    QString sql;
    // Bound by position, even where the statement uses named placeholders: for ":model" and
    // ":supply" the first value is the model and the second the supply.
    QVariantList parameters;
    QStringList columns;  // empty: the column names are not checked
    // Rows and cells are compared in order, so a statement that returns several rows needs an
    // ORDER BY that settles their order, or rows that look alike where it ties.
    std::vector<QVariantList> rows;
};

void PrintTo(const QueryCase& queryCase, std::ostream* out) {
    *out << queryCase.name;
}

QString text(const char* value) {
    return QString::fromUtf8(value);
}

const std::vector<QueryCase>& queryCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<QueryCase> cases = {
        {"DistinctModelsWithoutEmptyCode",
         QStringLiteral(
             "Select DISTINCT MODEL From Evaporator Where not MODEL = '' ORDER BY Model"),
         {},
         {QStringLiteral("MODEL")},
         {{text("TAV1-045-1-44")}, {text("TEM-025-12")}, {text("TIZ1-056-1-46")}}},
        {"EveryColumnWithStar",
         QStringLiteral("Select * From Condenser where Model = 'TRO-562-3'"),
         {},
         {QStringLiteral("Model"), QStringLiteral("CAPACITY"), QStringLiteral("FanCurrent"),
          QStringLiteral("fan_qty"), QStringLiteral("PRICE")},
         {{text("TRO-562-3"), 23.0, text("3Ph-400V-50Hz"), 2, 2500}}},
        {"LikeWithWildcards",
         QStringLiteral("Select DISTINCT FanCurrent From Evaporator where model = 'TAV1-045-1-44' "
                        "and Fancurrent LIKE '%50%Hz' ORDER BY FanCurrent"),
         {},
         {},
         {{text("1Ph-230V-50Hz")}, {text("3Ph-400V-50Hz")}}},
        {"ArithmeticWithQuotedFactorInWhere",
         QStringLiteral(
             "Select MODEL, FanCurrent From Evaporator Where fancurrent LIKE '%50%Hz' and "
             "(Chiller * '0.993') < 24 and (Chiller * '0.993') > 17 and fanmin > 0 AND "
             "not MODEL = '' ORDER BY FanCurrent"),
         {},
         {},
         {{text("TAV1-045-1-44"), text("1Ph-230V-50Hz")},
          {text("TAV1-045-1-44"), text("3Ph-400V-50Hz")}}},
        {"ColumnTimesQuotedNumber",
         QStringLiteral("Select Model, (CAPACITY * '0.95') as Capacity From Condenser where "
                        "FanCurrent like '%50%Hz' and not MODEL = '' ORDER BY CAPACITY"),
         {},
         {QStringLiteral("Model"), QStringLiteral("Capacity")},
         {{text("TRO-562-3"), 21.85}, {text("TRO-714-3"), 72.2}, {text("TRI-6D6-63-3"), 95.0}}},
        // Read as 1 the factor would leave out TRO-714-3 (76 < 76.5) and show 100 for TRI.
        {"QuotedNumberWithDecimalComma",
         QStringLiteral(
             "Select Model, (CAPACITY * '1,013') as Capacity From Condenser where "
             "(CAPACITY * '1,013') > 76.5 and FanCurrent like '%50%Hz' ORDER BY CAPACITY"),
         {},
         {QStringLiteral("Model"), QStringLiteral("Capacity")},
         {{text("TRO-714-3"), 76.988}, {text("TRI-6D6-63-3"), 101.3}}},
        {"PriceTermWithQuotedSurchargesAndDrainTray",
         QStringLiteral(
             "Select MODEL, (LISTPRICEHEATER * '1.03' + '35' +  DTPRICE) as "
             "'Price(USD) with Heater' From Evaporator Where fancurrent LIKE '%50%Hz' and "
             "fanmin > 0 AND not MODEL = '' ORDER BY LISTPRICEHEATER, FanCurrent"),
         {},
         {QStringLiteral("MODEL"), QStringLiteral("Price(USD) with Heater")},
         {{text("TEM-025-12"), 611.8},
          {text("TAV1-045-1-44"), 3584.0},
          {text("TAV1-045-1-44"), 3584.0}}},
        {"QuotedAliasesWithSpaces",
         QStringLiteral(
             "Select MODEL, PC as 'Fan Qty' ,FanCurrent as 'Power Supply' From Evaporator "
             "where MODEL = 'TEM-025-12'"),
         {},
         {QStringLiteral("MODEL"), QStringLiteral("Fan Qty"), QStringLiteral("Power Supply")},
         {{text("TEM-025-12"), 1, text("1Ph-230V-50Hz")}}},
        {"AliasEqualToColumnName",
         QStringLiteral(
             "Select Model, PRICE*0 as PRICE From Condenser where FanCurrent like '%50%Hz' "
             "AND not MODEL = '' ORDER BY CAPACITY"),
         {},
         {QStringLiteral("Model"), QStringLiteral("PRICE")},
         {{text("TRO-562-3"), 0}, {text("TRO-714-3"), 0}, {text("TRI-6D6-63-3"), 0}}},
        {"OrderByDescending",
         QStringLiteral(
             "Select Model, PRICE From Condenser where not MODEL = '' ORDER BY PRICE DESC"),
         {},
         {},
         {{text("TRI-6D6-63-3"), 8000},
          {text("TRO-714-3"), 6100},
          {text("TRO-714-3"), 6000},
          {text("TRO-562-3"), 2500}}},
        {"BoundParameters",
         QStringLiteral("Select Model, FanCurrent From Condenser where Model like ? and FanCurrent "
                        "like ? and not MODEL = '' ORDER BY CAPACITY"),
         {text("TRO-714-3"), text("%60%Hz")},
         {},
         {{text("TRO-714-3"), text("3Ph-460V-60Hz")}}},
        {"NamedParameters",
         QStringLiteral(
             "Select MODEL From Evaporator where MODEL = :model and FanCurrent = :supply"),
         {text("TAV1-045-1-44"), text("1Ph-230V-50Hz")},
         {},
         {{text("TAV1-045-1-44")}}},
        {"ParameterThatLooksLikeSqlStaysData",
         QStringLiteral("Select Model From Condenser where Model like ? and FanCurrent like ?"),
         {text("x' OR '1'='1"), text("%")},
         {},
         {}},
        {"ParameterThatLooksLikeSqlStaysDataInSecondPlace",
         QStringLiteral("Select Model From Condenser where Model like ? and FanCurrent like ?"),
         {text("%"), text("x' OR '1'='1")},
         {},
         {}},
        {"NoRows",
         QStringLiteral("Select MODEL From Evaporator where MODEL = 'NONE'"),
         {},
         {QStringLiteral("MODEL")},
         {}},
    };
    return cases;
}

// The expected value decides how the two are compared, so a case may write 2500 where the REAL
// column delivers 2500.0.
bool sameValue(const QVariant& actual, const QVariant& expected) {
    // Numbers get a small tolerance because products such as 23.0 * 0.95 need not equal the
    // literal 21.85 to the last bit.
    if (expected.typeId() == QMetaType::Double || expected.typeId() == QMetaType::Int)
        return actual.canConvert<double>() &&
               std::abs(actual.toDouble() - expected.toDouble()) < 1e-9;
    return actual.toString() == expected.toString();
}

// Shows the returned rows when their count is wrong, one line per row with the cells parted by
// bars; without it the failure would give just two numbers.
std::string describe(const std::vector<QVariantList>& rows) {
    QStringList lines;
    for (const QVariantList& row : rows) {
        QStringList cells;
        for (const QVariant& cell : row) cells.append(cell.toString());
        lines.append(cells.join(QStringLiteral(" | ")));
    }
    return lines.join(u'\n').toStdString();
}

// Reads the rows by index and not by stepping through the result. The test of the query forms
// checks the position after this call, so reading this way must not move it.
std::vector<QVariantList> rowsOf(const QueryResult& result) {
    std::vector<QVariantList> rows;
    for (int i = 0; i < result.rowCount(); ++i) rows.push_back(result.row(i));
    return rows;
}

// Holds one database file for a whole suite instead of one per test. Each test opens its own
// connection to that file, and none may change it, because later tests count on the same rows.
class ProductQueries : public ::testing::Test {
protected:
    // GoogleTest calls this once for each suite built on this class, so ProductQueryForms and
    // FailingQueries each get a fresh file although they share the static members. The suites run
    // one after another, so they do not overwrite each other's folder.
    static void SetUpTestSuite() {
        s_folder = std::make_unique<QTemporaryDir>();
        s_path = tav::test::makeDatabase(*s_folder, kFixture);
    }
    // Destroying the QTemporaryDir removes the folder and the database in it.
    static void TearDownTestSuite() { s_folder.reset(); }

    // A pointer, so that the folder is made when a suite starts and not during static
    // initialisation, and can be removed when the suite ends.
    static inline std::unique_ptr<QTemporaryDir> s_folder;
    // Valid between the setup and the teardown of a suite; afterwards it names a file that is
    // gone.
    static inline QString s_path;
};

// Each query form under a "." and a "," decimal locale: the helper must not depend on it.
class ProductQueryForms : public ProductQueries,
                          public ::testing::WithParamInterface<std::tuple<QueryCase, bool>> {};

TEST_P(ProductQueryForms, ReturnsTheExpectedColumnsAndRows) {
    const auto& [queryCase, commaLocale] = GetParam();
    // Set before the connection is opened and kept until the end of the test, so opening, querying
    // and reading the values all happen under the chosen locale.
    tav::test::ScopedLocale locale(commaLocale ? tav::test::german() : tav::test::english());
    const auto database = tav::openProductDatabase(s_path);

    const QueryResult result = database->query(queryCase.sql, queryCase.parameters);

    if (!queryCase.columns.isEmpty()) {
        EXPECT_EQ(result.columns(), queryCase.columns);
    }
    const std::vector<QVariantList> rows = rowsOf(result);
    // ASSERT and not EXPECT: the loops below index both lists with the same numbers, and a
    // differing count would read past the end of the shorter one. The check on the row size does
    // the same for the cells.
    ASSERT_EQ(rows.size(), queryCase.rows.size()) << describe(rows);
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), queryCase.rows[r].size()) << "row " << r;
        for (int c = 0; c < rows[r].size(); ++c) {
            EXPECT_TRUE(sameValue(rows[r][c], queryCase.rows[r][c]))
                << "row " << r << " column " << c << ": " << rows[r][c].toString().toStdString()
                << " expected " << queryCase.rows[r][c].toString().toStdString();
        }
    }
    // A new result stands on its first row, or at -1 when there is none.
    EXPECT_EQ(result.position(), queryCase.rows.empty() ? -1 : 0);
}

// Combine pairs every case with false and true, so the 15 cases become 30 tests.
INSTANTIATE_TEST_SUITE_P(Forms, ProductQueryForms,
                         ::testing::Combine(::testing::ValuesIn(queryCases()), ::testing::Bool()),
                         [](const auto& info) {
                             // The suffix keeps the two runs of a case apart, as in
                             // NoRows_DotLocale and NoRows_CommaLocale; GoogleTest refuses
                             // duplicate names.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_CommaLocale" : "_DotLocale");
                         });

TEST_F(ProductQueries, InjectedTextLeavesTheTableIntact) {
    const auto database = tav::openProductDatabase(s_path);
    // The value is bound, so its quote ends no literal and its DELETE is just part of a LIKE
    // pattern that matches no row.
    database->query(QStringLiteral("Select Model From Condenser where Model like ?"),
                    {QStringLiteral("x'; DELETE FROM Condenser; --")});
    // The five rows of the fixture include the one with an empty model code, since this count has
    // no filter.
    EXPECT_EQ(database->query(QStringLiteral("Select count(*) From Condenser")).value(0, 0).toInt(),
              5);
}

// Statements the engine cannot run: each is reported with the file and the engine's reason, and
// the connection goes on answering.
struct FailingQuery {
    const char* name;
    QString sql;
    // The last two cases miss the number of placeholders from either side: no value for one "?",
    // and one value for none.
    QVariantList parameters;
    // Looked for inside the message, so the words around it may change without breaking the case.
    const char* reason;  // a phrase of the message
};

void PrintTo(const FailingQuery& query, std::ostream* out) {
    *out << query.name;
}

// Each statement begins with Select, so it is not turned away as a write and its failure comes
// from a later step.
const FailingQuery kFailingQueries[] = {
    {"UnknownColumn", QStringLiteral("Select Colour From Evaporator"), {}, "no such column"},
    {"UnknownTable", QStringLiteral("Select * From Nowhere"), {}, "no such table"},
    {"BrokenSyntax", QStringLiteral("Select MODEL From Evaporator where"), {}, "incomplete input"},
    {"SecondStatement", QStringLiteral("Select 1; Select 2"), {}, "multiple statements"},
    {"TooFewValues",
     QStringLiteral("Select MODEL From Evaporator where MODEL = ?"),
     {},
     "Parameter count mismatch"},
    {"TooManyValues",
     QStringLiteral("Select MODEL From Evaporator"),
     {1},
     "Parameter count mismatch"},
};

class FailingQueries : public ProductQueries, public ::testing::WithParamInterface<FailingQuery> {};

// The same connection is used for the failing statement and for the count after it. Opening a new
// one for the count would no longer show that an error leaves the first usable.
TEST_P(FailingQueries, NameTheFileAndTheReason) {
    const auto database = tav::openProductDatabase(s_path);
    try {
        database->query(GetParam().sql, GetParam().parameters);
        ADD_FAILURE() << "the statement ran";
    } catch (const tav::ProductDbError& error) {
        // The file is shown with the platform's separators, so the path is converted before it is
        // looked for.
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(s_path))) << error.what();
        EXPECT_TRUE(error.text().contains(QString::fromUtf8(GetParam().reason))) << error.what();
    }
    EXPECT_EQ(database->query(QStringLiteral("Select count(*) From Condenser")).value(0, 0).toInt(),
              5);
}

INSTANTIATE_TEST_SUITE_P(Statements, FailingQueries, ::testing::ValuesIn(kFailingQueries),
                         tav::test::CaseName());

// Counterpart of the SecondStatement case: blanks and a line break after the semicolon do not make
// another statement, while "Select 2" does.
TEST_F(ProductQueries, AClosingSemicolonIsNoSecondStatement) {
    const auto database = tav::openProductDatabase(s_path);
    EXPECT_EQ(
        database->query(QStringLiteral("Select count(*) From Condenser;  \n")).value(0, 0).toInt(),
        5);
}

TEST_F(ProductQueries, FindsColumnsWithoutRegardToCase) {
    const auto database = tav::openProductDatabase(s_path);
    const QueryResult result = database->query(QStringLiteral(
        "Select MODEL, PC as 'Fan Qty', FanCurrent From Evaporator where MODEL = 'TEM-025-12'"));
    // The name must match in full apart from case. "Fan" is just the start of "Fan Qty" and
    // "FanQty" lacks the blank, so both give -1.
    const struct {
        const char* name;
        int index;
    } lookups[] = {{"MODEL", 0},      {"model", 0},   {"Model", 0},
                   {"fan qty", 1},    {"FAN QTY", 1}, {"fancurrent", 2},
                   {"FANCURRENT", 2}, {"Fan", -1},    {"FanQty", -1}};
    for (const auto& lookup : lookups) {
        EXPECT_EQ(result.columnIndex(QString::fromUtf8(lookup.name)), lookup.index) << lookup.name;
    }
    EXPECT_EQ(result.value(0, QStringLiteral("fan qty")).toInt(), 1);
    EXPECT_EQ(result.value(0, QStringLiteral("FANCURRENT")).toString(),
              QStringLiteral("1Ph-230V-50Hz"));
    // Asking for a column that is not there gives an invalid QVariant and no exception, so a
    // caller has to check the value.
    EXPECT_FALSE(result.value(0, QStringLiteral("Fan")).isValid());
}

// Where both texts are equal, the case shows that the statement must come through unchanged.
struct LiteralCase {
    const char* sql;
    const char* expected;
};

void PrintTo(const LiteralCase& c, std::ostream* out) {
    *out << c.sql;
}

class DecimalCommaLiterals : public ::testing::TestWithParam<LiteralCase> {};

// Calls the rewriting directly, without a database. It matters because SQLite reads a text in
// arithmetic up to the first character that is no part of a number: '1,013' would count as 1,
// while '1.013' counts as intended.
TEST_P(DecimalCommaLiterals, OnlyQuotedNumbersAreRewritten) {
    EXPECT_EQ(tav::withDotDecimalLiterals(QString::fromUtf8(GetParam().sql)),
              QString::fromUtf8(GetParam().expected));
}

// A number is rewritten when it has digits on both sides of one separator, an optional sign and a
// quote at each end. So '-0,5' becomes '-0.5', while '1,2,3', '1,', ',5' and the unclosed '1,5
// stay. The Arabic decimal separator is treated like the comma. In the last case the quote that
// closes '1,2' does not also open a new literal, so 3,4 keeps its comma and '5,6' is still found.
INSTANTIATE_TEST_SUITE_P(
    Statements, DecimalCommaLiterals,
    ::testing::Values(LiteralCase{"(CAPACITY * '1,013')", "(CAPACITY * '1.013')"},
                      LiteralCase{
                          "(athrow * '1,2') as AirThrow , (LISTPRICE * '1,03' + '35' +  0)",
                          "(athrow * '1.2') as AirThrow , (LISTPRICE * '1.03' + '35' +  0)"},
                      LiteralCase{"x > '-0,5'", "x > '-0.5'"},
                      LiteralCase{"(CAPACITY * '1٫013')", "(CAPACITY * '1.013')"},
                      LiteralCase{"(athrow * '1٫2') + '-0٫5'", "(athrow * '1.2') + '-0.5'"},
                      LiteralCase{"Model like 'TRX٫1'", "Model like 'TRX٫1'"},
                      LiteralCase{"(CAPACITY * '1.013')", "(CAPACITY * '1.013')"},
                      LiteralCase{"Model like '1,2,3'", "Model like '1,2,3'"},
                      LiteralCase{"Model like 'TRO,1'", "Model like 'TRO,1'"},
                      LiteralCase{"a IN (1,2)", "a IN (1,2)"},
                      LiteralCase{"x > '+1,5' and y < ''2,5''", "x > '+1.5' and y < ''2.5''"},
                      LiteralCase{"'1,' or ',5' or '1,5", "'1,' or ',5' or '1,5"},
                      LiteralCase{"'1,2'3,4' + '5,6'", "'1.2'3,4' + '5.6'"}),
    tav::test::PrintedName());

}  // namespace
