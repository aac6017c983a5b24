/*
 * Checks bandOf just inside and just outside the limits of the bands, and the column name
 * bandColumn gives for each band. An upper limit belongs to the band below it: -13 is still
 * Freezer and -12.99 is Chiller, 0 is Chiller and 0.01 is AirCon. Beyond the outer limits, at
 * -40.1 and 11.01, there is no band.
 */
#include "Band.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using tav::Band;

namespace {

struct BandCase {
    double temperature;
    Band band;
};

void PrintTo(const BandCase& c, std::ostream* out) {
    // Indexed by the enumerator's value, so the order of the names has to follow the values of
    // Band.
    const char* const names[] = {"no band", "Freezer", "Chiller", "AirCon"};
    *out << c.temperature << " in " << names[static_cast<int>(c.band)];
}

class BandLimits : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandLimits, BelongToTheStatedBands) {
    EXPECT_EQ(tav::bandOf(GetParam().temperature), GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, BandLimits,
                         ::testing::Values(BandCase{-40.1, Band::None},
                                           BandCase{-40, Band::Freezer},
                                           BandCase{-13, Band::Freezer},
                                           BandCase{-12.99, Band::Chiller},
                                           BandCase{-12.9, Band::Chiller},
                                           BandCase{0, Band::Chiller}, BandCase{0.01, Band::AirCon},
                                           BandCase{11, Band::AirCon}, BandCase{11.01, Band::None}),
                         tav::test::PrintedName());

TEST(Band, ColumnIsTheBandsNameAndEmptyOutsideTheBands) {
    EXPECT_EQ(tav::bandColumn(Band::Freezer), QStringLiteral("Freezer"));
    EXPECT_EQ(tav::bandColumn(Band::Chiller), QStringLiteral("Chiller"));
    EXPECT_EQ(tav::bandColumn(Band::AirCon), QStringLiteral("AirCon"));
    EXPECT_TRUE(tav::bandColumn(Band::None).isEmpty());
}

}  // namespace
