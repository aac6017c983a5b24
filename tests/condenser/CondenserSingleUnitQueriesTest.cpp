/*
 * Checks the SQL text and the bound values of the two queries behind the single-unit mode, without
 * running them against a database.
 */
#include "CondenserSingleUnitQueries.h"

#include <gtest/gtest.h>

namespace {

TEST(CondenserSingleUnitQueries, ModelListNamesEveryModelInOrder) {
    const tav::BoundQuery query = tav::condenser::modelListQuery();
    // The condition drops rows with a blank model, so the list has no empty entry.
    EXPECT_EQ(
        query.sql,
        QStringLiteral("Select DISTINCT MODEL From condenser Where not MODEL = '' ORDER BY Model"));
    EXPECT_TRUE(query.parameters.isEmpty());
}

struct SupplyCase {
    const char* power;
    const char* pattern;
};

class CondenserPowerSupplyQuery : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(CondenserPowerSupplyQuery, BindsTheModelAndTheFrequencyPattern) {
    // The quote and the OR clause would change the statement if the model were pasted into it.
    const QString model = QStringLiteral("TX' OR '1'='1");
    const tav::BoundQuery query =
        tav::condenser::powerSupplyQuery(model, QString::fromLatin1(GetParam().power));
    EXPECT_EQ(
        query.sql,
        QStringLiteral(
            "Select DISTINCT FanCurrent From condenser where model = ? and Fancurrent LIKE ?"));
    // The values must follow the order of the question marks: model first, then pattern.
    EXPECT_EQ(query.parameters, (QVariantList{model, QString::fromLatin1(GetParam().pattern)}));
}

// Only the exact text "50 Hz" selects the 50 pattern.
INSTANTIATE_TEST_SUITE_P(Cases, CondenserPowerSupplyQuery,
                         ::testing::Values(SupplyCase{"50 Hz", "%50%Hz"},
                                           SupplyCase{"60 Hz", "%60%Hz"},
                                           SupplyCase{"50Hz", "%60%Hz"}, SupplyCase{"", "%60%Hz"}));

}  // namespace
