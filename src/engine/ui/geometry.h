#pragma once

#include "engine/math/math.h"

#include <array>

namespace vex {

/// An upright rectangle. As everywhere in the UI, y is up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    /// Anticlockwise from `min`.
    std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// Maps one plane onto another: scale, rotation and offset.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    Vec2 operator()(Vec2 p) const { return x * p.x + y * p.y + origin; }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const
    {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    /// Negative for a mirror image.
    float AreaScale() const { return x.x * y.y - x.y * y.x; }

    /// The point that maps to `p`.
    Vec2 Undo(Vec2 p) const
    {
        const Vec2 d = p - origin;
        return AreaScale() == 0.0f ? Vec2{} : Vec2{d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x} / AreaScale();
    }
};

/// A line that keeps what lies on one side of it.
struct Cut {
    Vec2 point;
    Vec2 inward;

    /// Keeps the left of the way from `a` to `b`, as it is before `placement`.
    static Cut Along(Vec2 a, Vec2 b, const Affine& placement)
    {
        const Vec2 way = (placement(b) - placement(a)) * Sign(placement.AreaScale());
        return {placement(a), {-way.y, way.x}};
    }

    /// Positive on the side that is kept.
    float Depth(Vec2 p) const { return Dot(p - point, inward); }
};

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace side {
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
} // namespace side

} // namespace vex
