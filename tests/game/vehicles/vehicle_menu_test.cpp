/*
 * Checks how the vehicle menu writes scores as text.
 */
#include "game/vehicles/debug/vehicle_menu.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(VehicleMenu, ScoresAreWholeAndGroupedInThrees)
{
    // Rounding comes before grouping: 999.6 becomes 1000 and so gains a comma, while 999.4 does
    // not. A minus sign is not counted as a digit.
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "0"},          {999.4f, "999"},           {999.6f, "1,000"},
        {12345.0f, "12,345"}, {1234567.0f, "1,234,567"}, {-4200.0f, "-4,200"},
    };
    for (const auto& [score, text] : cases)
        EXPECT_EQ(VehicleMenu::GroupDigits(score), text) << score;
}

} // namespace
} // namespace vex
