/*
 * Turns a lens and a pose into a clip matrix and six planes, all built from the same signed
 * distances along the view's axes. The constructor works them out once, so changing the public
 * fields afterwards leaves the matrix and planes as they were.
 */
#include "engine/render/view.h"

#include <cmath>

namespace vex {

View::View(Vec3 eye, Quat facing, const Lens& optics, float widthOverHeight)
    : position(eye), right(facing * Vec3{1, 0, 0}), up(facing * Vec3{0, 1, 0}), forward(facing * Vec3{0, 0, 1}),
      lens(optics), aspect(widthOverHeight)
{
    const float halfHeight = IsOrthographic() ? lens.orthoHeight / 2 : std::tan(glm::radians(lens.fieldOfView / 2));
    halfSize = {halfHeight * aspect, halfHeight};

    const auto distanceAlong = [&](Vec3 axis) { return Vec4{axis, -glm::dot(axis, position)}; };
    const Vec4 one{0, 0, 0, 1};
    const Vec4 x = distanceAlong(right) / halfSize.x;
    const Vec4 y = distanceAlong(up) / halfSize.y;
    const Vec4 depth = distanceAlong(forward);
    const Vec4 beforeFar = one * lens.farClip - depth;
    // At the near plane beforeFar is farClip - nearClip, so with perspective z equals nearClip, as
    // does w, and z / w is 1. At the far plane z is 0.
    const Vec4 z = beforeFar * ((IsOrthographic() ? 1.0f : lens.nearClip) / (lens.farClip - lens.nearClip));
    const Vec4 w = IsOrthographic() ? one : depth;
    worldToClip = glm::transpose(Mat4{x, y, z, w});
    // A point is inside where all six are at least 0. They are not normalised, as only the sign is
    // used.
    planes = {w + x, w - x, depth - one * lens.nearClip, beforeFar, w + y, w - y};
}

Vec2 View::HalfSizeAt(float depth) const
{
    return IsOrthographic() ? halfSize : halfSize * depth;
}

float View::DepthOf(Vec3 point) const
{
    return glm::dot(point - position, forward);
}

bool View::Sees(const Bounds& bounds) const
{
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.max - center;
    for (const Vec4& plane : planes) {
        const Vec3 normal{plane};
        // Tests the box's furthest corner along the normal: if even that is outside, the whole box
        // is. A box beyond a corner of the view may still pass.
        if (glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w < 0.0f)
            return false;
    }
    return true;
}

Vec3 View::WorldToViewport(Vec3 point) const
{
    const float depth = DepthOf(point);
    // With perspective the view has no size at the eye's own depth, and the division below would
    // be by zero.
    if (depth == 0.0f && !IsOrthographic())
        return {};
    const Vec2 across{glm::dot(point - position, right), glm::dot(point - position, up)};
    return {across / HalfSizeAt(depth) * 0.5f + 0.5f, depth};
}

Vec3 View::ViewportToWorld(Vec3 point) const
{
    const Vec2 across = (Vec2{point} * 2.0f - 1.0f) * HalfSizeAt(point.z);
    return position + right * across.x + up * across.y + forward * point.z;
}

} // namespace vex
