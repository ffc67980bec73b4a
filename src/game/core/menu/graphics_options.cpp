/*
 * Turns a device's memory and screen size into starting graphics settings and a view size, and
 * keeps no state between calls.
 */
#include "game/core/menu/graphics_options.h"

namespace vex {
namespace {

constexpr int kMemoryForMedium = 2100;
constexpr int kMemoryForHigh = 4200;
constexpr int kMemoryForShadows = 63000;

constexpr Vec2 kSmallestView{384, 216};
constexpr Vec2 kLargestView{1920, 1080};

} // namespace

int DefaultQuality(int memoryMb)
{
    if (memoryMb < kMemoryForMedium)
        return 1;
    return memoryMb < kMemoryForHigh ? 2 : 3;
}

bool HasShadowsByDefault(int memoryMb)
{
    return memoryMb >= kMemoryForShadows;
}

Vec2 ResolutionFor(int option, Vec2 native)
{
    // The cap goes by height alone: a 2560x1440 screen counts as 1920x1080, and option 1 then
    // halves that to 960x540.
    const Vec2 full = native.y > kLargestView.y ? kLargestView : native;
    switch (option) {
    case 0: return kSmallestView;
    case 1: return glm::floor(full * 0.5f);
    case 2: return glm::floor(full * 0.75f);
    default: return full;
    }
}

} // namespace vex
