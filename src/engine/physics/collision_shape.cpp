/*
 * Builds shared collision shapes from boxes, triangles or points, and measures a shape at its
 * scale. Scenery keeps its pieces and indexes their bounds in a tree, while Convex keeps only
 * chosen corner points. The mesh overloads extract triangles or vertex positions and pass them on.
 * Shapes are handed out as pointers to const, so each is filled before it is returned.
 */
#include "engine/physics/collision_shape.h"

#include "engine/render/mesh.h"

namespace vex {

CollisionShapePtr CollisionShape::Scenery(std::vector<OrientedBox> boxes, std::vector<Triangle> triangles)
{
    // A triangle without area has no normal. These must go before the numbering below, because a
    // piece's number leads back to its place in the vectors.
    std::erase_if(triangles, [](const Triangle& t) { return LengthSquared(Cross(t[1] - t[0], t[2] - t[0])) == 0.0f; });
    auto shape = std::make_shared<CollisionShape>();
    int count = 0;
    const auto add = [&](const Bounds& piece) {
        shape->bounds.Include(piece);
        shape->pieces.Insert(piece, count++);
    };
    // Boxes take the first numbers: with 3 boxes, piece 4 is triangles[1].
    for (const OrientedBox& box : boxes)
        add(box.Enclosure());
    for (const auto& [a, b, c] : triangles)
        add({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    shape->boxes = std::move(boxes);
    shape->triangles = std::move(triangles);
    return shape;
}

CollisionShapePtr CollisionShape::Scenery(const Mesh& mesh)
{
    return Scenery({}, TrianglesOf(mesh));
}

CollisionShapePtr CollisionShape::Convex(std::span<const Vec3> points)
{
    auto shape = std::make_shared<CollisionShape>();
    for (const Vec3 point : points)
        shape->bounds.Include(point);
    if (points.empty())
        return shape;

    // Keep the farthest point in each of many directions, stretched so that a long shape keeps its detail.
    constexpr int kDirections = 96;
    constexpr float kGoldenAngle = 2.39996323f;
    constexpr float kThinnest = 0.01f;
    // The floor keeps a flat or single-point cloud from dividing by zero below.
    const Vec3 size = glm::max(shape->bounds.Size(), Vec3(kThinnest));
    for (int i = 0; i < kDirections; ++i) {
        // The directions spiral from y = 1 at i = 0 to y = -1 at i = 95, a golden angle apart,
        // which spreads them evenly over a sphere.
        const float y = 1.0f - 2.0f * static_cast<float>(i) / (kDirections - 1);
        const float ring = std::sqrt(1.0f - y * y);
        const float turn = kGoldenAngle * static_cast<float>(i);
        // Dividing the direction by the size ranks points as if the bounds were a unit cube, so
        // the short sides count as much as the long one.
        const Vec3 direction = Vec3(ring * std::cos(turn), y, ring * std::sin(turn)) / size;
        const Vec3 farthest = std::ranges::max(points, {}, [&](Vec3 point) { return Dot(point, direction); });
        if (std::ranges::find(shape->corners, farthest) == shape->corners.end())
            shape->corners.push_back(farthest);
    }
    return shape;
}

CollisionShapePtr CollisionShape::Convex(const Mesh& mesh)
{
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices)
        points.push_back(vertex.position);
    return Convex(points);
}

std::vector<Triangle> TrianglesOf(const Mesh& mesh)
{
    // Index 7 fills corner 1 of triangle 2.
    std::vector<Triangle> triangles(mesh.TriangleCount());
    for (size_t i = 0; i < triangles.size() * 3; ++i)
        triangles[i / 3][i % 3] = mesh.vertices[mesh.indices[i]].position;
    return triangles;
}

Bounds ScaledShape::LocalBounds() const
{
    // The centre takes the signed scale and the size its magnitude: a span of 0 to 4 scaled by -1
    // has centre -2 and size 4, so -4 to 0. An empty prebuilt shape falls through to halfSize and
    // radius.
    if (prebuilt && !prebuilt->bounds.IsEmpty())
        return Bounds::Around(prebuilt->bounds.Center() * scale, prebuilt->bounds.Size() * glm::abs(scale));
    return {-halfSize - radius, halfSize + radius};
}

} // namespace vex
