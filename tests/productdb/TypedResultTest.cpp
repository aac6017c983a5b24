// Query results hold each value typed and make its variant only when asked: the variant must be
// the very one the SQL module gives for the same cell (type, value, null or not), for every kind
// of value a product database holds and every kind of value bound to a statement; the column
// names are the ones the SQL module gives too.

#include "ProductDatabase.h"
#include "TestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tav::ProductDatabase;
using tav::QueryResult;

// Whole numbers, reals, texts (empty, non-Latin, with a quote), NULLs and bytes, also in
// computed columns and aliases.
const QString kFixture = QStringLiteral(
    "CREATE TABLE Kinds (MODEL TEXT, Chiller REAL, PC INTEGER, drain TEXT, raw BLOB, loose);\n"
    "INSERT INTO Kinds VALUES ('TAV1-045-1-44', 17.6, 4, '1\"', x'00ff10', 12);\n"
    "INSERT INTO Kinds VALUES ('', 0.1, 0, '', x'', 'text');\n"
    "INSERT INTO Kinds VALUES (NULL, NULL, NULL, NULL, NULL, NULL);\n"
    "INSERT INTO Kinds VALUES ('Kälte °C 温度', -1e300, 9223372036854775807, 'x', NULL, 2.5);\n"
    "INSERT INTO Kinds VALUES ('1,013', 5e-324, -9223372036854775808, '  7 ', x'41', '3');\n");

// Statements with the values bound to them: each kind of value a caller binds.
struct BoundStatement {
    QString sql;
    QVariantList parameters;
};

const std::vector<BoundStatement> kQueries{
    {QStringLiteral("SELECT * FROM Kinds"), {}},
    {QStringLiteral("SELECT MODEL, (Chiller * '0.993') as Capacity, PC as 'Fan Qty', "
                    "(PC * 1) as Twice, loose || '' as Joined, PC as \"Quoted\" FROM Kinds "
                    "ORDER BY Chiller"),
     {}},
    {QStringLiteral("SELECT MODEL, ? as Whole, ? as Real, ? as Text, ? as Missing, ? as Raw, "
                    "? as Yes FROM Kinds WHERE PC > ? OR MODEL = ? OR Chiller < ?"),
     {qlonglong(42), 2.5, QStringLiteral("Kälte"), QVariant(), QByteArray("\x01\x02", 2), true, 3,
      QStringLiteral("1,013"), 0.5}},
};

class TypedResult : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_path = tav::test::makeDatabase(m_folder, kFixture);
    }

    QTemporaryDir m_folder;
    QString m_path;
};

TEST_F(TypedResult, EveryValueIsTheVariantTheSqlModuleGives) {
    const auto database = tav::openProductDatabase(m_path);
    QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("typed-result-reference"));
    reference.setDatabaseName(m_path);
    ASSERT_TRUE(reference.open());
    for (const auto& [sql, parameters] : kQueries) {
        const QueryResult result = database->query(sql, parameters);
        QSqlQuery query(reference);
        ASSERT_TRUE(query.prepare(sql)) << sql.toStdString();
        for (const QVariant& parameter : parameters) query.addBindValue(parameter);
        ASSERT_TRUE(query.exec()) << sql.toStdString();
        ASSERT_EQ(result.columnCount(), query.record().count()) << sql.toStdString();
        for (int column = 0; column < result.columnCount(); ++column)
            EXPECT_EQ(result.columns()[column], query.record().fieldName(column));
        int row = 0;
        for (; query.next(); ++row) {
            ASSERT_LT(row, result.rowCount()) << sql.toStdString();
            for (int column = 0; column < query.record().count(); ++column) {
                const QVariant expected = query.value(column);
                const QVariant actual = result.value(row, column);
                const std::string where = sql.toStdString() + " row " + std::to_string(row) +
                                          " column " + std::to_string(column);
                EXPECT_EQ(actual.typeId(), expected.typeId()) << where;
                EXPECT_EQ(actual.isNull(), expected.isNull()) << where;
                EXPECT_EQ(actual, expected) << where;
                EXPECT_EQ(result.value(row, query.record().fieldName(column)), expected) << where;
            }
        }
        EXPECT_EQ(row, result.rowCount()) << sql.toStdString();
    }
    reference.close();
    reference = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("typed-result-reference"));
}

TEST(TypedResultRows, VariantsOfAFixtureComeBackAsTheEngineWouldGiveThem) {
    const QueryResult result(
        {QStringLiteral("MODEL"), QStringLiteral("PC"), QStringLiteral("Chiller"),
         QStringLiteral("drain")},
        std::vector<QVariantList>{{QStringLiteral("TAV1"), 4, 17.6, QVariant()},
                                  {QString(), qlonglong(7), 0.0, QByteArray("b")}});
    ASSERT_EQ(result.rowCount(), 2);
    EXPECT_EQ(result.value(0, 0), QVariant(QStringLiteral("TAV1")));
    EXPECT_EQ(result.value(0, 1).typeId(), QMetaType::LongLong);
    EXPECT_EQ(result.value(0, 1).toLongLong(), 4);
    EXPECT_EQ(result.value(0, 2), QVariant(17.6));
    // A missing value is a null text, as the SQL module gives a NULL.
    EXPECT_EQ(result.value(0, 3).typeId(), QMetaType::QString);
    EXPECT_TRUE(result.value(0, 3).isNull());
    // An empty text stays a text, as the fixture gave it.
    EXPECT_EQ(result.value(1, 0), QVariant(QString()));
    EXPECT_FALSE(result.value(1, 0).isNull());
    EXPECT_EQ(result.value(1, 3), QVariant(QByteArray("b")));
    // Beyond the rows or the columns there is nothing.
    EXPECT_FALSE(result.value(2, 0).isValid());
    EXPECT_FALSE(result.value(0, 4).isValid());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(result.cell(-1, 0)));
    EXPECT_EQ(result.row(1).size(), 4);
}

}  // namespace
