// The sheet queries: the fixed column choices and the bound values.

#include "EvaporatorTerms.h"
#include "ProductDatabase.h"
#include "SheetFixture.h"
#include "SheetQueries.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav::sheet {
namespace {

using tav::test::str;

// Currency counts in ten-thousandths, so raw 9930 is the factor 0.993. The flag set to true is the
// air defrost, which makes the query take its price from LISTPRICE.
SingleUnitSheetInput unitInput(const char* evaporating) {
    return {str(evaporating), Currency::fromRaw(9930), str("Blue Coated Fin"), true,
            str("50 Hz"),     str("TAV3-035-1-13"),    str("1Ph-230V-50Hz")};
}

class SheetQueriesOnFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // Each test gets its own database file in its own folder, so no test sees the changes of
        // another.
        m_database = openProductDatabase(test::makeDatabase(m_folder, test::sheetFixtureSql()));
    }

    // Must stay declared before m_database: members are destroyed in reverse order, so the
    // database goes before the folder with its file is removed.
    QTemporaryDir m_folder;
    std::unique_ptr<ProductDatabase> m_database;
};

// TAV3-035-1-13 is rated 13 / 20 / 30 in the three bands; the query multiplies by 0.993.
struct BandCase {
    const char* name;
    const char* evaporating;
    // Only compared with nullptr. Which column was really read shows in the capacity, since 13, 20
    // and 30 differ.
    const char* column;  // nullptr: no query
    double capacity;
    bool drain;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

class SingleUnitBand : public SheetQueriesOnFixture,
                       public ::testing::WithParamInterface<BandCase> {};

TEST_P(SingleUnitBand, ChoosesTheCapacityColumn) {
    const BandCase& c = GetParam();
    const std::optional<BoundQuery> query =
        singleUnitEvaporatorQuery(unitInput(c.evaporating), test::english());
    // Both sides must agree: a temperature outside the bands, or a text that is not a number, has
    // to give no query at all.
    ASSERT_EQ(query.has_value(), c.column != nullptr);
    if (!query)
        return;
    EXPECT_FALSE(query->sql.contains(str("TAV3")));  // the model is bound, not spliced
    const QueryResult result = m_database->query(query->sql, query->parameters);
    ASSERT_EQ(result.rowCount(), 1);
    EXPECT_DOUBLE_EQ(result.value(0, str("Capacity")).toDouble(), c.capacity);
    // columnIndex is negative for a column the result lacks. The drain column is selected in the
    // Freezer and Chiller bands but not for AirCon.
    EXPECT_EQ(result.columnIndex(str("drain")) >= 0, c.drain);
    if (c.drain) {
        EXPECT_EQ(result.value(0, str("drain")).toString(), str("3/4\""));
    }
}

// The limits are tried closely: -40 still gives a query and -40.1 does not, -13 still reads
// Freezer, and 11 has a query while 11.5 has none.
INSTANTIATE_TEST_SUITE_P(Bands, SingleUnitBand,
                         ::testing::Values(BandCase{"Freezer", "-40", "Freezer", 13 * 0.993, true},
                                           BandCase{"FreezerTop", "-13", "Freezer", 13 * 0.993,
                                                    true},
                                           BandCase{"Chiller", "-5.0", "Chiller", 20 * 0.993, true},
                                           BandCase{"AirCon", "11", "AirCon", 30 * 0.993, false},
                                           BandCase{"TooCold", "-40.1", nullptr, 0, false},
                                           BandCase{"TooWarm", "11.5", nullptr, 0, false},
                                           BandCase{"NotANumber", "abc", nullptr, 0, false}),
                         tav::test::CaseName());

TEST_F(SheetQueriesOnFixture, SingleUnitRowCarriesCapacityAndFinPrice) {
    // Taking the value without a check relies on -5.0 lying inside the Chiller band, as the cases
    // above show.
    const BoundQuery query = *singleUnitEvaporatorQuery(unitInput("-5.0"), test::english());
    const QueryResult result = m_database->query(query.sql, query.parameters);
    ASSERT_EQ(result.rowCount(), 1);
    EXPECT_DOUBLE_EQ(result.value(0, str("Capacity")).toDouble(), 20 * 0.993);
    // Blue Coated Fin multiplies the list price of 1000 by 1.03.
    EXPECT_DOUBLE_EQ(result.value(0, str("price")).toDouble(), 1000 * 1.03);
    EXPECT_EQ(result.value(0, str("FinCode")).toString(), str("A"));
    EXPECT_EQ(result.value(0, str("fanmin")).toDouble(), 1350);
}

// Without air defrost the price comes from LISTPRICEHEATER, 1200 for this row, and Copper Fin
// doubles it to 2400.
TEST_F(SheetQueriesOnFixture, SingleUnitPriceColumnFollowsTheDefrost) {
    SingleUnitSheetInput input = unitInput("-5.0");
    input.airDefrost = false;
    input.fin = str("Copper Fin");
    const BoundQuery query = *singleUnitEvaporatorQuery(input, test::english());
    EXPECT_TRUE(query.sql.endsWith(str("ORDER BY LISTPRICEHEATER")));
    const QueryResult result = m_database->query(query.sql, query.parameters);
    ASSERT_EQ(result.rowCount(), 1);
    EXPECT_DOUBLE_EQ(result.value(0, str("price")).toDouble(), 1200 * 2);
}

TEST_F(SheetQueriesOnFixture, GridRowMatchesModelAndSupply) {
    const BoundQuery fifty =
        gridRowEvaporatorQuery(str("50 Hz"), str("TAV3-035-1-13"), str("1Ph-230V-50Hz"));
    // The model has a row for each frequency; fana 0.72 marks the 50 Hz row, as the other holds
    // 0.86.
    EXPECT_EQ(m_database->query(fifty.sql, fifty.parameters).value(0, str("fana")).toDouble(),
              0.72);
    // No 60 Hz motor: no row.
    const BoundQuery noMotor =
        gridRowEvaporatorQuery(str("60 Hz"), str("TAV2-040-2-36"), str("3Ph-400V-50Hz"));
    // Model and supply both match a stored row, so it is the 60 Hz choice that leaves the result
    // empty.
    EXPECT_TRUE(m_database->query(noMotor.sql, noMotor.parameters).isEmpty());
    // Spliced into the SQL, the quotes would end the text and add a condition that is true for any
    // row. Bound as a value, the whole string is just a model name that matches nothing.
    const BoundQuery hostile = gridRowEvaporatorQuery(str("50 Hz"), str("x' OR '1'='1"), str("%"));
    EXPECT_TRUE(m_database->query(hostile.sql, hostile.parameters).isEmpty());
}

TEST_F(SheetQueriesOnFixture, CondenserMatchesModelAndFanCurrent) {
    const BoundQuery query = condenserQuery(str("TRI-8064-3"), str("3Ph-400V-50Hz"));
    const QueryResult result = m_database->query(query.sql, query.parameters);
    ASSERT_EQ(result.rowCount(), 1);
    EXPECT_EQ(result.value(0, str("inlet")).toString(), str("42 mm"));
    // The model exists, so the empty result shows that the supply text is compared as well.
    const BoundQuery other = condenserQuery(str("TRI-8064-3"), str("3Ph-460V-60Hz"));
    EXPECT_TRUE(m_database->query(other.sql, other.parameters).isEmpty());
}

TEST(FinPriceFactor, ExactTextsOnly) {
    using evaporator::finPriceFactor;
    EXPECT_EQ(finPriceFactor(str("Aluminium Fin")), Currency::fromInt(1));
    EXPECT_EQ(finPriceFactor(str("Blue Coated Fin")), Currency::fromRaw(10300));
    EXPECT_EQ(finPriceFactor(str("Copper Fin")), Currency::fromInt(2));
    // The comparison is exact in case and spelling. An unknown text gives a default Currency and
    // not the factor 1, so it cannot pass for plain aluminium.
    EXPECT_EQ(finPriceFactor(str("copper fin")), Currency());
    EXPECT_EQ(finPriceFactor(str("Aluminum Fin")), Currency());
}

}  // namespace
}  // namespace tav::sheet
