#include "Band.h"

#include <gtest/gtest.h>

using tav::Band;

TEST(Band, LimitsBelongToTheStatedBands) {
    const std::pair<double, Band> cases[] = {
        {-40.1, Band::None},    {-40, Band::Freezer}, {-13, Band::Freezer},
        {-12.9, Band::Chiller}, {0, Band::Chiller},   {0.01, Band::AirCon},
        {11, Band::AirCon},     {11.01, Band::None},  {-12.99, Band::Chiller},
    };
    for (const auto& [t, band] : cases) EXPECT_EQ(tav::bandOf(t), band) << t;
    EXPECT_EQ(tav::bandColumn(Band::Freezer), QStringLiteral("Freezer"));
    EXPECT_EQ(tav::bandColumn(Band::AirCon), QStringLiteral("AirCon"));
    EXPECT_TRUE(tav::bandColumn(Band::None).isEmpty());
}
