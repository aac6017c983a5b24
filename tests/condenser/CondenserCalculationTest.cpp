/*
 * Feeds six input texts and a mode number to the condenser calculation and checks the factor, the
 * capacity window, the next screen and the messages that come back. The worked examples fix the
 * numbers to their last digit in two number formats, and the hand-over cases fix which screen
 * follows. The remaining tests cover keys that are not in the tables, capacities that cannot be
 * read and the dip in the ambient table. Each test collects messages in a log of its own, so a
 * zero factor can be matched with the message that explains it.
 */
#include "CondenserCalculation.h"
#include "NumberText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using tav::condenser::CondenserInput;
using tav::condenser::HandOver;

namespace {

// The fields are filled by position: altitude, TD, ambient, refrigerant, fin material, capacity.
// The only factor here that is not 1 is the 1.013 for 35 degrees, so a test that changes one field
// sees that field's effect almost undisturbed.
CondenserInput defaults() {
    return {QStringLiteral("0"),     QStringLiteral("10"),           QStringLiteral("35"),
            QStringLiteral("R404A"), QStringLiteral("Aluminum Fin"), QStringLiteral("70")};
}

const QString kTdError = QStringLiteral("TD must be between 6 - 16");

// The two rated examples: the factor and the window as the user's number to text shows them.
struct WorkedExample {
    const char* name;
    CondenserInput input;
    // Selects the locale that both reads the capacity text and writes the results, so "55,5"
    // belongs with "1,14996394561698".
    bool german;
    const char* heatResult;
    // The window runs from 0.9 to 1.3 times the capacity: 70 gives 63 to 91, and 55.5 gives 49.95
    // to 72.15.
    const char* heatMax;
    const char* heatMin;
};

std::ostream& operator<<(std::ostream& out, const WorkedExample& e) {
    return out << e.name;
}

class CondenserWorkedExample : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(CondenserWorkedExample, GivesFactorAndWindowToTheLastDigit) {
    const WorkedExample& e = GetParam();
    const QLocale locale = e.german ? tav::test::german() : tav::test::english();
    // Neither calculate nor numberToText is given a locale in this test, so the scoped one has to
    // be in place before the first of those calls.
    const tav::test::ScopedLocale scoped(locale);
    tav::MessageLog log;
    const auto result = tav::condenser::calculate(e.input, 0, log);
    // The trailing digits come from single-precision factors widened to double: 1.013f prints as
    // 1.01300001144409, not as 1.013.
    EXPECT_EQ(tav::numberToText(result.heatResult), QString::fromUtf8(e.heatResult));
    EXPECT_EQ(tav::numberToText(result.heatMax), QString::fromUtf8(e.heatMax));
    EXPECT_EQ(tav::numberToText(result.heatMin), QString::fromUtf8(e.heatMin));
    EXPECT_TRUE(result.capacityRead);
    EXPECT_EQ(result.handOver, HandOver::SelectionList);
    EXPECT_TRUE(log.texts().isEmpty());
}

// The capacity is a parameter because the same number is written 55.5 or 55,5 depending on the
// locale of the case.
CondenserInput secondExample(const char* capacity) {
    return {QStringLiteral("100"),   QStringLiteral("12"),         QStringLiteral("40"),
            QStringLiteral("R134a"), QStringLiteral("Copper Fin"), QString::fromUtf8(capacity)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CondenserWorkedExample,
    ::testing::Values(WorkedExample{"defaults", defaults(), false, "1.01300001144409", "91", "63"},
                      WorkedExample{"defaults_de", defaults(), true, "1,01300001144409", "91",
                                    "63"},
                      WorkedExample{"copper_r134a", secondExample("55.5"), false,
                                    "1.14996394561698", "72.15", "49.95"},
                      WorkedExample{"copper_r134a_de", secondExample("55,5"), true,
                                    "1,14996394561698", "72,15", "49,95"},
                      // a duty whose last digit shows the order of the multiplications
                      WorkedExample{"blue_r407c",
                                    {QStringLiteral("50"), QStringLiteral("11"),
                                     QStringLiteral("35"), QStringLiteral("R407C"),
                                     QStringLiteral("Blue Coated Fin"), QStringLiteral("100")},
                                    false,
                                    "0.854439194583293",
                                    "130",
                                    "90"}),
    tav::test::CaseName());

// The factors c1 to c4 are compared with float literals and the fin factor with a double literal,
// so changing the type of either would break an exact comparison.
TEST(CondenserCalculation, KeepsEachFactorAndTheFinRoundedToFourDecimals) {
    CondenserInput input = secondExample("55.5");
    input.finMaterial = QStringLiteral("Blue Coated Fin");
    tav::MessageLog log;
    const auto result = tav::condenser::calculate(input, 0, log, tav::test::english());
    EXPECT_EQ(result.c1, 0.990f);
    EXPECT_EQ(result.c2, 1.210f);
    EXPECT_EQ(result.c3, 1.023f);
    EXPECT_EQ(result.c4, 0.920f);
    EXPECT_EQ(result.fin, 0.99);  // not the single-precision 0.99 widened
}

// Which screen comes next, and which messages come on the way.
struct HandOverCase {
    const char* name;
    const char* td;
    const char* capacity;
    // 0 is the normal mode, which leads to the selection list; 1 is the single-unit mode, which
    // leads to the data sheet.
    int modeltest;
    HandOver expected;
    QStringList messages;
    // One missing key is enough to make the product of the factors zero.
    bool zeroFactor;
};

std::ostream& operator<<(std::ostream& out, const HandOverCase& c) {
    return out << c.name;
}

class CondenserHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(CondenserHandOver, FollowsModeFactorAndCapacity) {
    const HandOverCase& c = GetParam();
    CondenserInput input = defaults();
    input.td = QString::fromUtf8(c.td);
    input.capacity = QString::fromUtf8(c.capacity);
    tav::MessageLog log;
    // The locale is passed in here, so these cases do not depend on the default locale.
    const auto result = tav::condenser::calculate(input, c.modeltest, log, tav::test::english());
    EXPECT_EQ(result.handOver, c.expected);
    EXPECT_EQ(log.texts(), c.messages);
    EXPECT_EQ(result.heatResult == 0.0, c.zeroFactor);
}

// Taken from the calculation itself, so this file does not fix the wording; Form3Test spells the
// text out.
const QString kCapacityError = tav::condenser::capacityNotANumberMessage();

// A zero factor blocks the selection list but not the data sheet: TD 5 stays in mode 0 and goes on
// in mode 1. An unreadable capacity blocks both. The accepted TD range includes 16, while 17 and 5
// fall outside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CondenserHandOver,
    ::testing::Values(
        HandOverCase{"td10_list", "10", "70", 0, HandOver::SelectionList, {}, false},
        HandOverCase{"td16_list", "16", "70", 0, HandOver::SelectionList, {}, false},
        HandOverCase{"td17_stays", "17", "70", 0, HandOver::None, {kTdError}, true},
        HandOverCase{"td5_stays", "5", "70", 0, HandOver::None, {kTdError}, true},
        HandOverCase{"single_td10_sheet", "10", "70", 1, HandOver::DataSheet, {}, false},
        HandOverCase{"single_td5_sheet", "5", "70", 1, HandOver::DataSheet, {kTdError}, true},
        HandOverCase{
            "capacity_text_stays", "10", "seventy", 0, HandOver::None, {kCapacityError}, false},
        HandOverCase{
            "single_capacity_text_stays", "10", "", 1, HandOver::None, {kCapacityError}, false},
        HandOverCase{"td5_and_capacity_text",
                     "5",
                     "7o",
                     0,
                     HandOver::None,
                     {kTdError, kCapacityError},
                     true}),
    tav::test::CaseName());

// Five of the six texts are missing from their tables and only the capacity is valid. A failed
// lookup does not end the calculation, so five messages arrive in the order altitude, TD, ambient,
// refrigerant, fin.
TEST(CondenserCalculation, ShowsEveryMissingKeyInLookupOrder) {
    const CondenserInput input{QStringLiteral("7"),         QStringLiteral("5"),
                               QStringLiteral("24"),        QStringLiteral("R12"),
                               QStringLiteral("Steel Fin"), QStringLiteral("70")};
    tav::MessageLog log;
    const auto result = tav::condenser::calculate(input, 0, log, tav::test::english());
    EXPECT_EQ(log.texts(), (QStringList{QStringLiteral("error"), kTdError, QStringLiteral("error"),
                                        QStringLiteral("error"),
                                        QStringLiteral("Error: Please Select FinType")}));
    EXPECT_EQ(result.heatResult, 0.0);
    EXPECT_EQ(result.handOver, HandOver::None);
}

TEST(CondenserCalculation, UnreadableCapacityLeavesNoWindow) {
    CondenserInput input = defaults();
    input.capacity = QStringLiteral("70 kW");
    tav::MessageLog log;
    const auto result = tav::condenser::calculate(input, 0, log, tav::test::english());
    // The flag is what tells a caller that this run gave no window; the factor does not depend on
    // the capacity and is still complete.
    EXPECT_FALSE(result.capacityRead);
    EXPECT_EQ(tav::numberToText(result.heatResult, tav::test::english()),
              QStringLiteral("1.01300001144409"));
}

TEST(CondenserCalculation, CapacityIsReadInTheRegionalFormat) {
    CondenserInput input = defaults();
    // In German the point groups thousands and the comma marks decimals, so this reads as 1234.5.
    input.capacity = QStringLiteral("1.234,5");
    tav::MessageLog log;
    const auto german = tav::condenser::calculate(input, 0, log, tav::test::german());
    EXPECT_TRUE(german.capacityRead);
    EXPECT_EQ(german.heatMin, 1234.5 * 0.9);
    // In English the comma groups thousands and needs three digits after it, so the text is
    // refused rather than read as 555.
    input.capacity = QStringLiteral("55,5");
    const auto english = tav::condenser::calculate(input, 0, log, tav::test::english());
    EXPECT_FALSE(english.capacityRead);
}

// Holds the one step where a higher ambient lowers the factor: 0.988 at 25 against 0.987 at 26.
TEST(CondenserCalculation, AmbientTwentySixGivesLessThanTwentyFive) {
    CondenserInput input = defaults();
    tav::MessageLog log;
    input.ambient = QStringLiteral("25");
    const double at25 = tav::condenser::calculate(input, 0, log, tav::test::english()).heatResult;
    input.ambient = QStringLiteral("26");
    const double at26 = tav::condenser::calculate(input, 0, log, tav::test::english()).heatResult;
    EXPECT_LT(at26, at25);
    // Without this check a missing key for 26 would pass too, since its factor 0 is also below the
    // one for 25.
    EXPECT_GT(at26, 0.0);
}

}  // namespace
