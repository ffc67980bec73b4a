#pragma once

#include "engine/math/bounds_tree.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace vex {

class CollisionShape;
class Mesh;

using CollisionShapePtr = std::shared_ptr<const CollisionShape>;

struct OrientedBox {
    Vec3 center;
    Vec3 size = kOne;
    Quat rotation;

    Bounds Enclosure() const { return Bounds::Around({}, size).Transformed(Compose(center, rotation)); }
};

/// Its front is where cross(b - a, c - a) points, but both sides collide.
using Triangle = std::array<Vec3, 3>;

/// Geometry built once and shared by any number of MeshColliders, so that streaming scenery in builds nothing.
class CollisionShape {
public:
    /// For scenery: thousands of boxes and triangles as one collider. Boxes are solid and the cheaper of the two;
    /// triangles are a skin with no inside. Scale it evenly if any box is turned.
    static CollisionShapePtr Scenery(std::vector<OrientedBox> boxes, std::vector<Triangle> triangles = {});
    static CollisionShapePtr Scenery(const Mesh& mesh);

    /// For moving bodies: the solid wrapped round the points, simplified to a few dozen corners.
    static CollisionShapePtr Convex(std::span<const Vec3> points);
    static CollisionShapePtr Convex(const Mesh& mesh);

    Bounds bounds;
    std::vector<Vec3> corners; ///< Of a convex shape, which has no pieces.
    std::vector<OrientedBox> boxes;
    std::vector<Triangle> triangles;
    BoundsTree<int> pieces; ///< Numbers the boxes and then the triangles.
};

std::vector<Triangle> TrianglesOf(const Mesh& mesh);

/// Any collider's shape at its size in the world: a box swollen by `radius`, or else a prebuilt shape.
/// A sphere is a swollen point and a capsule a swollen line.
struct ScaledShape {
    Vec3 halfSize;
    float radius = 0.0f;
    CollisionShapePtr prebuilt;
    Vec3 scale = kOne; ///< Of the prebuilt shape.

    bool operator==(const ScaledShape&) const = default;
    Bounds LocalBounds() const;
};

} // namespace vex
