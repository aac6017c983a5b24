/*
 * Pins down Currency as a qint64 count of ten-thousandths: how doubles and products are rounded
 * into it, when it throws OverflowError, and how it negates and converts back. Ties go to the even
 * ten-thousandth, and the rounding checks compare raw(), so that no second conversion can hide a
 * difference. toInt16 is held to the same ties-to-even rule and the same error.
 */
#include "Currency.h"
#include "Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

using tav::Currency;

namespace {

struct FromDoubleCase {
    double value;
    qint64 raw;
};

// At the stream's default of six digits, 922337203685477.5 would show as 9.22337e+14.
void PrintTo(const FromDoubleCase& c, std::ostream* out) {
    *out << std::setprecision(16) << c.value << " gives raw " << c.raw;
}

class CurrencyFromDouble : public ::testing::TestWithParam<FromDoubleCase> {};

TEST_P(CurrencyFromDouble, RoundsToNearestTenThousandthTiesToEven) {
    EXPECT_EQ(Currency::fromDouble(GetParam().value).raw(), GetParam().raw);
}

// 0.33335 is stored below the tie 3333.5 and gives 3333, although the even neighbour is 3334;
// 0.12345 is stored above 1234.5 and gives 1235, although 1234 is even. Only an exact tie such as
// 312.5 goes to the even side, here 312.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyFromDouble,
    ::testing::Values(FromDoubleCase{0.0, 0}, FromDoubleCase{1.0, 10000},
                      FromDoubleCase{0.993, 9930}, FromDoubleCase{-8.4, -84000},
                      // exact binary ties: 1/32 and 3/32 are 312.5 and 937.5 ten-thousandths
                      FromDoubleCase{0.03125, 312}, FromDoubleCase{0.09375, 938},
                      FromDoubleCase{-0.03125, -312}, FromDoubleCase{12.34567, 123457},
                      FromDoubleCase{20.0 * 1.2, 240000}, FromDoubleCase{20.0 * 0.85, 170000},
                      FromDoubleCase{-5.1 - 3.3, -84000},
                      // stored a little above or below a tie: the true value
                      // decides, even where value * 10000 rounds onto the tie
                      FromDoubleCase{0.12345, 1235}, FromDoubleCase{-0.12345, -1235},
                      FromDoubleCase{0.33335, 3333}, FromDoubleCase{0.00005, 1},
                      FromDoubleCase{922337203685477.5, 9223372036854775000}),
    tav::test::PrintedName());

TEST(Currency, ProductIsExactProductRoundedTiesToEven) {
    // 0.81 x 0.993 = 0.80433 -> 0.8043
    EXPECT_EQ((Currency::fromDouble(0.81) * Currency::fromDouble(0.993)).raw(), 8043);
    // 0.0001 x 0.5 = 0.00005 -> tie -> 0 (even); 0.0003 x 0.5 = 0.00015 -> 0.0002
    EXPECT_EQ((Currency::fromRaw(1) * Currency::fromDouble(0.5)).raw(), 0);
    // Half of 3 is 1.5 ten-thousandths, a tie between 1 and 2 that goes to the even 2; the
    // negative product mirrors it.
    EXPECT_EQ((Currency::fromRaw(3) * Currency::fromDouble(0.5)).raw(), 2);
    EXPECT_EQ((Currency::fromRaw(-3) * Currency::fromDouble(0.5)).raw(), -2);
    EXPECT_EQ((Currency::fromRaw(-5) * Currency::fromDouble(0.5)).raw(),
              -2);                                                           // -0.00025 -> -0.0002
    EXPECT_EQ((Currency::fromRaw(7) * Currency::fromDouble(0.5)).raw(), 4);  // 0.00035 -> 0.0004
}

TEST(Currency, OverflowIsReported) {
    // 1e15 would need a raw value of 1e19, past the qint64 limit of about 9.22e18.
    EXPECT_THROW(Currency::fromDouble(1e15), tav::OverflowError);
    EXPECT_THROW(Currency::fromDouble(std::nan("")), tav::OverflowError);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()), tav::OverflowError);
    // the nearest doubles beyond the largest Currency, 922,337,203,685,477.5807
    EXPECT_THROW(Currency::fromDouble(922337203685477.625), tav::OverflowError);
    EXPECT_THROW(Currency::fromDouble(-922337203685477.625), tav::OverflowError);
    // Raw 9e18 still fits, but doubling it by product or by sum gives 1.8e19, which must throw and
    // not wrap round.
    const Currency big = Currency::fromDouble(9e14);
    EXPECT_THROW(big * Currency::fromInt(2), tav::OverflowError);
    EXPECT_THROW(big + big, tav::OverflowError);
}

// Tables of constants negate at compile time.
static_assert((-Currency::fromRaw(49000)).raw() == -49000);

// qint64 reaches one step further below zero than above, so its lowest value has no positive
// counterpart. Its neighbour, min + 1, already negates to max and back.
TEST(Currency, NegationReportsOverflowOnlyAtTheLowestValue) {
    const Currency lowest = Currency::fromRaw(std::numeric_limits<qint64>::min());
    const Currency highest = Currency::fromRaw(std::numeric_limits<qint64>::max());
    EXPECT_THROW(-lowest, tav::OverflowError);
    EXPECT_EQ((-highest).raw(), std::numeric_limits<qint64>::min() + 1);
    EXPECT_EQ((-Currency::fromRaw(std::numeric_limits<qint64>::min() + 1)).raw(),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ((-Currency::fromDouble(0.8043)).raw(), -8043);
    EXPECT_EQ((-Currency()).raw(), 0);
}

TEST(Currency, ConvertsToDoubleWithoutLoss) {
    EXPECT_DOUBLE_EQ(Currency::fromRaw(8043).toDouble(), 0.8043);
    // An exact comparison: raw 10130 has to give the very double that 1.013 names, while
    // EXPECT_DOUBLE_EQ above allows a few units in the last place.
    EXPECT_EQ(Currency::fromDouble(1.013).toDouble(), 1.013);
}

struct Int16Case {
    double value;
    qint16 expected;
};

void PrintTo(const Int16Case& c, std::ostream* out) {
    *out << c.value << " gives " << c.expected;
}

class Int16Conversion : public ::testing::TestWithParam<Int16Case> {};

TEST_P(Int16Conversion, RoundsHalvesToEven) {
    EXPECT_EQ(tav::toInt16(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Int16Conversion,
                         ::testing::Values(Int16Case{0.5, 0}, Int16Case{1.5, 2}, Int16Case{2.5, 2},
                                           Int16Case{-2.5, -2}, Int16Case{44.6, 45},
                                           Int16Case{-0.4, 0}, Int16Case{32767.4, 32767},
                                           Int16Case{-32768, -32768}),
                         tav::test::PrintedName());

TEST(Int16Conversion, OutOfRangeOverflows) {
    // 32767.5 is a tie whose even neighbour, 32768, does not fit qint16, whereas 32767.4 rounds
    // down and fits.
    EXPECT_THROW(tav::toInt16(32767.5), tav::OverflowError);
    EXPECT_THROW(tav::toInt16(-32769), tav::OverflowError);
}

}  // namespace
