#pragma once

#include "engine/math/math.h"

#include <limits>

namespace vex {

/// An axis-aligned box. It starts empty and grows by Include.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }

    bool Overlaps(const Bounds& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    void Include(Vec3 point) { Include({point, point}); }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once `m` has moved it.
    Bounds Transformed(const Mat4& m) const
    {
        if (IsEmpty())
            return {};
        // In plain floats, because this runs for every mesh in every frame and glm's abs is not inlined.
        const Vec3 size = Size();
        const auto span = [&](int axis) {
            return std::abs(m[0][axis]) * size.x + std::abs(m[1][axis]) * size.y + std::abs(m[2][axis]) * size.z;
        };
        return Around(TransformPoint(m, Center()), {span(0), span(1), span(2)});
    }
};

} // namespace vex
