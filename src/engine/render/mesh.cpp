/*
 * Derives normals, bounds and nearest-surface answers from a mesh's triangles. Bounds are worked
 * out when first asked for and then kept until MarkChanged drops them, which also marks the
 * device's copy stale.
 */
#include "engine/render/mesh.h"

#include <limits>

namespace vex {
namespace {

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b)
{
    const Vec3 along = b - a;
    // Clamping keeps the nearest point between the ends. The ends must differ, or this divides by
    // zero; DistanceToTriangle ensures it by turning away triangles without area.
    const float fraction = std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(point, a + along * fraction);
}

float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = glm::cross(b - a, c - a);
    if (normal == Vec3{})
        return std::numeric_limits<float>::max();
    const auto isInside = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    // Inside all three edges, the nearest point lies straight below on the plane; otherwise it
    // lies on an edge.
    if (isInside(a, b) && isInside(b, c) && isInside(c, a))
        return std::abs(glm::dot(point - a, glm::normalize(normal)));
    return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

} // namespace

// The vertices are public, so the cached bounds can't notice an edit by themselves.
void Mesh::MarkChanged()
{
    bounds.reset();
    boneBounds.clear();
    gpu.isStale = true;
}

void Mesh::RecalculateNormals()
{
    std::vector<Vec3> sums(vertices.size(), Vec3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // The cross product is left unnormalized, so its length is twice the triangle's area and
        // larger triangles weigh more in the sum.
        const Vec3 normal = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (size_t corner = 0; corner < 3; ++corner)
            sums[indices[i + corner]] += normal;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A vertex that no triangle uses, or whose normals cancel out, keeps the normal it had.
        if (sums[i] != Vec3{})
            vertices[i].normal = glm::normalize(sums[i]);
    }
    MarkChanged();
}

const Bounds& Mesh::LocalBounds() const
{
    if (!bounds) {
        bounds.emplace();
        for (const Vertex& vertex : vertices)
            bounds->Include(vertex.position);
    }
    return *bounds;
}

const std::vector<Bounds>& Mesh::BoneBounds() const
{
    if (boneBounds.empty()) {
        for (const Vertex& vertex : vertices) {
            // The list reaches the highest bone in use. With vertices on bones 0 and 3 it has four
            // entries, and those of 1 and 2 include no points.
            boneBounds.resize(std::max<size_t>(boneBounds.size(), vertex.bone + 1));
            boneBounds[vertex.bone].Include(vertex.position);
        }
    }
    return boneBounds;
}

const Vertex* Mesh::SurfaceAt(Vec3 localPoint) const
{
    const Vertex* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& first = vertices[indices[i]];
        const float distance = DistanceToTriangle(localPoint, first.position, vertices[indices[i + 1]].position,
                                                  vertices[indices[i + 2]].position);
        // Triangles without area report the largest float and so are never chosen. On a tie the
        // earlier triangle wins.
        if (distance < least) {
            least = distance;
            nearest = &first;
        }
    }
    return nearest;
}

} // namespace vex
