/*
 * A plain RGBA value with conversions from hex and HSV and a few per-channel operations, each
 * returning a new colour. Only some results are clamped: Shaded stays within 0 to 1, while
 * multiplication and WithAlpha keep whatever comes out.
 */
#pragma once

#include "engine/math/math.h"

#include <cstdint>

namespace vex {

/// Channels run from 0 to 1, as they appear on screen. White by default.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f)
    {
        // For 0xFF8000 the shift by 8 leaves 0x80, so green is 128 / 255, about 0.5.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Hue, saturation and value, each from 0 to 1.
    static Color Hsv(float hue, float saturation, float value)
    {
        const auto channel = [&](float offset) {
            // Each channel is the same flat-topped wave over six hue steps, shifted by its offset.
            // At hue 0 red gives |0 - 3| - 1 = 2, clamped to 1, while green and blue give 0. Hues
            // beyond 0 to 1 wrap round, and zero saturation yields a grey of the given value.
            return value * Lerp(1.0f, Clamp01(std::abs(Repeat(hue * 6.0f + offset, 6.0f) - 3.0f) - 1.0f), saturation);
        };
        return {channel(0.0f), channel(4.0f), channel(2.0f)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Darker below 1, brighter above; alpha is kept.
    constexpr Color Shaded(float factor) const
    {
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }

    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t)
{
    // Alpha blends separately from the rest, so halfway from kWhite to kClear is mid grey at half
    // alpha, not white.
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace vex
