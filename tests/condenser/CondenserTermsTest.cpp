// The words of the condenser table: fin materials with their price columns, and the fan-speed
// column of a frequency.

#include "CondenserInputs.h"
#include "CondenserTerms.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tav::condenser {
namespace {

using test::str;

// Ties the name of a fin material to what depends on it: the capacity factor, the price expression
// for the query and the suffix.
struct FinCase {
    const char* name;
    const char* fin;
    float capacityFactor;
    // Goes into a select list; "PRICE*0 as PRICE" keeps the column heading while every price
    // becomes 0.
    const char* priceTerm;
    bool pricedAtZero;
    const char* suffix;
};

void PrintTo(const FinCase& c, std::ostream* os) {
    *os << c.name;
}

class CondenserFins : public ::testing::TestWithParam<FinCase> {};

TEST_P(CondenserFins, NameGivesItsFactorPriceAndSuffix) {
    const FinCase& c = GetParam();
    const FinMaterial* material = finMaterial(str(c.fin));
    // An unknown name gives a null pointer, so the test must stop here before the material is
    // read.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->capacityFactor, c.capacityFactor);
    EXPECT_EQ(priceTerm(*material), str(c.priceTerm));
    EXPECT_EQ(material->pricedAtZero, c.pricedAtZero);
    EXPECT_EQ(finSuffix(str(c.fin)), str(c.suffix));
}

// Copper shows 0 under the heading PRICE.
INSTANTIATE_TEST_SUITE_P(
    Condenser, CondenserFins,
    ::testing::Values(FinCase{"Aluminum", "Aluminum Fin", 1.00f, "PRICE", false, ""},
                      FinCase{"BlueCoated", "Blue Coated Fin", 0.99f, "PRICEBF", false, "-BF"},
                      FinCase{"Copper", "Copper Fin", 1.02f, "PRICE*0 as PRICE", true, "-CF"}),
    [](const ::testing::TestParamInfo<FinCase>& info) { return std::string(info.param.name); });

TEST(CondenserFins, OtherTextsNameNoFinAndTheListStartsWithTheStandardFin) {
    EXPECT_EQ(finMaterial(str("Aluminium Fin")), nullptr);
    EXPECT_EQ(finMaterial(str("copper fin")), nullptr);
    // An unknown fin has the same empty suffix as the aluminium one, so the suffix cannot tell the
    // two apart.
    EXPECT_EQ(finSuffix(str("Aluminium Fin")), QString());
    EXPECT_EQ(finMaterials(),
              QStringList({str("Aluminum Fin"), str("Blue Coated Fin"), str("Copper Fin")}));
    EXPECT_EQ(inputDefaults().fin, kStandardFin.name.toString());
    // Compares addresses: the lookup returns the shared constant itself, not a copy.
    EXPECT_EQ(finMaterial(str("Aluminum Fin")), &kStandardFin);
}

// An empty frequency counts as 60 Hz, matching the power supply query's fallback.
TEST(CondenserFanSpeedColumn, FiftyHertzReadsFanSpeedEveryOtherTextTheSixtyHertzColumn) {
    EXPECT_EQ(fanSpeedColumn(frequencyOf(str("50 Hz"))), str("fan_speed"));
    EXPECT_EQ(fanSpeedColumn(frequencyOf(str("60 Hz"))), str("Fan_Speed60Hz"));
    EXPECT_EQ(fanSpeedColumn(frequencyOf(QString())), str("Fan_Speed60Hz"));
}

}  // namespace
}  // namespace tav::condenser
