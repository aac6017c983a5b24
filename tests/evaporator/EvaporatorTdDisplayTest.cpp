/*
 * Checks the text functions behind the TD box and the drain tray advice directly, with no screen
 * built. The calls take texts and a locale and return the text to show, or for the advice a yes or
 * no. The display is made in two steps, a signed difference and then its magnitude, and the tests
 * cover the combined result, the single steps and the first display at load. What the box showed
 * before is passed in as an argument, so the cases do not depend on their order.
 */
#include "EvaporatorTdDisplay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using tav::evaporator::TemperatureBox;
using tav::test::english;
using tav::test::german;

namespace {

using tav::test::str;

// The edited box matters as well as the texts: with "-5.0" and "-" after "8", an edit of the air
// inlet gives "N/A", while an edit of the evaporating box keeps "8".
struct DisplayCase {
    TemperatureBox edited;
    const char* evaporating;
    const char* airInlet;
    const char* previous;
    bool german;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DisplayCase; without it a failing case is printed as raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << (c.edited == TemperatureBox::Evaporating ? "evaporating" : "air inlet") << " edited, \""
         << c.evaporating << "\" and \"" << c.airInlet << "\" after \"" << c.previous << '"'
         << (c.german ? " de" : " en");
}

class TdDisplayChange : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(TdDisplayChange, ShowsTheMagnitudeOrNotAvailable) {
    const DisplayCase& c = GetParam();
    const QString shown =
        tav::evaporator::tdDisplayAfterChange(c.edited, str(c.evaporating), str(c.airInlet),
                                              str(c.previous), c.german ? german() : english());
    EXPECT_EQ(shown, str(c.expected));
}

constexpr TemperatureBox kEvp = TemperatureBox::Evaporating;
constexpr TemperatureBox kAir = TemperatureBox::AirInlet;

// The difference is evaporating minus air inlet with the sign dropped: -5.0 - 3.0 = -8 gives "8",
// without decimals. 5.1 and 3.3 have no exact binary form, so that case holds the text to "8.4"
// with no stray digits.
INSTANTIATE_TEST_SUITE_P(Differences, TdDisplayChange,
                         ::testing::Values(DisplayCase{kEvp, "-5.0", "3.0", "TD", false, "8"},
                                           DisplayCase{kEvp, "-10.5", "-2", "N/A", false, "8.5"},
                                           DisplayCase{kAir, "5", "2", "8", false, "3"},
                                           DisplayCase{kEvp, "-5.1", "3.3", "8", false, "8.4"},
                                           DisplayCase{kAir, "3", "3", "8", false, "0"},
                                           DisplayCase{kAir, "-5.0", "-30", "8", false, "25"},
                                           DisplayCase{kEvp, "-10,5", "-2", "N/A", true, "8,5"},
                                           DisplayCase{kAir, "-5,1", "3,3", "8", true, "8,4"}),
                         tav::test::PrintedName());

// "-" alone or an empty box in the edited box, or an empty other box, shows "N/A"; a "-" in the
// other box is only unreadable and keeps the display.
INSTANTIATE_TEST_SUITE_P(Incomplete, TdDisplayChange,
                         ::testing::Values(DisplayCase{kEvp, "-", "3.0", "8", false, "N/A"},
                                           DisplayCase{kAir, "-5.0", "-", "8", false, "N/A"},
                                           DisplayCase{kEvp, "", "3.0", "8", false, "N/A"},
                                           DisplayCase{kAir, "-5.0", "", "8", false, "N/A"},
                                           DisplayCase{kEvp, "-5.0", "", "8", false, "N/A"},
                                           DisplayCase{kEvp, "-5.0", "-", "8", false, "8"}),
                         tav::test::PrintedName());

// A text that cannot be read keeps the previous display, which is still shown as a magnitude.
INSTANTIATE_TEST_SUITE_P(Unreadable, TdDisplayChange,
                         ::testing::Values(DisplayCase{kEvp, "abc", "3.0", "8", false, "8"},
                                           DisplayCase{kEvp, "abc", "3.0", "N/A", false, "N/A"},
                                           DisplayCase{kEvp, "abc", "3.0", "-3", false, "3"},
                                           DisplayCase{kAir, "-5.0", "3.0.", "TD", false, "TD"},
                                           DisplayCase{kEvp, "-5.0", "3,0", "8", true, "8"}),
                         tav::test::PrintedName());

// The screen shows the drain tray advice between the two steps of a change.
TEST(TdDisplaySteps, TheDifferenceComesBeforeItsMagnitude) {
    // Both texts can be read, so the previous "8" plays no part: -40 - (-30) = -10, still with its
    // sign.
    EXPECT_EQ(
        tav::evaporator::tdDifferenceDisplay(kAir, str("-40"), str("-30"), str("8"), english()),
        str("-10"));
    EXPECT_EQ(tav::evaporator::tdMagnitudeDisplay(str("-10"), english()), str("10"));
    EXPECT_EQ(tav::evaporator::tdMagnitudeDisplay(str("-8,4"), german()), str("8,4"));
    // Texts without a minus sign, words included, pass through unchanged.
    for (const char* stays : {"0", "8", "N/A", "TD"})
        EXPECT_EQ(tav::evaporator::tdMagnitudeDisplay(str(stays), english()), str(stays));
}

TEST(TdDisplayAtLoad, ShowsTheMagnitudeOfTheDefaults) {
    EXPECT_EQ(tav::evaporator::tdDisplayAtLoad(str("-5.0"), str("3.0"), str("TD"), english()),
              str("8"));
    EXPECT_EQ(tav::evaporator::tdDisplayAtLoad(str("-5,0"), str("3,0"), str("TD"), german()),
              str("8"));
    EXPECT_EQ(tav::evaporator::tdDisplayAtLoad(str("5.5"), str("3.0"), str("TD"), english()),
              str("2.5"));
    // A point is no decimal sign in the German format, so "-5.0" cannot be read there and the text
    // passed as previous, "TD", stays.
    EXPECT_EQ(tav::evaporator::tdDisplayAtLoad(str("-5.0"), str("3.0"), str("TD"), german()),
              str("TD"));
}

struct AdviceCase {
    const char* airInlet;
    bool german;
    bool advised;
};

void PrintTo(const AdviceCase& c, std::ostream* out) {
    *out << "air inlet \"" << c.airInlet << '"' << (c.german ? " de" : " en");
}

class DrainTrayAdvice : public ::testing::TestWithParam<AdviceCase> {};

// The limit itself counts: -25 is advised, -24.9 is not, and a text that gives no number brings no
// advice.
TEST_P(DrainTrayAdvice, AtMinus25AndBelow) {
    EXPECT_EQ(tav::evaporator::drainTrayAdvised(str(GetParam().airInlet),
                                                GetParam().german ? german() : english()),
              GetParam().advised)
        << GetParam().airInlet;
}

// "-" and "-3" are texts a user passes through on the way to "-30", so they must stay quiet; the
// comma cases repeat the limit in the German format.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrainTrayAdvice,
    ::testing::Values(AdviceCase{"-25", false, true}, AdviceCase{"-24.9", false, false},
                      AdviceCase{"-30", false, true}, AdviceCase{"-3", false, false},
                      AdviceCase{"-", false, false}, AdviceCase{"", false, false},
                      AdviceCase{"abc", false, false}, AdviceCase{"-25,0", true, true},
                      AdviceCase{"-24,9", true, false}),
    tav::test::PrintedName());

}  // namespace
