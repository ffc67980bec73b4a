#pragma once

#include "engine/math/math.h"

#include <initializer_list>
#include <vector>

namespace vex {

/// A cubic curve through keys in rising order of time. It holds its end values beyond its ends.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f; ///< Value per unit of time, arriving.
        float outTangent = 0.0f;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Straight lines between (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);

    /// A rounded line through (time, value) points.
    static Curve Smooth(std::initializer_list<Vec2> points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    std::vector<Key> keys;
};

} // namespace vex
