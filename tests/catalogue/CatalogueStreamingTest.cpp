// check and build on catalogues of many rows, which they read, check and store one row at a
// time: a repeated row found however far apart the two are, problems printed in the order of
// their lines as the whole file's check orders them, a late problem that leaves nothing behind,
// and a built file with the bytes of the database made whole in memory.

#include "CatalogueFixtures.h"
#include "CatalogueTool.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace {

using tav::catalogue::Table;
using tav::test::csvOf;
using tav::test::edited;
using tav::test::headerOf;
using tav::test::runCatalogue;
using tav::test::str;
using tav::test::ToolOutput;
using tav::test::validRow;

const Table E = Table::Evaporator;
const Table C = Table::Condenser;

// `count` valid rows of the table, each its own model ("<valid model> <tag><n>").
std::vector<QStringList> manyRows(Table table, int count, const char* tag = "V") {
    const char* model = table == E ? "MODEL" : "Model";
    std::vector<QStringList> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const QStringList row = validRow(table);
        rows.push_back(edited(table, row, model, row[0] + u' ' + str(tag) + QString::number(n)));
    }
    return rows;
}

class CatalogueStreaming : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char* name) const { return m_dir.filePath(str(name)); }

    void put(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    ToolOutput build(const char* output) const {
        return runCatalogue({str("build"), str("--evaporators"), path("E.csv"), str("--condensers"),
                             path("C.csv"), str("-o"), path(output)});
    }

    QTemporaryDir m_dir;
};

// Far apart: the rows between make the table of first lines grow several times.
TEST_F(CatalogueStreaming, FindsARepeatedRowFarFromItsFirstLineAndOnlyThat) {
    std::vector<QStringList> evaporators = manyRows(E, 20000);
    QStringList repeated = evaporators[1];  // line 3
    repeated[0] = repeated[0].toLower();    // the lookups match without regard to case
    evaporators.push_back(repeated);        // line 20002
    // The same model on another supply, and the same model in the other table: no repeat.
    evaporators.push_back(edited(E, evaporators[1], "FanCurrent", str("3Ph-400V-50Hz")));
    std::vector<QStringList> condensers = manyRows(C, 3);
    condensers[0] = edited(C, condensers[0], "Model", evaporators[1][0]);
    put("E.csv", csvOf(headerOf(E), evaporators));
    put("C.csv", csvOf(headerOf(C), condensers));

    const ToolOutput checked = runCatalogue(
        {str("check"), str("--evaporators"), path("E.csv"), str("--condensers"), path("C.csv")});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out, path("E.csv") + str(":20002: MODEL: tav1-030-1-14 v2 with the supply "
                                               "\"1Ph-230V-50Hz\" is already on line 3 (the "
                                               "lookups match without regard to case)\n"));
    EXPECT_EQ(checked.err, str("tav-catalogue: 1 problem in 20005 rows\n"));
}

// Files whose problems fall on the header, on rows of several problems and across rows: the
// tool prints them as the check of the whole file orders them.
struct OrderCase {
    const char* name;
    Table table;
    std::function<QByteArray()> csv;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ProblemOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ProblemOrder, IsTheOrderOfTheWholeFilesCheck) {
    const OrderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(c.table == E ? str("E.csv") : str("C.csv"));
    const QByteArray csv = c.csv();
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(csv);
    }
    const QStringList expected = tav::test::problemTexts(c.table, csv);
    ASSERT_GE(expected.size(), 2);  // the case has an order to keep
    const ToolOutput checked = runCatalogue(
        {str("check"), c.table == E ? str("--evaporators") : str("--condensers"), file});
    // The whole file's check names the file as E.csv or C.csv.
    QString printed;
    for (const QString& problem : expected) printed += dir.path() + u'/' + problem + u'\n';
    EXPECT_EQ(checked.out, printed);
    EXPECT_EQ(checked.status, 1);
}

std::vector<QStringList> withRows(Table table, std::vector<QStringList> rows, int count) {
    for (const QStringList& row : manyRows(table, count, "W")) rows.push_back(row);
    return rows;
}

const OrderCase kOrderCases[] = {
    // The header's own fault on its line 3, its unknown column on line 1.
    {"HeaderAfterBlankLinesWithAColumnThatIsNoText", E,
     [] {
         QStringList header = headerOf(E);
         header.append(str("Colour"));
         QStringList row = validRow(E);
         row.append(str("red"));
         const QByteArray csv = csvOf(header, {row, edited(E, row, "LISTPRICE", str("x"))});
         // A QByteArray, not a builder holding the temporary it was made of.
         return QByteArray("\n\n" + QByteArray(csv).replace("Colour", "Col\xff"));
     }},
    {"RepeatedRowWithACellProblemOnTheSameLine", C,
     [] {
         const std::vector<QStringList> rows = manyRows(C, 3);
         return csvOf(
             headerOf(C),
             withRows(C, {rows[0], rows[1], edited(C, rows[0], "PRICE", str("-1")), rows[2]},
                      2000));
     }},
    {"SpeedCellAndRepeatOnOneRow", E,
     [] {
         const QStringList first = validRow(E);
         const QStringList bad = edited(E, edited(E, first, "fanmin", str("0")), "W", str("1.5"));
         return csvOf(headerOf(E), {first, bad, edited(E, first, "MODEL", str("TAV%"))});
     }},
    {"ShortRowsAndAFaultyRecord", C,
     [] {
         QByteArray csv = csvOf(headerOf(C), {validRow(C)});
         csv += "TRO-1,2\n";
         csv += "TRO-2,\"open\n";
         return csv;
     }},
};

INSTANTIATE_TEST_SUITE_P(Streaming, ProblemOrder, ::testing::ValuesIn(kOrderCases),
                         tav::test::CaseName());

TEST_F(CatalogueStreaming, AProblemOnALateRowLeavesNoTargetAndNoTemporaryFile) {
    std::vector<QStringList> evaporators = manyRows(E, 5000);
    put("E.csv", csvOf(headerOf(E), evaporators));
    std::vector<QStringList> condensers = manyRows(C, 30000);
    condensers[29999] = edited(C, condensers[29999], "Weight", str("heavy"));
    put("C.csv", csvOf(headerOf(C), condensers));
    const QStringList before =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList temporaryBefore =
        QDir::temp().entryList({str(".tav-catalogue-*")}, QDir::Files | QDir::Hidden);

    const ToolOutput failed = build("TAV1.db");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, path("C.csv") + str(":30001: Weight: \"heavy\" is not a number (the "
                                              "weight)\n"));
    EXPECT_EQ(failed.err, str("tav-catalogue: 1 problem in 35000 rows; nothing was written to ") +
                              path("TAV1.db") + u'\n');
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              before);
    EXPECT_EQ(QDir::temp().entryList({str(".tav-catalogue-*")}, QDir::Files | QDir::Hidden),
              temporaryBefore);
}

TEST_F(CatalogueStreaming, ASecondFileThatCannotBeReadEndsTheRunBeforeAnyProblemIsPrinted) {
    put("E.csv", csvOf(headerOf(E), {edited(E, validRow(E), "LISTPRICE", str("-1"))}));
    for (const char* command : {"check", "build"}) {
        QStringList arguments{str(command), str("--evaporators"), path("E.csv"),
                              str("--condensers"), path("missing.csv")};
        if (str(command) == str("build"))
            arguments << str("-o") << path("TAV1.db");
        const ToolOutput failed = runCatalogue(arguments);
        EXPECT_EQ(failed.status, 3) << command;
        EXPECT_EQ(failed.out, QString()) << command;
        EXPECT_EQ(failed.err, str("tav-catalogue: ") + path("missing.csv") +
                                  str(" cannot be read: No such file or directory\n"))
            << command;
    }
    EXPECT_FALSE(QFile::exists(path("TAV1.db")));
}

// The database as it was made whole in memory: in one transaction each table and its rows, then
// the indexes; then the bytes of the memory.
QByteArray databaseMadeInMemory(const QString& evaporatorInserts, const QString& condenserInserts) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    QString sql = str("PRAGMA page_size = 4096; BEGIN;");
    sql += tav::catalogue::createTableSql(E) + u';' + evaporatorInserts;
    sql += tav::catalogue::createTableSql(C) + u';' + condenserInserts;
    for (const Table table : {E, C}) sql += tav::catalogue::createIndexSql(table).join(u';') + u';';
    sql += str("COMMIT;");
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    const QByteArray out(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sqlite3_free(bytes);
    sqlite3_close(db);
    return out;
}

// The rows as SQL: texts quoted, numbers for the column types to take.
QString insertsOf(Table table, const std::vector<QStringList>& rows) {
    const auto& columns = tav::catalogue::columnsOf(table);
    QString sql;
    for (const QStringList& row : rows) {
        QStringList values;
        for (size_t column = 0; column < columns.size(); ++column) {
            QString cell = row[static_cast<qsizetype>(column)];
            if (tav::catalogue::isNumeric(columns[column]->kind))
                values.append(cell.replace(u',', u'.'));
            else
                values.append(u'\'' + cell.replace(u'\'', str("''")) + u'\'');
        }
        sql += str("INSERT INTO ") + tav::catalogue::tableName(table) + str(" VALUES (") +
               values.join(u',') + str(");");
    }
    return sql;
}

TEST_F(CatalogueStreaming, TheBuiltFileHasTheBytesOfTheDatabaseMadeInMemory) {
    // Enough rows for the engine to write pages before the end, texts that need quotes and
    // are not ASCII, numbers with a decimal comma.
    std::vector<QStringList> evaporators = manyRows(E, 6000);
    for (size_t i = 0; i < evaporators.size(); ++i) {
        QStringList& row = evaporators[i];
        if (i % 3 == 0)
            row = edited(E, row, "drain", str("1 \u00bd\", Ø%1").arg(i));
        if (i % 5 == 0)
            row = edited(E, row, "athrow", str("8,25"));
    }
    std::vector<QStringList> condensers = manyRows(C, 2500);
    put("E.csv", csvOf(headerOf(E), evaporators, ';'));
    put("C.csv", csvOf(headerOf(C), condensers));
    const ToolOutput built = build("TAV1.db");
    ASSERT_EQ(built.status, 0) << built.out.toStdString() << built.err.toStdString();

    QFile file(path("TAV1.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected =
        databaseMadeInMemory(insertsOf(E, evaporators), insertsOf(C, condensers));
    const QByteArray actual = file.readAll();
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected)
        << "the files differ from byte "
        << std::mismatch(actual.begin(), actual.end(), expected.begin()).first - actual.begin();
}

// export reads a table a page of rows at a time: every row once, in the stored order, across the
// pages and the gaps that deleted rows leave in the numbering.
TEST_F(CatalogueStreaming, ExportGivesEveryStoredRowOnceInItsOrderAcrossPages) {
    std::vector<QStringList> evaporators = manyRows(E, 3 * 4096 + 2);
    const std::vector<QStringList> condensers = manyRows(C, 4096);
    put("E.csv", csvOf(headerOf(E), evaporators));
    put("C.csv", csvOf(headerOf(C), condensers));
    ASSERT_EQ(build("TAV1.db").status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path("TAV1.db")).constData(), &db), SQLITE_OK);
    // The rows numbered 4096 and 4097 (either side of the first page's end) and every 1000th.
    ASSERT_EQ(
        sqlite3_exec(db, "DELETE FROM Evaporator WHERE rowid IN (4096, 4097) OR rowid % 1000 = 0",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    std::vector<QStringList> kept;
    for (size_t i = 0; i < evaporators.size(); ++i) {
        const size_t rowid = i + 1;
        if (rowid != 4096 && rowid != 4097 && rowid % 1000 != 0)
            kept.push_back(evaporators[i]);
    }

    const ToolOutput exported = runCatalogue({str("export"), path("TAV1.db"), path("out")});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    QFile evaporatorFile(path("out/Evaporator.csv"));
    QFile condenserFile(path("out/Condenser.csv"));
    ASSERT_TRUE(evaporatorFile.open(QIODevice::ReadOnly) &&
                condenserFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(evaporatorFile.readAll() == csvOf(headerOf(E), kept));
    EXPECT_TRUE(condenserFile.readAll() == csvOf(headerOf(C), condensers));
}

// check of a database reads it a page of rows at a time too: a repeat across pages, a late
// problem, and the rows counted in all pages.
TEST_F(CatalogueStreaming, CheckOfADatabaseFindsProblemsAcrossItsPages) {
    put("E.csv", csvOf(headerOf(E), manyRows(E, 5000)));
    put("C.csv", csvOf(headerOf(C), manyRows(C, 10)));
    ASSERT_EQ(build("TAV1.db").status, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path("TAV1.db")).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE Evaporator SET LISTPRICE = '1,5' WHERE rowid = 4097;"
                           "UPDATE Evaporator SET MODEL = 'TAV1-030-1-14 V3' WHERE rowid = 4500;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const ToolOutput checked = runCatalogue({str("check"), path("TAV1.db")});
    EXPECT_EQ(checked.status, 1);
    const QString where = path("TAV1.db") + str(":Evaporator:");
    EXPECT_EQ(checked.out,
              where + str("4098: LISTPRICE: \"1,5\" is a text, not a number (the list price)\n") +
                  where +
                  str("4501: MODEL: TAV1-030-1-14 V3 with the supply \"1Ph-230V-50Hz\" is "
                      "already on line 4 (the lookups match without regard to case)\n"));
    EXPECT_EQ(checked.err, str("tav-catalogue: 2 problems in 5010 rows\n"));
}

}  // namespace
