/*
 * Builds the flat figures that particles are drawn with, in the plane z = 0 around the origin.
 * Round makes outlines and Fan fills them with triangles, while Ring lays its own band. MeshOf
 * builds the whole table on its first call and afterwards hands out references to it.
 */
#include "engine/particles/particle_shapes.h"

namespace vex {
namespace {

constexpr Color kFaded = kWhite.WithAlpha(0.0f);

// Corner 0 is at the top, (0, 1), and a quarter of the way round is (1, 0).
Vec2 OnCircle(int corner, int corners)
{
    const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(corners);
    return {std::sin(angle), std::cos(angle)};
}

/// An outline whose corners take the given radii in turn.
std::vector<Vec2> Round(int corners, std::vector<float> radii, Vec2 centre = {})
{
    std::vector<Vec2> outline;
    outline.reserve(static_cast<size_t>(corners));
    // The radii must not be empty, and their number should divide the corners for the pattern to
    // close evenly: 10 corners with two radii make a five-pointed star.
    for (int corner = 0; corner < corners; ++corner)
        outline.push_back(centre + OnCircle(corner, corners) * radii[corner % radii.size()]);
    return outline;
}

// The centre must see the whole outline, or triangles would spill outside it. Passing a mesh in
// appends to it.
Mesh Fan(const std::vector<Vec2>& outline, Color rim = kWhite, Vec2 centre = {}, Mesh mesh = {})
{
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const auto corners = static_cast<uint32_t>(outline.size());
    mesh.vertices.push_back({.position = {centre, 0.0f}});
    for (uint32_t corner = 0; corner < corners; ++corner) {
        mesh.vertices.push_back({.position = {outline[corner], 0.0f}, .color = rim});
        // The modulo closes the fan: with four corners the last triangle is first, first + 4,
        // first + 1.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1 + corner, first + 1 + (corner + 1) % corners});
    }
    return mesh;
}

/// Shaded from above, so that smoke looks round.
Mesh Puff()
{
    Mesh mesh = Fan(Round(15, {0.5f, 0.49f, 0.42f}));
    for (Vertex& vertex : mesh.vertices)
        vertex.color =
            kWhite.Shaded(0.93f + 0.25f * vertex.position.y).WithAlpha(vertex.position == Vec3{} ? 1.0f : 0.75f);
    return mesh;
}

Mesh Ring()
{
    constexpr uint32_t kCorners = 24;
    Mesh mesh;
    // Inner vertices have even indices and outer ones odd; corner 23 joins 46 and 47 back to 0 and
    // 1.
    for (uint32_t corner = 0; corner < kCorners; ++corner) {
        const uint32_t inner = 2 * corner;
        const uint32_t next = 2 * ((corner + 1) % kCorners);
        mesh.vertices.push_back({.position = {OnCircle(corner, kCorners) * 0.36f, 0.0f}, .color = kFaded});
        mesh.vertices.push_back({.position = {OnCircle(corner, kCorners) * 0.5f, 0.0f}});
        mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next, next, inner + 1, next + 1});
    }
    return mesh;
}

Mesh Note()
{
    constexpr Vec2 kHead{-0.14f, -0.3f};
    Mesh mesh = Fan(Round(10, {0.2f}, kHead), kWhite, kHead);
    mesh = Fan({{-0.03f, -0.3f}, {-0.03f, 0.5f}, {0.06f, 0.5f}, {0.06f, -0.3f}}, kWhite, {}, std::move(mesh));
    // The origin lies outside this part, so it needs a centre of its own.
    return Fan({{0.06f, 0.5f}, {0.36f, 0.28f}, {0.36f, 0.08f}, {0.06f, 0.28f}}, kWhite, {0.2f, 0.3f}, std::move(mesh));
}

Mesh Flame()
{
    const std::vector<Vec2> outline{{0, 0.7f},  {0.2f, 0.3f},     {0.38f, -0.1f},  {0.28f, -0.38f},
                                    {0, -0.5f}, {-0.28f, -0.38f}, {-0.38f, -0.1f}, {-0.2f, 0.3f}};
    return Fan(outline, {1.0f, 0.75f, 0.55f, 0.7f}, {0.0f, -0.2f});
}

} // namespace

const Mesh& MeshOf(ParticleShape shape)
{
    // In the order of ParticleShape.
    static const Mesh kShapes[] = {
        Fan(Round(10, {0.5f}), kFaded),
        Fan(Round(10, {0.5f})),
        Puff(),
        Fan({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}),
        Fan(Round(10, {0.5f, 0.22f})),
        Ring(),
        Note(),
        Flame(),
    };
    // The index is unchecked, so a new ParticleShape needs its entry at the same place in the
    // table.
    return kShapes[static_cast<int>(shape)];
}

} // namespace vex
