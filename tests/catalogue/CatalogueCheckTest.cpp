// The checks of a catalogue table: each problem a spreadsheet can hold, reported with the line
// and the column it is in, all of them.

#include "CatalogueCheck.h"
#include "CatalogueFixtures.h"
#include "CatalogueNumbers.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using tav::catalogue::Table;
using tav::test::csvOf;
using tav::test::edited;
using tav::test::headerOf;
using tav::test::problemTexts;
using tav::test::str;
using tav::test::validRow;

const Table E = Table::Evaporator;
const Table C = Table::Condenser;

// A second valid unit cooler: the 60 Hz row of the first.
QStringList sixtyHertzRow() {
    // Stays valid because validRow already gives a 60 Hz motor speed, 1600 in FanMin60Hz; the
    // supply differs from the first row's, so the same model may appear twice.
    return edited(E, edited(E, validRow(E), "FanCurrent", str("1Ph-220V-60Hz")), "fana",
                  str("0.58"));
}

// One faulty table and the complete list of problems it must give. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct BadRowCase {
    const char* name;
    Table table;
    // Called in the test body, not while the static array below is built, so a fixture's own
    // expectation fails inside the case it belongs to.
    std::function<QByteArray()> csv;
    std::vector<const char*> problems;  // every problem, as printed
};

void PrintTo(const BadRowCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's header and the rows given.
QByteArray rows(Table table, const std::vector<QStringList>& list) {
    return csvOf(headerOf(table), list);
}

// A second valid row of the table: the 60 Hz row of the first model.
QStringList secondRow(Table table) {
    if (table == E)
        return sixtyHertzRow();
    return edited(C, edited(C, validRow(C), "FanCurrent", str("1Ph-220V-60Hz")), "Power_amp",
                  str("2.06"));
}

class BadRowTest : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(BadRowTest, NamesEveryProblemWithItsLineAndColumn) {
    const BadRowCase& c = GetParam();
    QStringList expected;
    for (const char* text : c.problems) expected.append(str(text));
    // Compares the whole list, order included, so a follow-on problem that a faulty cell sets off
    // elsewhere fails the case as much as a missing one.
    EXPECT_EQ(problemTexts(c.table, c.csv()), expected);
}

// Two valid rows, then (line 4) a row of the first model with a supply of its own and one cell
// replaced.
std::function<QByteArray()> lineFourWith(Table table, const char* column, const char* text) {
    // Captures by value, because the returned function runs long after this call has ended. The
    // text pointers stay valid as long as callers pass string literals.
    return [=] {
        const QStringList own = edited(table, validRow(table), "FanCurrent", str("3Ph-400V-50Hz"));
        // The column under test is edited last, so it wins even when it is FanCurrent itself:
        // "3Ph-400V" then replaces "3Ph-400V-50Hz".
        return rows(table,
                    {validRow(table), secondRow(table), edited(table, own, column, str(text))});
    };
}

// Cases built with lineFourWith change one cell, so one message is expected from each. In
// SupplyOfBothFrequencies, "3Ph-500V-60Hz" matches '%50%Hz' through the "50" of 500V, since the
// second % takes in "0V-60". A number cell is quoted as written when it cannot be read, but shown
// as the parsed value when it is out of range: "0,0" is reported as 0.
const BadRowCase kBadRows[] = {
    {"TextInNumberColumn",
     E,
     lineFourWith(E, "Chiller", "1.7 kW"),
     {"E.csv:4: Chiller: \"1.7 kW\" is not a number (the rated capacity of the Chiller band)"}},
    {"EmptyNumberCell",
     E,
     lineFourWith(E, "Surface", ""),
     {"E.csv:4: Surface: empty, but the surface is a number"}},
    {"DigitGrouping",
     E,
     lineFourWith(E, "airflow", "1.700,5"),
     {"E.csv:4: airflow: \"1.700,5\" is not a number (the air flow)"}},
    {"FractionInWholeNumberColumn",
     E,
     lineFourWith(E, "PC", "1.5"),
     {"E.csv:4: PC: 1.5 is not a whole number (the fan quantity)"}},
    {"ZeroPrice",
     E,
     lineFourWith(E, "LISTPRICE", "0"),
     {"E.csv:4: LISTPRICE: 0 must be more than 0 (the list price)"}},
    {"NegativePrice",
     C,
     lineFourWith(C, "PRICEBF", "-1075"),
     {"C.csv:4: PRICEBF: -1075 must be more than 0 (the price with blue-coated fins)"}},
    {"NegativeSurcharge",
     E,
     lineFourWith(E, "DTPRICE", "-5"),
     {"E.csv:4: DTPRICE: -5 must not be negative (the drain tray surcharge)"}},
    {"ZeroCapacity",
     C,
     lineFourWith(C, "CAPACITY", "0,0"),
     {"C.csv:4: CAPACITY: 0 must be more than 0 (the rated capacity)"}},
    {"NoFans",
     E,
     lineFourWith(E, "PC", "0"),
     {"E.csv:4: PC: 0 must be at least 1 (the fan quantity)"}},
    {"PriceBeyondCurrency",
     E,
     lineFourWith(E, "LISTPRICEHEATER", "5800000000"),
     {"E.csv:4: LISTPRICEHEATER: 5800000000 must be at most 1000000000 (the list price with "
      "defrost heater)"}},
    {"UnknownFinCode",
     E,
     lineFourWith(E, "FinCode", "a"),
     {"E.csv:4: FinCode: \"a\" is not a fin code of the air-off table (A, C, L, X)"}},
    {"EmptyModel",
     E,
     lineFourWith(E, "MODEL", ""),
     {"E.csv:4: MODEL: empty: every row needs its model code"}},
    {"ModelWithTrailingBlank",
     C,
     lineFourWith(C, "Model", "TRO-451-2 "),
     {"C.csv:4: Model: \"TRO-451-2 \" begins or ends with a blank"}},
    {"ModelWithWildcard",
     E,
     lineFourWith(E, "MODEL", "TAV1_030"),
     {"E.csv:4: MODEL: \"TAV1_030\" holds \"_\", which the model lookups (LIKE) read as a "
      "wildcard"}},
    {"SupplyWithoutFrequency",
     E,
     lineFourWith(E, "FanCurrent", "3Ph-400V"),
     {"E.csv:4: FanCurrent: \"3Ph-400V\" matches neither '%50%Hz' nor '%60%Hz', so the row is "
      "never listed"}},
    {"SupplyOfBothFrequencies",
     C,
     lineFourWith(C, "FanCurrent", "3Ph-500V-60Hz"),
     {"C.csv:4: FanCurrent: \"3Ph-500V-60Hz\" matches both '%50%Hz' and '%60%Hz', so the row is "
      "listed at either frequency"}},
    {"SixtyHertzRowWithoutItsSpeed",
     E,
     [] {
         return rows(E, {validRow(E), edited(E, sixtyHertzRow(), "FanMin60Hz", str("0"))});
     },
     {"E.csv:3: FanMin60Hz: 0, but the supply \"1Ph-220V-60Hz\" is a 60 Hz supply: its motor "
      "speed is needed, or the row is never listed"}},
    {"SixtyHertzCondenserWithoutItsSpeed",
     C,
     [] {
         return rows(C, {edited(C, edited(C, validRow(C), "FanCurrent", str("1Ph-220V-60Hz")),
                                "Fan_Speed60Hz", str("0"))});
     },
     {"C.csv:2: Fan_Speed60Hz: 0, but the supply \"1Ph-220V-60Hz\" is a 60 Hz supply: its motor "
      "speed is needed, or the row is never listed"}},
    {"SixtyHertzRowWithoutItsCurrent",
     E,
     [] {
         return rows(E, {validRow(E), edited(E, sixtyHertzRow(), "fana", str(""))});
     },
     {"E.csv:3: fana: empty, but the motor current on this supply is a number"}},
    {"ModelRepeatedWithTheSameSupply",
     E,
     [] {
         // The third row repeats the first, not the one just before it, so the check has to
         // remember earlier rows. The 60 Hz row between them shows that the model alone is not the
         // key: it is the model with the supply.
         return rows(E, {validRow(E), sixtyHertzRow(), validRow(E)});
     },
     {"E.csv:4: MODEL: TAV1-030-1-14 with the supply \"1Ph-230V-50Hz\" is already on line 2 (the "
      "lookups match without regard to case)"}},
    {"ModelRepeatedInOtherLetterCase",
     C,
     [] {
         return rows(C, {validRow(C), edited(C, validRow(C), "Model", str("tro-451-2"))});
     },
     {"C.csv:3: Model: tro-451-2 with the supply \"1Ph-230V-50Hz\" is already on line 2 (the "
      "lookups match without regard to case)"}},
    {"MissingColumn",
     E,
     [] {
         QStringList header = headerOf(E);
         QStringList row = validRow(E);
         // Header and row lose the same position, so the remaining cells still line up and the
         // missing column is the one problem.
         header.removeAt(6);  // FanMin60Hz
         row.removeAt(6);
         return csvOf(header, {row});
     },
     {"E.csv:1: FanMin60Hz: the column is missing"}},
    {"UnknownAndRepeatedColumns",
     C,
     [] {
         QStringList header = headerOf(C);
         QStringList row = validRow(C);
         header.append({str("Colour"), str("price")});
         row.append({str("red"), str("1005")});
         return csvOf(header, {row});
     },
     {"C.csv:1: Colour: not a column of the Condenser table",
      "C.csv:1: price: the column appears twice"}},
    {"ShortRow",
     E,
     [] {
         const QStringList row = sixtyHertzRow().mid(0, 30);
         return rows(E, {validRow(E), row});
     },
     {"E.csv:3: H: the row ends here: it has 30 cells, the header 33"}},
    {"EveryProblemNotJustTheFirst",
     E,
     [] {
         return rows(E, {edited(E, validRow(E), "athrow", str("far")),
                         edited(E, edited(E, sixtyHertzRow(), "W", str("-1")), "L", str("x"))});
     },
     {"E.csv:2: athrow: \"far\" is not a number (the air throw)",
      "E.csv:3: W: -1 must be more than 0 (the width)",
      "E.csv:3: L: \"x\" is not a number (the length)"}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, BadRowTest, ::testing::ValuesIn(kBadRows),
                         tav::test::CaseName());

TEST(CatalogueCheck, SpreadsheetExportUnderCommaDecimalLocaleIsClean) {
    // ";" between cells, "," as the decimal separator, a byte-order mark, any letter case in the
    // header, columns in another order.
    QStringList header = headerOf(E);
    QStringList row = validRow(E);
    // The same swap in both lists keeps each cell under its header, while MODEL moves from the
    // first column to the sixth.
    header.swapItemsAt(0, 5);
    row.swapItemsAt(0, 5);
    header[1] = header[1].toUpper();
    QStringList decimalComma;
    for (const QString& cell : row) decimalComma.append(QString(cell).replace(u'.', u','));
    // The three bytes are the UTF-8 byte-order mark; left in, they would become part of the first
    // column's name.
    const QByteArray csv = "\xEF\xBB\xBF" + csvOf(header, {decimalComma}, ';');
    const tav::catalogue::ReadTable read = tav::catalogue::readCsvTable(E, csv, str("E.csv"));
    EXPECT_TRUE(read.problems.empty()) << read.problems.front().text().toStdString();
    ASSERT_EQ(read.data.rows.size(), 1u);
    // Values are in the table's column order, not the file's: MODEL is values[0] again although
    // the file has it sixth. std::get throws if the cell was stored under another type, so the
    // types are tested too.
    const auto& values = read.data.rows.front().values;
    EXPECT_EQ(std::get<double>(values[1]), 1.1);                    // Freezer
    EXPECT_EQ(std::get<qint64>(values[12]), 1);                     // PC, INTEGER
    EXPECT_EQ(std::get<QString>(values[0]), str("TAV1-030-1-14"));  // MODEL
    EXPECT_EQ(std::get<QString>(values[16]), str("3/4\""));         // drain
}

TEST(CatalogueCheck, MissingPicturesAreNamedOncePerModel) {
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    // TAV1-030-1-14 with one fan shows TAV1F; TEM-025-12 shows TEM, which is there.
    QFile tem(QDir(pictures.path()).filePath(str("TEM.jpg")));
    ASSERT_TRUE(tem.open(QIODevice::WriteOnly));
    tem.close();
    const QByteArray csv =
        rows(E, {validRow(E), sixtyHertzRow(), edited(E, validRow(E), "MODEL", str("TEM-025-12"))});
    EXPECT_EQ(problemTexts(E, csv, pictures.path()),
              QStringList{str("E.csv:2: MODEL: the picture TAV1F.jpg chosen for TAV1-030-1-14 is "
                              "not in ") +
                          QDir::toNativeSeparators(pictures.path())});
}

TEST(CatalogueCheck, DatabaseProblemsNameTheTableAndTheRowsLineInItsExport) {
    // Chiller stored as the text "1,7" (the queries' arithmetic would read 1), Surface as NULL,
    // and no Condenser table.
    QStringList values;
    // Relies on validRow giving its cells in the order of columnsOf, so index i picks the rule for
    // cell i.
    const QStringList row = validRow(E);
    for (int i = 0; i < row.size(); ++i) {
        const auto* rule = tav::catalogue::columnsOf(E)[static_cast<size_t>(i)];
        // SQLite keeps '1,7' as a text even in a numeric column, since it does not read as a
        // number.
        if (QLatin1String(rule->name) == QLatin1String("Chiller"))
            values.append(str("'1,7'"));
        else if (QLatin1String(rule->name) == QLatin1String("Surface"))
            values.append(str("NULL"));
        else if (tav::catalogue::isNumeric(rule->kind))
            values.append(row[i]);
        else
            values.append(u'\'' + row[i] + u'\'');
    }
    QTemporaryDir folder;
    // The ";\n" is where makeDatabase splits the SQL, so creating and filling the table run as two
    // statements. Only the Evaporator table is made.
    const QString path = tav::test::makeDatabase(
        folder, tav::catalogue::createTableSql(E) + str(";\nINSERT INTO Evaporator VALUES (") +
                    values.join(u',') + u')');
    const auto database = tav::openProductDatabase(path);
    tav::catalogue::ReadTable read = tav::catalogue::readDatabaseTable(E, *database, str("old.db"));
    QStringList texts;
    for (const auto& problem : read.problems) texts.append(problem.text());
    for (const auto& problem :
         tav::catalogue::readDatabaseTable(C, *database, str("old.db")).problems)
        texts.append(problem.text());
    EXPECT_EQ(texts, (QStringList{
                         str("old.db:Evaporator:2: Chiller: \"1,7\" is a text, not a number (the "
                             "rated capacity of the Chiller band)"),
                         str("old.db:Evaporator:2: Surface: empty, but the surface is a number"),
                         str("old.db: the table Condenser is missing"),
                     }));
}

struct NumberCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class CellNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CellNumberTest, ReadsTheFilesNumberForm) {
    const NumberCase& c = GetParam();
    // A reader that followed the default locale would take "0.49" or "1.234,5" differently under
    // German settings, so the same result in both shows that the file's form does not depend on
    // the user's.
    for (const QLocale& locale : {tav::test::english(), tav::test::german()}) {
        const tav::test::ScopedLocale scoped(locale);
        EXPECT_EQ(tav::catalogue::cellNumber(str(c.text)), c.value) << c.text;
    }
}

// Point and comma both count as the decimal separator, and only one may occur: "0,49" is 0.49, but
// "1.234,5" is refused rather than read as 1234.5. Blanks around the number and a leading sign are
// accepted; an exponent, a unit or a sign without digits is not.
const NumberCase kNumbers[] = {
    {"DecimalPoint", "0.49", 0.49},        {"DecimalComma", "0,49", 0.49},
    {"BlanksAndSign", " -12.5 ", -12.5},   {"PlusSign", "+3", 3},
    {"LeadingSeparator", ".5", 0.5},       {"TrailingSeparator", "5.", 5},
    {"Grouping", "1.234,5", std::nullopt}, {"TwoPoints", "1.2.3", std::nullopt},
    {"Exponent", "1e3", std::nullopt},     {"Unit", "12 mm", std::nullopt},
    {"SignOnly", "-", std::nullopt},       {"Empty", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, CellNumberTest, ::testing::ValuesIn(kNumbers),
                         tav::test::CaseName());

TEST(CatalogueNumbers, FileFormIsTheShortestExactOneInEveryLocale) {
    for (const QLocale& locale : {tav::test::english(), tav::test::german()}) {
        const tav::test::ScopedLocale scoped(locale);
        // 0.49 has no exact binary form, so a fixed 17 digits would write 0.48999999999999999
        // instead.
        EXPECT_EQ(tav::catalogue::fileNumber(0.49), str("0.49"));
        EXPECT_EQ(tav::catalogue::fileNumber(1350), str("1350"));
        EXPECT_EQ(tav::catalogue::fileNumber(1234567.25), str("1234567.25"));
        EXPECT_EQ(tav::catalogue::fileNumber(-0.0), str("0"));
        const double third = 1.0 / 3;
        // A third has no finite decimal form, so exact means that reading the text back gives the
        // same double.
        EXPECT_EQ(tav::catalogue::cellNumber(tav::catalogue::fileNumber(third)), third);
    }
}

}  // namespace
