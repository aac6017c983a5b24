// The comparison of two catalogues on databases written directly (not through the build), so
// that they can hold what a built one cannot: the same model and supply more than once, model
// codes that are not texts, and texts that the engine orders otherwise than the report.

#include "CatalogueFixtures.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tav::test::runCatalogue;

QString str(const char* text) {
    return QString::fromUtf8(text);
}

// Both tables with a model, a supply and a price; the condenser table stays empty.
QString databaseSql(const std::vector<const char*>& evaporators) {
    QString sql =
        str("CREATE TABLE Evaporator (MODEL, FanCurrent TEXT, LISTPRICE REAL);\n"
            "CREATE TABLE Condenser (Model TEXT, FanCurrent TEXT, PRICE REAL);\n");
    for (const char* values : evaporators)
        sql += str("INSERT INTO Evaporator VALUES (") + str(values) + str(");\n");
    return sql;
}

struct DiffCase {
    const char* name;
    std::vector<const char*> before;  // the VALUES of each unit-cooler row, in stored order
    std::vector<const char*> after;
    const char* expected;
};

void PrintTo(const DiffCase& diffCase, std::ostream* out) {
    *out << diffCase.name;
}

const DiffCase kDiffCases[] = {
    {"AddedRemovedAndChangedInModelOrder",
     {"'B', 'S', 100", "'A', 'S', 100", "'C', 'S', 50"},
     {"'D', 'S', 70", "'C', 'S', 55", "'A', 'S', 100"},
     "removed: Evaporator B, S\n"
     "changed: Evaporator C, S\n"
     "  LISTPRICE: 50 -> 55 (+10.0 %)\n"
     "added: Evaporator D, S\n"
     "1 added, 1 removed, 1 changed, 1 prices changed, median +10.0 %\n"},
    {"SupplyOrdersRowsOfOneModel",
     {"'A', 'T', 10", "'A', 'S', 10"},
     {"'A', 'U', 10", "'A', 'S', 12"},
     "changed: Evaporator A, S\n"
     "  LISTPRICE: 10 -> 12 (+20.0 %)\n"
     "removed: Evaporator A, T\n"
     "added: Evaporator A, U\n"
     "1 added, 1 removed, 1 changed, 1 prices changed, median +20.0 %\n"},
    // Repeated rows pair up by their place among the rows of the same model and supply; the
    // ones left over come before the changed pairs.
    {"RepeatedRowsPairInStoredOrder",
     {"'X', 'S', 100", "'Y', 'S', 10", "'X', 'S', 200", "'Y', 'S', 20"},
     {"'X', 'S', 100", "'X', 'S', 210", "'Y', 'S', 30", "'X', 'S', 300"},
     "added: Evaporator X, S\n"
     "changed: Evaporator X, S\n"
     "  LISTPRICE: 200 -> 210 (+5.0 %)\n"
     "removed: Evaporator Y, S\n"
     "changed: Evaporator Y, S\n"
     "  LISTPRICE: 10 -> 30 (+200.0 %)\n"
     "1 added, 1 removed, 2 changed, 2 prices changed, median +102.5 %\n"},
    // A model code that is no text compares as an empty one: such rows pair by stored order,
    // whatever the engine's order of their values.
    {"ModelsThatAreNoTextPairInStoredOrder",
     {"NULL, 'S', 1", "12, 'S', 2"},
     {"12, 'S', 2", "NULL, 'S', 1"},
     "changed: Evaporator , S\n"
     "  MODEL: (nothing) -> 12\n"
     "  LISTPRICE: 1 -> 2 (+100.0 %)\n"
     "changed: Evaporator , S\n"
     "  MODEL: 12 -> (nothing)\n"
     "  LISTPRICE: 2 -> 1 (-50.0 %)\n"
     "0 added, 0 removed, 2 changed, 2 prices changed, median +25.0 %\n"},
    // U+FF21 comes before U+1F600 in UTF-8 bytes, after it in UTF-16 code units (the report's
    // order).
    {"TextsInCodeUnitOrder",
     {"'A\xef\xbc\xa1', 'S', 1", "'A\xf0\x9f\x98\x80', 'S', 1", "'B', 'S', 1"},
     {"'B', 'S', 1"},
     "removed: Evaporator A\xf0\x9f\x98\x80, S\n"
     "removed: Evaporator A\xef\xbc\xa1, S\n"
     "0 added, 2 removed, 0 changed, 0 prices changed\n"},
};

class CatalogueDiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(CatalogueDiffCases, PrintsEveryChangeInKeyOrder) {
    const tav::test::ScopedLocale scoped(tav::test::english());
    QTemporaryDir folder;
    const QString before =
        tav::test::makeDatabase(folder, databaseSql(GetParam().before), str("old.db"));
    const QString after =
        tav::test::makeDatabase(folder, databaseSql(GetParam().after), str("new.db"));
    const tav::test::ToolOutput diff = runCatalogue({str("diff"), before, after});
    EXPECT_EQ(diff.out, str(GetParam().expected));
    EXPECT_EQ(diff.status, 1);
    EXPECT_EQ(diff.err, QString());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CatalogueDiffCases, ::testing::ValuesIn(kDiffCases),
                         tav::test::CaseName());

// Asked for German, the comparison's words and summary are German; names, figures and the
// database's texts stay as they are.
TEST(CatalogueDiffLanguage, SpeaksGermanWhenAsked) {
    const tav::test::ScopedLocale scoped(tav::test::english());
    QTemporaryDir folder;
    const QString before = tav::test::makeDatabase(
        folder, databaseSql({"'B', 'S', 100", "'C', 'S', 50", "'E', 'S', NULL"}), str("old.db"));
    const QString after = tav::test::makeDatabase(
        folder, databaseSql({"'C', 'S', 55", "'D', 'S', 70", "'E', 'S', 1"}), str("new.db"));
    const tav::test::ToolOutput diff =
        runCatalogue({str("diff"), before, after, str("--language"), str("de")});
    EXPECT_EQ(diff.out, str("entfernt: Evaporator B, S\n"
                            "geändert: Evaporator C, S\n"
                            "  LISTPRICE: 50 -> 55 (+10.0 %)\n"
                            "hinzugefügt: Evaporator D, S\n"
                            "geändert: Evaporator E, S\n"
                            "  LISTPRICE: (nichts) -> 1\n"
                            "1 hinzugefügt, 1 entfernt, 2 geändert, 2 Preise geändert, "
                            "Median +10.0 %\n"));
    EXPECT_EQ(diff.status, 1);
}

}  // namespace
