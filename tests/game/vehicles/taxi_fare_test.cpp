/*
 * Checks taxi fares and time limits against a table of distances. From 683 to 684 the fare rises
 * from 80 to 82 while the time falls from 40 to 32 seconds.
 */
#include "game/vehicles/taxi/taxi_fx.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vex {
namespace {

TEST(TaxiFares, GrowWithTheDistanceAndGiveTimeToMatch)
{
    // The first entry spells out its tuple so that the type of the whole list can be deduced.
    for (const auto& [distance, fare, seconds] : {std::tuple{500.0f, 60, 30},
                                                  {1000.0f, 120, 48},
                                                  {100.0f, 12, 18},
                                                  {683.0f, 80, 40},
                                                  {684.0f, 82, 32},
                                                  {10.0f, 0, 18}}) {
        EXPECT_EQ(TaxiFx::FareFor(distance), fare) << distance;
        EXPECT_EQ(TaxiFx::SecondsFor(distance), seconds) << distance;
    }
}

} // namespace
} // namespace vex
