#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"

namespace vex {

/// A colour as it is stored in vertices and images: one byte a channel.
struct Pixel {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Pixel() = default;
    constexpr Pixel(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Pixel&) const = default;

    static constexpr uint8_t ToByte(float channel)
    {
        // Never negative, so adding a half rounds to the nearest; std::lround would do the same but is not constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

} // namespace vex
