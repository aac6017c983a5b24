// The discount box keeps digits, points and minus signs, and the caret where the user typed.

#include "DiscountFilter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace tav::sheet {
namespace {

struct FilterCase {
    const char* name;
    const char* typed;
    int caret;
    const char* kept;
    int keptCaret;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscountFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DiscountFilter, KeepsOnlyNumberCharacters) {
    const FilterCase& c = GetParam();
    const FilteredText result = filterDiscount(QString::fromUtf8(c.typed), c.caret);
    EXPECT_EQ(result.text, QString::fromUtf8(c.kept));
    EXPECT_EQ(result.caret, c.keptCaret);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DiscountFilter,
    ::testing::Values(FilterCase{"CommaDropped", "12,5", 3, "125", 2},
                      FilterCase{"NegativeUnchanged", "-2.5", 4, "-2.5", 4},
                      FilterCase{"SeveralPointsStay", "1.2.3", 5, "1.2.3", 5},
                      FilterCase{"EmptyStaysEmpty", "", 0, "", 0},
                      FilterCase{"LettersDroppedBeforeTheCaret", "a1b2", 2, "12", 1},
                      FilterCase{"DroppedAfterTheCaretKeepIt", "12%x", 1, "12", 1},
                      FilterCase{"PercentAndBlank", " 10 %", 5, "10", 2}),
    tav::test::CaseName());

}  // namespace
}  // namespace tav::sheet
