/*
 * Turns a 64-bit state into random numbers, and those into points, directions and rotations.
 * Bits() is the one step that advances the state and the other draws go through it, so the order
 * and number of calls decide what later calls return. Noise() keeps no state: it seeds a fresh
 * generator for each grid corner.
 */
#include "engine/math/random.h"

namespace vex {

std::uint32_t Rng::Bits()
{
    // SplitMix64: neighbouring seeds give unrelated runs.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Rng::Value()
{
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

int Rng::Int(int low, int end)
{
    if (end <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - low);
    // Scales 32 bits to the span: with low 3 and end 7, a draw of 0x80000000 gives 3 + 2 = 5.
    return static_cast<int>(low + static_cast<std::int64_t>((Bits() * span) >> 32));
}

Vec2 Rng::InCircle()
{
    const float angle = Range(0.0f, 2.0f * kPi);
    // The root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Rng::OnSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Rng::InSphere()
{
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Quat Rng::Rotation()
{
    const Quat aim = LookRotation(OnSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

Rng& Random()
{
    static Rng source;
    return source;
}

float Noise(float x, float y)
{
    const Vec2 cell = glm::floor(Vec2(x, y));
    const auto corner = [&](int right, int up) {
        // Unsigned values keep the sign of a negative row from spilling into the column's half of
        // the seed.
        const auto column = static_cast<std::uint32_t>(static_cast<int>(cell.x) + right);
        const auto row = static_cast<std::uint32_t>(static_cast<int>(cell.y) + up);
        return Rng(std::uint64_t{column} << 32 | row).Value();
    };
    const float across = SmoothStep(x - cell.x);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(y - cell.y));
}

} // namespace vex
