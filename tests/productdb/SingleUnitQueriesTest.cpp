// The single-unit model and supply queries of both input screens, run on a fixture database.

#include "ProductDatabase.h"
#include "SingleUnitQueries.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace tav {
namespace {

// Both tables hold a model without a name, one model with several supplies at both frequencies
// and models inserted out of name order. A model name with a quote shows that the name is data.
const QString kFixture = QStringLiteral(
    "CREATE TABLE Evaporator (MODEL TEXT NOT NULL, FanCurrent TEXT);\n"
    "INSERT INTO Evaporator VALUES ('TIZ1-056', '3Ph-400V-50Hz');\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045', '3Ph-400V-50Hz');\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045', '1Ph-230V-50Hz');\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045', '1Ph-230V-50Hz');\n"
    "INSERT INTO Evaporator VALUES ('TAV1-045', '3Ph-460V-60Hz');\n"
    "INSERT INTO Evaporator VALUES ('', '1Ph-230V-50Hz');\n"
    "INSERT INTO Evaporator VALUES ('O''NEIL-1', '3Ph-400V-50Hz');\n"
    "CREATE TABLE Condenser (Model TEXT NOT NULL, FanCurrent TEXT);\n"
    "INSERT INTO Condenser VALUES ('TRO-714-3', '3Ph-460V-60Hz');\n"
    "INSERT INTO Condenser VALUES ('TRA-632-3', '3Ph-400V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('TRO-714-3', '3Ph-400V-50Hz');\n"
    "INSERT INTO Condenser VALUES ('', '3Ph-400V-50Hz');\n");

struct TableCase {
    UnitTable table;
    const char* name;
    QStringList models;
    const char* model;  // a model with supplies at both frequencies
    QStringList supplies50;
    QStringList supplies60;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

const TableCase kTables[] = {
    {UnitTable::Evaporator,
     "Evaporator",
     {QStringLiteral("O'NEIL-1"), QStringLiteral("TAV1-045"), QStringLiteral("TIZ1-056")},
     "TAV1-045",
     {QStringLiteral("1Ph-230V-50Hz"), QStringLiteral("3Ph-400V-50Hz")},
     {QStringLiteral("3Ph-460V-60Hz")}},
    {UnitTable::Condenser,
     "Condenser",
     {QStringLiteral("TRA-632-3"), QStringLiteral("TRO-714-3")},
     "TRO-714-3",
     {QStringLiteral("3Ph-400V-50Hz")},
     {QStringLiteral("3Ph-460V-60Hz")}},
};

class SingleUnitQueries : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        database = openProductDatabase(test::makeDatabase(folder, kFixture));
    }

    QStringList run(const BoundQuery& query) const {
        const QueryResult result = database->query(query.sql, query.parameters);
        QStringList values;
        for (int row = 0; row < result.rowCount(); ++row)
            values.append(result.value(row, 0).toString());
        return values;
    }

    QTemporaryDir folder;
    std::unique_ptr<ProductDatabase> database;
};

TEST_P(SingleUnitQueries, ModelListHoldsEveryNamedModelOnceInNameOrder) {
    EXPECT_EQ(run(modelListQuery(GetParam().table)), GetParam().models);
}

// The lookup of one model agrees with the list: a row for each listed model, in its letter case;
// none for anything the list does not hold, a LIKE pattern included.
TEST_P(SingleUnitQueries, ModelLookupFindsExactlyTheListedModels) {
    const UnitTable table = GetParam().table;
    for (const QString& model : GetParam().models)
        EXPECT_EQ(run(modelLookupQuery(table, model)), QStringList{model}) << model.toStdString();
    const QString listed = QString::fromLatin1(GetParam().model);
    const QString stem = listed.chopped(1);
    for (const QString& other :
         QStringList{QString(), listed.toLower(), stem, listed + u' ', stem + u'%', stem + u'_',
                     QStringLiteral("x' OR '1'='1")})
        EXPECT_TRUE(run(modelLookupQuery(table, other)).isEmpty()) << other.toStdString();
}

TEST_P(SingleUnitQueries, SuppliesOfTheModelAtTheChosenFrequencyOnce) {
    const QString model = QString::fromLatin1(GetParam().model);
    QStringList at50 = run(supplyQuery(GetParam().table, model, QStringLiteral("50 Hz")));
    at50.sort();
    EXPECT_EQ(at50, GetParam().supplies50);
    EXPECT_EQ(run(supplyQuery(GetParam().table, model, QStringLiteral("60 Hz"))),
              GetParam().supplies60);
}

// Only "50 Hz" selects 50 Hz supplies; any other power text reads as 60 Hz.
TEST_P(SingleUnitQueries, AnyOtherPowerTextListsTheSixtyHertzSupplies) {
    const QString model = QString::fromLatin1(GetParam().model);
    for (const QString& power : {QStringLiteral("50Hz"), QString(), QStringLiteral("60 Hz")})
        EXPECT_EQ(run(supplyQuery(GetParam().table, model, power)), GetParam().supplies60)
            << power.toStdString();
}

TEST_P(SingleUnitQueries, AModelNameIsDataNotQueryText) {
    EXPECT_TRUE(
        run(supplyQuery(GetParam().table, QStringLiteral("x' OR '1'='1"), QStringLiteral("50 Hz")))
            .isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tables, SingleUnitQueries, ::testing::ValuesIn(kTables),
                         tav::test::CaseName());

TEST(SingleUnitQueriesOfTheEvaporator, AQuotedModelNameFindsItsSupplies) {
    QTemporaryDir folder;
    const auto database = openProductDatabase(test::makeDatabase(folder, kFixture));
    const BoundQuery query =
        supplyQuery(UnitTable::Evaporator, QStringLiteral("O'NEIL-1"), QStringLiteral("50 Hz"));
    EXPECT_EQ(database->query(query.sql, query.parameters).rowCount(), 1);
}

}  // namespace
}  // namespace tav
