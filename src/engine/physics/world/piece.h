#pragma once

#include "engine/physics/collision_shape.h"
#include "engine/physics/world/precise.h"

#include <optional>

namespace vex::physics {

/// A convex solid in the world: a core, which is a box or the hull of some points, swollen by `radius`.
/// Every shape is one piece or several, so every test between shapes is a test between pieces.
struct Piece {
    btTransform pose = btTransform::getIdentity();
    btVector3 halfSize = kZero;
    std::span<const Vec3> points;
    btVector3 scale{1.0, 1.0, 1.0}; ///< Of the points.
    double radius = 0.0;
    int index = 0; ///< Within its shape.

    static Piece Ball(const btVector3& center, double radius);
    /// The only piece of a shape that is not scenery.
    static Piece Whole(const ScaledShape& shape, const btTransform& pose);
    static Piece OfScenery(const ScaledShape& shape, const btTransform& pose, int index);

    bool IsBox() const { return points.empty() && radius == 0.0; }
    bool IsCapsule() const { return points.empty() && radius > 0.0 && !halfSize.isZero(); }
    bool IsTriangle() const { return points.size() == 3 && radius == 0.0; }
    btVector3 Point(size_t which) const { return pose * (Precise(points[which]) * scale); }
    btVector3 FaceNormal() const { return (Point(1) - Point(0)).cross(Point(2) - Point(0)).safeNormalize(); }

    /// The point of the core that lies farthest along a direction.
    btVector3 Support(const btVector3& direction) const;
    /// How far the whole piece extends along a unit direction.
    double Extent(const btVector3& direction) const { return Support(direction).dot(direction) + radius; }
    Bounds Enclosure() const;
};

/// How a first piece stands to a second.
struct Gap {
    double distance = 0.0; ///< Negative when they overlap.
    btVector3 normal;      ///< From the second towards the first.
    btVector3 point;       ///< On the second.
};

struct Impact {
    double distance = 0.0; ///< Travelled.
    btVector3 normal;
    btVector3 point;
};

Gap MeasureGap(const Piece& a, const Piece& b);
bool Overlap(const Piece& a, const Piece& b);

/// Where `moving`, carried along a unit direction, comes within `clearance` of the obstacle. One that starts that close
/// is stopped at once if it would go deeper, and is free to leave or to slide along.
std::optional<Impact> Sweep(Piece moving, const btVector3& direction, double reach, const Piece& obstacle,
                            double clearance = 0.0);

/// Nothing for a ray that starts inside.
std::optional<Impact> Trace(const Ray& ray, double reach, const Piece& piece);
std::optional<Impact> Trace(const Ray& ray, double reach, const ScaledShape& shape, const btTransform& pose);

Bounds Carried(const Bounds& bounds, const btTransform& pose);

inline Bounds Grown(const Bounds& bounds, float margin)
{
    return {bounds.min - margin, bounds.max + margin};
}

/// All that a box passes through in a move.
inline Bounds Smeared(const Bounds& bounds, Vec3 move)
{
    return {bounds.min + glm::min(move, 0.0f), bounds.max + glm::max(move, 0.0f)};
}

/// Visits the pieces of a placed shape that may lie in a region of the world.
template <class Visit>
void ForEachPiece(const ScaledShape& shape, const btTransform& pose, const Bounds& region, Visit&& visit)
{
    if (!shape.prebuilt || !shape.prebuilt->corners.empty()) {
        visit(Piece::Whole(shape, pose));
        return;
    }
    const Bounds local = Carried(region, pose.inverse());
    shape.prebuilt->pieces.ForEachIn(Bounds::Around(local.Center() / shape.scale, local.Size() / glm::abs(shape.scale)),
                                     [&](int index) { visit(Piece::OfScenery(shape, pose, index)); });
}

} // namespace vex::physics
