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
        const Vec3 size = Size();
        return Around(TransformPoint(m, Center()),
                      glm::abs(Vec3(m[0])) * size.x + glm::abs(Vec3(m[1])) * size.y + glm::abs(Vec3(m[2])) * size.z);
    }
};

} // namespace vex
