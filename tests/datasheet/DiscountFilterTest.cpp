// The discount box keeps digits, points, minus signs and the regional decimal separator, and the
// caret where the user typed.

#include "DiscountFilter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace tav::sheet {
namespace {

// The caret counts characters from the start of the text. Each character dropped before it moves
// it back by one, and one dropped behind it leaves it alone.
struct FilterCase {
    const char* name;
    const char* typed;
    int caret;
    const char* kept;
    int keptCaret;
    // Last and with a default, so a case that leaves it out runs with the English locale.
    bool german = false;
};

// GoogleTest finds this overload through the namespace of FilterCase and prints the name instead
// of raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscountFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DiscountFilter, KeepsOnlyNumberCharacters) {
    const FilterCase& c = GetParam();
    const FilteredText result = filterDiscount(QString::fromUtf8(c.typed), c.caret,
                                               c.german ? test::german() : test::english());
    EXPECT_EQ(result.text, QString::fromUtf8(c.kept));
    EXPECT_EQ(result.caret, c.keptCaret);
}

// In " 10 %" both blanks and the percent sign stand before caret 5, so three characters go and the
// caret lands on 2. In "12%x" both dropped characters stand behind caret 1, which stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, DiscountFilter,
    ::testing::Values(FilterCase{"CommaDropped", "12,5", 3, "125", 2},
                      FilterCase{"NegativeUnchanged", "-2.5", 4, "-2.5", 4},
                      FilterCase{"SeveralPointsStay", "1.2.3", 5, "1.2.3", 5},
                      FilterCase{"EmptyStaysEmpty", "", 0, "", 0},
                      FilterCase{"LettersDroppedBeforeTheCaret", "a1b2", 2, "12", 1},
                      FilterCase{"DroppedAfterTheCaretKeepIt", "12%x", 1, "12", 1},
                      FilterCase{"PercentAndBlank", " 10 %", 5, "10", 2},
                      FilterCase{"GermanKeepsTheDecimalComma", "12,5", 3, "12,5", 3, true},
                      FilterCase{"GermanKeepsThePointForTheReadingToJudge", "1.250,5 %", 9,
                                 "1.250,5", 7, true},
                      FilterCase{"GermanDropsTheExponentLetter", "1e308", 5, "1308", 4, true}),
    tav::test::CaseName());

}  // namespace
}  // namespace tav::sheet
