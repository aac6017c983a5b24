// The row cursor: a query's rows one at a time, typed as a query result gives them, with the
// query's checks and errors.

#include "DatabaseWriter.h"
#include "ProductDatabase.h"
#include "RowCursor.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tav::DbValue;
using tav::ProductDbError;
using tav::RowCursor;

// Decodes the literal as UTF-8, so that 'Grüße' in the fixture and in the expected rows is the
// same five characters rather than seven Latin-1 ones.
QString str(const char* text) {
    return QString::fromUtf8(text);
}

// One value of each type, stored out of key order.
const QString kFixture =
    str("CREATE TABLE Mixed (k INTEGER, v);\n"
        "INSERT INTO Mixed VALUES (3, 'Grüße');\n"
        "INSERT INTO Mixed VALUES (1, 2.5);\n"
        "INSERT INTO Mixed VALUES (4, x'00ff');\n"
        "INSERT INTO Mixed VALUES (2, NULL);\n"
        "INSERT INTO Mixed VALUES (5, 42);\n");

using Rows = std::vector<std::vector<DbValue>>;

// Reads from the cursor's present place to its end and leaves it there. The cells are copied
// before the next step, since value() speaks of the current row. An error thrown by next() passes
// through, and the rows gathered so far are lost with it.
Rows readAll(RowCursor& cursor) {
    Rows rows;
    while (cursor.next()) {
        std::vector<DbValue> row;
        for (int column = 0; column < cursor.columnCount(); ++column)
            row.push_back(cursor.value(column));
        rows.push_back(row);
    }
    return rows;
}

class RowCursors : public ::testing::Test {
protected:
    void SetUp() override {
        m_database = tav::openProductDatabase(tav::test::makeDatabase(m_folder, kFixture));
    }

    // Declared before the database: members are destroyed in reverse order, so the database goes
    // first and the folder with its file after it.
    QTemporaryDir m_folder;
    std::unique_ptr<tav::ProductDatabase> m_database;
};

TEST_F(RowCursors, GivesEachRowTypedInTheQuerysOrder) {
    const auto cursor = m_database->rows(str("SELECT k, v AS Value FROM Mixed ORDER BY k"));
    EXPECT_EQ(cursor->columns(), (QStringList{str("k"), str("Value")}));
    // The index is found without regard to letter case, so "VALUE" finds the alias Value at 1; an
    // unknown name gives -1 instead of an error.
    EXPECT_EQ(cursor->columnIndex(str("VALUE")), 1);
    EXPECT_EQ(cursor->columnIndex(str("missing")), -1);
    // Two values are equal when type and content agree, so whole numbers are spelled qint64. NULL
    // is the empty DbValue. The bytes are given with their length 2, since as a C string they
    // would end at the leading zero.
    const Rows expected{{qint64{1}, 2.5},
                        {qint64{2}, DbValue{}},
                        {qint64{3}, str("Grüße")},
                        {qint64{4}, QByteArray("\x00\xff", 2)},
                        {qint64{5}, qint64{42}}};
    EXPECT_EQ(readAll(*cursor), expected);
    EXPECT_FALSE(cursor->next()) << "a cursor at its end stays there";
    // Past the end the cell is empty; the 5 of the last row must not linger.
    EXPECT_EQ(cursor->value(0), DbValue{});
}

struct CursorCase {
    const char* name;
    const char* sql;
    // Bound in order, for named parameters too: {2, 4} fills :low with 2 and :high with 4, which
    // selects the keys 2, 3 and 4.
    QVariantList parameters;
};

void PrintTo(const CursorCase& cursorCase, std::ostream* out) {
    *out << cursorCase.name;
}

// No expected rows are listed, because the test takes them from query(). NoRows still checks
// something: the column names must agree even when no row follows.
const CursorCase kCursorCases[] = {
    {"PositionalParameter", "SELECT v FROM Mixed WHERE k > ? ORDER BY k DESC", {2}},
    {"NamedParameters", "SELECT k FROM Mixed WHERE k BETWEEN :low AND :high ORDER BY k", {2, 4}},
    {"DecimalCommaLiteral", "SELECT k FROM Mixed WHERE v = CAST('2,5' AS REAL)", {}},
    {"NoRows", "SELECT * FROM Mixed WHERE k > 100", {}},
};

// The parameter comes through WithParamInterface because RowCursors already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class RowCursorForms : public RowCursors, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(RowCursorForms, GivesTheRowsTheQueryGives) {
    const QString sql = str(GetParam().sql);
    const tav::QueryResult result = m_database->query(sql, GetParam().parameters);
    Rows expected;
    for (int row = 0; row < result.rowCount(); ++row) {
        expected.emplace_back();
        for (int column = 0; column < result.columnCount(); ++column)
            expected.back().push_back(result.cell(row, column));
    }
    const auto cursor = m_database->rows(sql, GetParam().parameters);
    EXPECT_EQ(cursor->columns(), result.columns());
    EXPECT_EQ(readAll(*cursor), expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, RowCursorForms, ::testing::ValuesIn(kCursorCases),
                         tav::test::CaseName());

// The table case with the same statement only compares cursor and query, and would pass if both
// found nothing. Here the row is fixed: k = 1 holds 2.5. SQLite's own CAST stops at the comma and
// gives 2, which matches no row.
TEST_F(RowCursors, DecimalCommaLiteralIsReadAsANumber) {
    EXPECT_EQ(readAll(*m_database->rows(str("SELECT k FROM Mixed WHERE v = CAST('2,5' AS REAL)"))),
              (Rows{{qint64{1}}}));
}

TEST_F(RowCursors, RefusesWhatTheQueryRefuses) {
    for (const char* sql : {"DELETE FROM Mixed", "PRAGMA user_version = 3",
                            "SELECT k FROM Mixed; DELETE FROM Mixed", "SELECT * FROM Nothing"}) {
        QString queryError;
        try {
            m_database->query(str(sql));
        } catch (const ProductDbError& error) {
            queryError = error.text();
        }
        // Without a refusal by query() there is no text to hold the cursor's error against, so the
        // test stops here.
        ASSERT_FALSE(queryError.isEmpty()) << sql;
        try {
            // Opening alone must throw; next() is never called.
            m_database->rows(str(sql));
            ADD_FAILURE() << "a cursor was opened on " << sql;
        } catch (const ProductDbError& error) {
            EXPECT_EQ(error.text(), queryError);
        }
    }
    // All five rows are still there, so neither DELETE took effect.
    EXPECT_EQ(readAll(*m_database->rows(str("SELECT count(*) FROM Mixed"))), (Rows{{qint64{5}}}));
}

// The engine fails while stepping: the error names the database and the engine's reason.
TEST_F(RowCursors, AStepThatFailsThrowsWithTheEnginesReason) {
    // For k = 1 the difference is -9223372036854775808, the smallest 64-bit integer. Its absolute
    // value does not fit, so abs() fails. Opening stands outside the try block, so an error thrown
    // there already fails the test.
    const auto cursor =
        m_database->rows(str("SELECT abs(-9223372036854775807 - k) FROM Mixed ORDER BY k"));
    try {
        readAll(*cursor);
        FAIL() << "the overflow was not reported";
    } catch (const ProductDbError& error) {
        EXPECT_EQ(error.text(), str("A query on the product database %1 failed: integer overflow")
                                    .arg(m_database->description()));
    }
}

TEST(RowCursor, AFileWrittenWhileReadIsRefusedAtTheEnd) {
    QTemporaryDir folder;
    const QString path = tav::test::makeDatabase(
        folder, str("CREATE TABLE Evaporator (MODEL TEXT, Chiller REAL);\n"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                    "INSERT INTO Evaporator SELECT printf('TAV1-%03d', i), 17.6 FROM n;\n"));
    const auto database = tav::openProductDatabase(path);
    const auto cursor = database->rows(str("SELECT MODEL FROM Evaporator"));
    // The cursor stands on the first of 400 rows when the file is changed.
    ASSERT_TRUE(cursor->next());
    tav::test::DatabaseWriter(path).exec(str("UPDATE Evaporator SET Chiller = 0"));
    try {
        // The loop may end only by an exception; at which step it comes is left open.
        while (cursor->next()) {
        }
        FAIL() << "the changed file was read to its end";
    } catch (const ProductDbError& error) {
        EXPECT_TRUE(error.text().contains(str("another program is writing it"))) << error.what();
    }
}

}  // namespace
