#pragma once

#include <array>
#include <cstdint>

#include "engine/math/bounds.h"
#include "engine/math/math.h"

namespace vex {

/// What a camera, or the sun, sees.
struct Lens {
    float fieldOfView = 60.0f; ///< Degrees, bottom to top.
    float orthoHeight = 0.0f;  ///< Above 0 there is no perspective, and the view is this many world units high.
    float nearClip = 0.1f;
    float farClip = 1000.0f;
};

/// A lens placed in the world. Its depth runs from 1 at the near plane to 0 at the far one, which with a float depth
/// buffer keeps road markings apart from the road at any distance.
class View {
public:
    View(Vec3 eye, Quat facing, const Lens& optics, float widthOverHeight);

    bool IsOrthographic() const { return lens.orthoHeight > 0.0f; }
    /// Half the width and height of what is seen at a depth.
    Vec2 HalfSizeAt(float depth) const;
    /// Distance ahead of the eye, along its forward axis.
    float DepthOf(Vec3 point) const;
    /// Whether any of a box may be in sight.
    bool Sees(const Bounds& bounds) const;

    /// x and y from 0 to 1 from the bottom left; z is the depth, negative behind the eye.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Lens lens;
    float aspect;
    Mat4 worldToClip;

private:
    Vec2 halfSize; ///< At depth 1.
    std::array<Vec4, 6> planes;
};

} // namespace vex
