/*
 * Pins the graphics defaults at the exact memory sizes where they change, and the render size for
 * each quality level.
 */
#include "game/core/menu/graphics_options.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(GraphicsOptions, DefaultsFollowTheDevicesMemory)
{
    for (const auto& [memoryMb, level] : {std::pair{2099, 1}, {2100, 2}, {4199, 2}, {4200, 3}, {128000, 3}})
        EXPECT_EQ(DefaultQuality(memoryMb), level) << memoryMb;
    EXPECT_FALSE(HasShadowsByDefault(62999));
    EXPECT_TRUE(HasShadowsByDefault(63000));
}

TEST(GraphicsOptions, ResolutionIsAShareOfTheCappedNativeSize)
{
    EXPECT_EQ(ResolutionFor(0, {2400, 1080}), Vec2(384, 216));
    EXPECT_EQ(ResolutionFor(1, {2400, 1080}), Vec2(1200, 540));
    // 3200 by 1440 is first cut to 1920 by 1080, then halved.
    EXPECT_EQ(ResolutionFor(1, {3200, 1440}), Vec2(960, 540));
    // Three quarters of 1366 is 1024.5, which comes out as 1024.
    EXPECT_EQ(ResolutionFor(2, {1366, 768}), Vec2(1024, 576));
    EXPECT_EQ(ResolutionFor(-1, {3200, 1440}), Vec2(1920, 1080));
}

} // namespace
} // namespace vex
