/*
 * Builds five sky meshes once, in the constructor, and wraps them in models for the moment asked
 * for. Shapes start at the forward axis and are turned into place, either while they are built, as
 * the dome, stars and clouds are, or by the model's rotation, as for the sun and moon. Models
 * rewrites the vertex colours of the one shared dome, so a list returned earlier shares the new
 * colours. Fixed random seeds give the same stars and clouds each time.
 */
#include "engine/render/sky.h"

#include "engine/math/random.h"

namespace vex {
namespace {

constexpr int kDomeSegments = 32;
constexpr float kDomeElevations[] = {0, 2, 5, 9, 14, 21, 30, 42, 60, 90};
constexpr int kStarCount = 420;
constexpr int kCloudCount = 17;
constexpr float kCloudDrift = 0.25f; ///< Degrees a second.
constexpr Color kCloudBelly = Color::Hex(0xd2e0f4);

// A negative pitch raises the forward axis, hence the sign: elevation 0 lies on the horizon and 90
// is straight up.
Quat Towards(float bearing, float elevation)
{
    return Euler(-elevation, bearing, 0.0f);
}

/// Adds a fan round a centre. `corner` makes the vertex for a point of the unit disc.
template <class Corner>
void AddFan(Mesh& mesh, int sides, Corner corner)
{
    // Indices count from here, so that several fans can share a mesh. The modulo closes the ring:
    // with 4 sides, the last triangle joins the centre, first + 4 and first + 1.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(corner(Vec2{}));
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * side / sides;
        mesh.vertices.push_back(corner(Vec2{std::sin(angle), std::cos(angle)}));
        mesh.indices.insert(mesh.indices.end(), {first, first + 1 + side, first + 1 + (side + 1) % sides});
    }
}

/// A disc near the forward axis.
void AddDisc(Mesh& mesh, Vec2 centre, float radius, Color middle, Color rim)
{
    AddFan(mesh, 28, [&](Vec2 point) {
        return Vertex{.position = {centre + point * radius, 1.0f}, .color = point == Vec2{} ? middle : rim};
    });
}

Mesh Dome()
{
    Mesh mesh;
    for (const float elevation : kDomeElevations) {
        for (int segment = 0; segment < kDomeSegments; ++segment)
            mesh.vertices.push_back({.position = Towards(360.0f * segment / kDomeSegments, elevation) * kForward});
    }
    // Joins each ring to the one above, ending below the top ring. The modulo keeps next within
    // its own ring: for low = 31 it is 0, not 32, while high is 63.
    for (uint32_t low = 0; low + kDomeSegments < mesh.vertices.size(); ++low) {
        const uint32_t next = low - low % kDomeSegments + (low + 1) % kDomeSegments;
        const uint32_t high = low + kDomeSegments;
        mesh.indices.insert(mesh.indices.end(), {low, high, next, next, high, next + kDomeSegments});
    }
    return mesh;
}

Mesh Stars()
{
    Mesh mesh;
    Rng rng(1);
    for (int i = 0; i < kStarCount; ++i) {
        // Drawing the sine of the elevation evenly, rather than the angle, keeps the stars from
        // crowding overhead. The lowest, 0.08, is about 4.6 degrees up.
        const float elevation = Degrees(std::asin(rng.Range(0.08f, 1.0f)));
        const Quat place = Towards(rng.Range(0, 360), elevation);
        // The fourth power keeps most stars small: a draw of 0.5 goes only 0.0625 of the way to
        // the largest radius.
        const float radius = Lerp(0.0015f, 0.0032f, Square(Square(rng.Value())));
        const Color color = Lerp(Color::Hex(0xb8ccff), Color::Hex(0xfff2cc), rng.Value())
                                .WithAlpha(rng.Range(0.5f, 1.0f) * InverseLerp(0, 20, elevation));
        AddFan(mesh, 4, [&](Vec2 point) {
            return Vertex{.position = place * Vec3{point * radius, 1}, .color = color};
        });
    }
    return mesh;
}

Mesh Sun()
{
    constexpr Color kHalo = Color::Hex(0xfff3c0);
    Mesh mesh;
    AddDisc(mesh, {}, 0.12f, kHalo, kHalo.WithAlpha(0));
    AddDisc(mesh, {}, 0.05f, kWhite, Color::Hex(0xfffbe2));
    return mesh;
}

Mesh Moon()
{
    constexpr Color kHalo = Color::Hex(0xaec4ff);
    constexpr Color kFace = Color::Hex(0xf6f3dc);
    constexpr Color kCrater = Color::Hex(0xd8d8c8);
    // x and y place the crater on the disc, and z is its radius.
    constexpr Vec3 kCraters[] = {{-0.016f, 0.015f, 0.011f}, {0.018f, -0.004f, 0.007f}, {-0.004f, -0.024f, 0.008f}};
    Mesh mesh;
    AddDisc(mesh, {}, 0.12f, kHalo.WithAlpha(0.45f), kHalo.WithAlpha(0));
    AddDisc(mesh, {}, 0.045f, kFace, kFace);
    for (const Vec3 crater : kCraters)
        AddDisc(mesh, crater, crater.z, kCrater, kCrater);
    return mesh;
}

/// A row of puffs cut off flat below. Colour depends on height alone, so they merge into one shape.
void AddCloud(Mesh& mesh, Quat place, float size, Rng& rng)
{
    const int puffs = rng.Int(4, 7);
    for (int puff = 0; puff < puffs; ++puff) {
        // Runs from -1 to 1: 5 puffs sit at -1, -0.5, 0, 0.5 and 1. With a single puff this would
        // divide by zero.
        const float along = 2.0f * puff / (puffs - 1) - 1.0f;
        const float radius = rng.Range(0.8f, 1.15f) * (0.5f - 0.24f * Square(along));
        AddFan(mesh, 18, [&](Vec2 point) {
            // Points more than 0.45 radii below the puff's centre are pressed onto y = 0, which
            // makes the flat base.
            const Vec2 flat{along + point.x * radius * 1.2f, std::max(radius * (point.y + 0.45f), 0.0f)};
            return Vertex{.position = place * Vec3{flat * size, 1.0f},
                          .color = Lerp(kCloudBelly, kWhite, flat.y * 1.5f)};
        });
    }
}

Mesh Clouds()
{
    Mesh mesh;
    Rng rng(7);
    for (int i = 0; i < kCloudCount; ++i) {
        const float elevation = 5.0f + (i % 3) * 7.0f + rng.Range(0, 6);
        // Each cloud starts within the first 60% of its own slot of about 21 degrees, which keeps
        // the bearings spread out.
        const float bearing = 360.0f * (i + rng.Range(0, 0.6f)) / kCloudCount;
        AddCloud(mesh, Towards(bearing, elevation), rng.Range(0.7f, 1.2f) * (0.05f + elevation * 0.0022f), rng);
    }
    return mesh;
}

/// At the horizon it is exactly the fog's colour, so that the land melts into it.
Color DomeColor(const Environment& environment, Vec3 direction)
{
    const float height = Clamp01(direction.y);
    const Color plain = Lerp(environment.zenith, environment.horizon, std::pow(1.0f - height, 3.5f));
    const float nearSun = std::pow(Clamp01(Dot(direction, environment.towardsSun)), 7.0f);
    // At height 0 the power above is 1 and the last factor here is 0, so the horizon colour stays
    // exact even right below the sun.
    return Lerp(plain, environment.sunGlow, 0.7f * nearSun * InverseLerp(0.0f, 0.06f, height));
}

Model Backdrop(MeshPtr mesh, Color color, Blend blend, Quat rotation = {})
{
    return {.mesh = std::move(mesh),
            .material = MakeMaterial({.shader = Shader::Unlit, .blend = blend, .color = color, .isTwoSided = true}),
            .toWorld = Compose({}, rotation)};
}

/// The sun or the moon, which fades as it touches the horizon.
Model HeavenlyBody(MeshPtr mesh, Vec3 direction, Color color)
{
    const float alpha = InverseLerp(0.0f, 0.07f, direction.y);
    return Backdrop(std::move(mesh), color.WithAlpha(alpha), Blend::Alpha, LookRotation(direction));
}

} // namespace

Sky::Sky()
    : dome(std::make_shared<Mesh>(Dome())), stars(std::make_shared<Mesh>(Stars())), sun(std::make_shared<Mesh>(Sun())),
      moon(std::make_shared<Mesh>(Moon())), clouds(std::make_shared<Mesh>(Clouds()))
{
    // Pieces of one mesh overlap at the same distance, such as the moon's halo, face and craters,
    // so the later ones must be drawn over the earlier.
    for (const MeshPtr& mesh : {dome, stars, sun, moon, clouds})
        mesh->keepsOrder = true;
}

std::vector<Model> Sky::Models(const Environment& environment, float seconds)
{
    // The dome has a radius of 1, so a vertex's position is also its direction.
    for (Vertex& vertex : dome->vertices)
        vertex.color = DomeColor(environment, vertex.position);
    dome->MarkChanged();

    const Color tint = environment.skyMaterial->color;
    std::vector<Model> models{Backdrop(dome, tint, Blend::Opaque)};
    if (environment.night > 0.0f)
        models.push_back(Backdrop(stars, kWhite.WithAlpha(Square(environment.night)), Blend::Alpha));
    models.push_back(HeavenlyBody(sun, environment.towardsSun, Lerp(environment.sunGlow, kWhite, 0.8f)));
    models.push_back(HeavenlyBody(moon, environment.towardsMoon, kWhite));
    // Last and opaque, so that clouds cover the sun, moon and stars. At 0.25 degrees a second, a
    // full turn takes 24 minutes.
    models.push_back(Backdrop(clouds, environment.cloud * tint, Blend::Opaque, Euler(0, seconds * kCloudDrift, 0)));
    return models;
}

} // namespace vex
