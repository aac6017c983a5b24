/*
 * Compares the SQL text and bound values of two evaporator queries exactly, letter case included,
 * without running them against a database. The fan supply test runs once for each SupplyCase.
 */
#include "SingleUnitQueries.h"

#include <gtest/gtest.h>

namespace {

TEST(SingleUnitQueries, ModelListHasNoParameters) {
    const tav::BoundQuery q = tav::evaporator::modelListQuery();
    EXPECT_EQ(q.sql,
              QStringLiteral(
                  "Select DISTINCT MODEL From Evaporator Where not MODEL = '' ORDER BY Model"));
    EXPECT_TRUE(q.parameters.isEmpty());
}

struct SupplyCase {
    const char* power;
    const char* pattern;
};

class FanSupplyQuery : public ::testing::TestWithParam<SupplyCase> {};

// The model and the frequency pattern are bound; a quote in a model name stays data.
TEST_P(FanSupplyQuery, BindsTheModelAndTheFrequencyPattern) {
    const QString model = QStringLiteral("UC-1' OR '1'='1");
    const tav::BoundQuery q =
        tav::evaporator::fanSupplyQuery(model, QString::fromUtf8(GetParam().power));
    EXPECT_EQ(
        q.sql,
        QStringLiteral(
            "Select DISTINCT FanCurrent From Evaporator where model = ? and Fancurrent LIKE ?"));
    EXPECT_EQ(q.parameters, (QVariantList{model, QString::fromUtf8(GetParam().pattern)}));
}

// The supply text picks the pattern: "50 Hz" gives "%50%Hz" and "60 Hz" gives "%60%Hz". The
// spelling "50Hz", without the space, is expected to give the 60 pattern as well.
INSTANTIATE_TEST_SUITE_P(Cases, FanSupplyQuery,
                         ::testing::Values(SupplyCase{"50 Hz", "%50%Hz"},
                                           SupplyCase{"60 Hz", "%60%Hz"},
                                           SupplyCase{"50Hz", "%60%Hz"}));

}  // namespace
