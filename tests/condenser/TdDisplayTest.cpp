/*
 * Runs refreshTd over a table of cases and checks the whole state it returns. Each case supplies a
 * previous TdDisplay, the two temperature texts and a locale, then compares Amb, C and TxtTD of
 * the result. The previous state matters because a text that cannot be used, or a difference that
 * does not fit, leaves part of it standing. The condensing and ambient texts follow different
 * reading rules, so the cases cover them separately.
 */
#include "TdDisplay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using tav::condenser::TdDisplay;

namespace {

struct TdCase {
    const char* name;
    TdDisplay previous;
    const char* ambient;
    const char* condensing;
    // Picks the German or the English locale for reading the texts: "45,5" is 45.5 in German and
    // rounds to 46, the even neighbour.
    bool german;
    qint16 amb;
    qint16 c;
    const char* td;
};

std::ostream& operator<<(std::ostream& out, const TdCase& c) {
    return out << c.name;
}

class CondenserTdDisplay : public ::testing::TestWithParam<TdCase> {};

TEST_P(CondenserTdDisplay, ShowsCondensingMinusAmbient) {
    const TdCase& c = GetParam();
    const QLocale locale = c.german ? tav::test::german() : tav::test::english();
    const TdDisplay next = tav::condenser::refreshTd(c.previous, QString::fromUtf8(c.ambient),
                                                     QString::fromUtf8(c.condensing), locale);
    EXPECT_EQ(next.Amb, c.amb);
    EXPECT_EQ(next.C, c.c);
    EXPECT_EQ(next.TxtTD, QString::fromUtf8(c.td));
}

const TdDisplay kFresh{};
// The text agrees with the numbers, 45 - 35 = 10. In the last case the difference is 32767 + 32768
// = 65535, so both numbers change while "10" stays, which shows that the text was kept and not
// worked out again.
const TdDisplay kShown{35, 45, QStringLiteral("10")};

INSTANTIATE_TEST_SUITE_P(
    Cases, CondenserTdDisplay,
    ::testing::Values(
        TdCase{"defaults", kFresh, "35", "45", false, 35, 45, "10"},
        TdCase{"td5", kShown, "35", "40", false, 35, 40, "5"},
        TdCase{"negative", kShown, "35", "30", false, 35, 30, "-5"},
        TdCase{"zero", kShown, "35", "35", false, 35, 35, "0"},
        TdCase{"blanks_around", kShown, "35", " 41 ", false, 35, 41, "6"},
        // a decimal condensing temperature is rounded, halves to even
        TdCase{"half_up_to_even", kShown, "35", "45.5", false, 35, 46, "11"},
        TdCase{"half_down_to_even", kShown, "35", "44.5", false, 35, 44, "9"},
        TdCase{"decimal_rounds", kShown, "35", "40.6", false, 35, 41, "6"},
        TdCase{"comma_decimal", kShown, "35", "45,5", true, 35, 46, "11"},
        TdCase{"dot_is_no_decimal_de", kShown, "35", "40.6", true, 35, 45, "10"},
        // an unreadable condensing temperature keeps C; the text is still refreshed from it
        TdCase{"empty_keeps_c", kShown, "35", "", false, 35, 45, "10"},
        TdCase{"text_keeps_c", kShown, "35", "4x", false, 35, 45, "10"},
        TdCase{"kept_c_new_ambient", kShown, "40", "", false, 40, 45, "5"},
        TdCase{"beyond_int16_keeps_c", kShown, "35", "40000", false, 35, 45, "10"},
        // the ambient temperature is read leniently
        TdCase{"ambient_leading_number", kShown, "30 C", "45", false, 30, 45, "15"},
        TdCase{"ambient_no_number", kShown, "", "45", false, 0, 45, "45"},
        TdCase{"ambient_beyond_int16_kept", kShown, "99999", "45", false, 35, 45, "10"},
        // a difference beyond the 16-bit range leaves the text as it was
        TdCase{"difference_beyond_int16", kShown, "-32768", "32767", false, -32768, 32767, "10"}),
    tav::test::CaseName());

}  // namespace
