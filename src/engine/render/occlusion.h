#pragma once

#include "engine/math/bounds.h"

#include <array>
#include <span>
#include <vector>

namespace vex {

/// A large upright triangle that is worth hiding things behind.
using Occluder = std::array<Vec3, 3>;

/// A coarse picture of the walls drawn so far, kept on the CPU. In a street nearly all of a city lies behind the
/// nearest houses, and this finds out before its triangles are paid for.
class OcclusionMap {
public:
    /// Forgets all walls. The view must have perspective.
    void Reset(const Mat4& viewWorldToClip);
    void Add(std::span<const Occluder> occluders, const Mat4& toWorld);
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 96;

    /// Cell coordinates, and 1 / depth.
    static Vec3 ToMap(Vec4 clip);
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 worldToClip;
    std::vector<float> nearness; ///< 1 / depth for each cell; 0 where there is no wall.
};

} // namespace vex
