#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <iterator>

namespace vex {

/// A seeded source of random numbers that gives the same run on every platform. Gameplay uses `Random()`.
/// Content that must look the same in every run, and effects that must not disturb gameplay, keep their own.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Bits();

    /// In [0, 1).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// From `low` up to but not including `end`; `low` when that is no range.
    int Int(int low, int end);
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 OnSphere();
    Quat Rotation();

    /// `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items)
    {
        return items[Int(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint64_t state;
};

/// The game's one random source, seeded at launch.
Rng& Random();

/// Smooth noise from 0 to 1 with about one bump per unit.
float Noise(float x, float y);

} // namespace vex
