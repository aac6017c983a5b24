// The words of the unit-cooler table: fin materials, defrost names, the fan-speed column of a
// frequency and the air throw.

#include "EvaporatorInputs.h"
#include "EvaporatorTerms.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tav::evaporator {
namespace {

using test::str;

// A raw Currency counts ten-thousandths, so 10300 is a price factor of 1.03. When known is false
// the capacity factor is not compared.
struct FinCase {
    const char* name;
    const char* fin;
    bool known;
    float capacityFactor;
    qint64 priceFactorRaw;
    const char* suffix;
};

void PrintTo(const FinCase& c, std::ostream* os) {
    *os << c.name;
}

class FinMaterials : public ::testing::TestWithParam<FinCase> {};

// An unknown name gives a null material, a price factor of zero and an empty suffix, so a caller
// has to test the pointer before reading the capacity factor.
TEST_P(FinMaterials, NameGivesItsFactorsAndSuffix) {
    const FinCase& c = GetParam();
    const FinMaterial* material = finMaterial(str(c.fin));
    ASSERT_EQ(material != nullptr, c.known);
    if (material) {
        // Compared without tolerance, so the case holds a float like the material: 0.99f and the
        // double 0.99 differ.
        EXPECT_EQ(material->capacityFactor, c.capacityFactor);
    }
    EXPECT_EQ(finPriceFactor(str(c.fin)), Currency::fromRaw(c.priceFactorRaw));
    EXPECT_EQ(finSuffix(str(c.fin)), str(c.suffix));
}

// The spelling of the condenser's standard fin and another case name no unit-cooler fin.
INSTANTIATE_TEST_SUITE_P(
    Evaporator, FinMaterials,
    ::testing::Values(FinCase{"Aluminium", "Aluminium Fin", true, 1.0f, 10000, ""},
                      FinCase{"BlueCoated", "Blue Coated Fin", true, 0.99f, 10300, "-BF"},
                      FinCase{"Copper", "Copper Fin", true, 1.02f, 20000, "-CF"},
                      FinCase{"CondenserSpelling", "Aluminum Fin", false, 0, 0, ""},
                      FinCase{"OtherCase", "copper fin", false, 0, 0, ""},
                      FinCase{"Empty", "", false, 0, 0, ""}),
    [](const ::testing::TestParamInfo<FinCase>& info) { return std::string(info.param.name); });

TEST(FinMaterials, TheInputListAndDefaultComeFromTheFinMaterials) {
    // The order is part of the check, and the default is the first entry.
    EXPECT_EQ(finMaterials(),
              QStringList({str("Aluminium Fin"), str("Blue Coated Fin"), str("Copper Fin")}));
    EXPECT_EQ(inputDefaults().fin, str("Aluminium Fin"));
}

// The loop runs over the option table itself, so a new option is checked both ways, name from
// method and method from name; the joined text has to be extended by hand.
TEST(DefrostNames, EachMethodHasOneCommandLineNameThatReadsBack) {
    EXPECT_EQ(defrostNames(), str("air, electric, hotgas"));
    for (const DefrostOption& option : kDefrostOptions) {
        const QString name = defrostName(option.defrost);
        EXPECT_EQ(name, QLatin1String(option.commandLineName));
        EXPECT_EQ(defrostNamed(name), option.defrost) << option.commandLineName;
    }
    // Names match exactly: a capital letter or a space gives no method instead of a near guess.
    EXPECT_EQ(defrostNamed(str("Air")), std::nullopt);
    EXPECT_EQ(defrostNamed(str("hot gas")), std::nullopt);
    EXPECT_EQ(defrostNamed(QString()), std::nullopt);
}

TEST(FanSpeedColumn, FiftyHertzReadsFanminEveryOtherTextTheSixtyHertzColumn) {
    EXPECT_EQ(fanSpeedColumn(frequencyOf(str("50 Hz"))), str("fanmin"));
    EXPECT_EQ(fanSpeedColumn(frequencyOf(str("60 Hz"))), str("FanMin60Hz"));
    // A typed text is no 50 Hz supply.
    EXPECT_EQ(fanSpeedColumn(frequencyOf(str("50Hz"))), str("FanMin60Hz"));
    // As an SQL LIKE pattern, where % stands for any run of characters, this takes "3Ph-400V-50Hz"
    // and leaves "3Ph-460V-60Hz" out.
    EXPECT_EQ(fanCurrentPattern(Frequency::Hz50), str("%50%Hz"));
    EXPECT_EQ(fanCurrentPattern(Frequency::Hz60), str("%60%Hz"));
}

TEST(AirThrow, TableValueTimesTheFactorAndNoneWithoutAValue) {
    // Raw 8000 is 0.8, and 12.5 x 0.8 = 10. A missing table value stays missing, while a zero
    // factor gives a real throw of 0.
    EXPECT_DOUBLE_EQ(airThrow(12.5, Currency::fromRaw(8000)), 10.0);
    EXPECT_EQ(airThrow(std::optional<double>(), Currency::fromInt(1)), std::nullopt);
    EXPECT_EQ(airThrow(std::optional<double>(7.0), Currency()), 0.0);
}

}  // namespace
}  // namespace tav::evaporator
