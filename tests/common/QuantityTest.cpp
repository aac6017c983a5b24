/*
 * Checks which numbers count as a quantity, from a table of limits and odd values, and how the
 * rule is worded for two regional formats.
 */
#include "Quantity.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using tav::test::str;

struct QuantityCase {
    const char* name;
    // A double, so that a case can hold a fraction, NaN or a value beyond int.
    double number;
    bool isQuantity;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const QuantityCase& c, std::ostream* out) {
    *out << c.name;
}

class QuantityRule : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(QuantityRule, TakesWholeNumbersFromOneTo99999) {
    EXPECT_EQ(tav::isQuantity(GetParam().number), GetParam().isQuantity);
}

// 99998.999 lies within the range and fails only for its fraction; NaN compares false with both
// limits.
INSTANTIATE_TEST_SUITE_P(
    Numbers, QuantityRule,
    ::testing::Values(QuantityCase{"One", 1, true}, QuantityCase{"Largest", 99999, true},
                      QuantityCase{"Zero", 0, false}, QuantityCase{"Negative", -1, false},
                      QuantityCase{"OneAboveTheLargest", 100000, false},
                      QuantityCase{"LargestInt", std::numeric_limits<int>::max(), false},
                      QuantityCase{"BeyondInt", 1e10, false}, QuantityCase{"Fraction", 1.5, false},
                      QuantityCase{"JustBelowTheLargest", 99998.999, false},
                      QuantityCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), false}),
    tav::test::CaseName());

TEST(QuantityRule, IsSaidWithTheLargestQuantityInTheRegionalFormat) {
    EXPECT_EQ(tav::quantityRule(tav::test::english()), str("a whole number from 1 to 99,999"));
    EXPECT_EQ(tav::quantityRule(tav::test::german()), str("a whole number from 1 to 99.999"));
}

}  // namespace
