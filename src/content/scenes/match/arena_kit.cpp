/*
 * Turns the parts of an arena into scene objects, in two streams. ArenaGrounds gathers boxes and
 * ramps to stand on or hide behind; a Site gathers dressing in layers, which FinishSite hands out
 * with a cull layer and a shadow setting for each. Terrace and DistantTown fill a Site with
 * buildings. Finish and FinishSite move the gathered solids away, so they come last, and once per
 * builder.
 */
#include "content/scenes/match/arena_kit.h"

#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/models/trees.h"
#include "content/scenes/city/chunk_objects.h"
#include "engine/nav/nav_geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

#include <cmath>

namespace vex {
namespace {

using namespace palette;

// Gives null for a layer that the site left empty, so no mesh is built for it.
MeshPtr Take(MeshBuilder& builder)
{
    return builder.IsEmpty() ? nullptr : builder.Build();
}

const MaterialPtr& FoliageMaterial()
{
    static const MaterialPtr material = MakeMaterial({.shader = Shader::Foliage});
    return material;
}

const MaterialPtr& ShadeMaterial()
{
    static const MaterialPtr material = MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Alpha});
    return material;
}

/// The site's frame is the local space of `parent`.
void AddTree(Object& parent, const SiteFittings::Tree& tree)
{
    constexpr float kTrunkRadius = 0.3f;
    constexpr float kTrunkHeight = 8.0f;
    Object& object = parent.AddChild("Tree", tree.spot.position, tree.spot.Rotation());
    object.tag = tag::kTree;
    object.SetLayer(layer::kCullFarthest);
    object.SetLocalScale(Vec3{tree.scale});
    ShowMesh(object, TreeMesh(tree.kind), FoliageMaterial());
    // The collider is a slim trunk, so the crown stops nothing. It hangs under the scaled object
    // and takes on its scale: at 1.4 the radius comes to 0.42.
    object.AddChild("Trunk").Add<CapsuleCollider>(kTrunkRadius, kTrunkHeight);
}

// Gable and hipped roofs take the roof colour; a flat roof takes the trim of the wall style
// instead.
struct Livery {
    WallStyle style;
    Color roof;
};

constexpr Livery kLiveries[] = {
    {{kCoral, kSnow, kTeal, WindowStyle::Shuttered}, kSlate},
    {{kButter, kSnow, kBlue, WindowStyle::Plain}, kRust},
    {{kSky, kSnow, kNavy, WindowStyle::Balcony}, kSlate},
    {{kMint, kCream, kForest, WindowStyle::Arched}, kMaroon},
    {{kPeach, kSnow, kRed, WindowStyle::Wide}, kNavy},
    {{kLilac, kSnow, kPurple, WindowStyle::Shuttered}, kRust},
    {{kBrick, kCream, kGreen, WindowStyle::Plain}, kCharcoal},
    {{kTan, kSnow, kOrange, WindowStyle::Arched}, kTeal},
};

constexpr std::string_view kShopNames[] = {
    "SOCKS & SONS", "BAD HAIR DAY", "PIES OF FURY", "LOUD BOOKS",  "DUCK DELI",  "NOT A BANK",
    "LAMP-O-RAMA",  "FRESH-ISH",    "SPOON WORLD",  "HATS 4 CATS", "BIG NOODLE", "OOPS TOYS",
};

} // namespace

// The mesh and the solids get the same centre, size and turn; a change to one alone would part
// what is seen from what is hit.
void ArenaGrounds::Solid(Color color, Vec3 center, Vec3 size, float yaw)
{
    mesh.Paint(color).Push(center, {0, yaw, 0}).Box({}, size).Pop();
    solids.push_back({center, size, Euler(0, yaw, 0)});
}

// Solids are boxes, so the wedge is collided as a slab 1 thick, tilted to the slope and sunk by
// half its thickness until its top lies on the drawn face. With height 5.15 and run 13 it tilts
// about 21.6 degrees and is 13.98 long.
void ArenaGrounds::Ramp(Color color, Vec3 foot, float width, float height, float run, float yaw)
{
    const Quat turn = Euler(0, yaw, 0);
    const Vec3 middle = foot + turn * Vec3(0, height / 2, run / 2);
    mesh.Paint(color).Push(middle, {0, yaw, 0}).Wedge({}, {width, height, run}).Pop();
    const Quat slope = turn * Euler(-Degrees(std::atan2(height, run)), 0, 0);
    solids.push_back({middle - slope * kUp * 0.5f, {width, 1, std::hypot(height, run)}, slope});
}

void ArenaGrounds::Crate(Vec3 base, float size, float yaw)
{
    const Vec3 center = base + kUp * (size / 2);
    Solid(kWood, center, Vec3(size), yaw);
    mesh.Paint(kBrown).Push(center, {0, yaw, 0});
    // The bands stand 0.02 out from the front and back, and are drawn but not collided.
    for (const float side : {-1.0f, 1.0f})
        mesh.Box({0, 0, side * size / 2}, {size * 0.98f, size * 0.14f, 0.04f});
    mesh.Pop();
}

void ArenaGrounds::Finish(Object& object)
{
    object.SetLayer(layer::kGround);
    ShowMesh(object, mesh.Build());
    // Collider and navigation share one shape, so paths are worked out from the same surfaces that
    // stop a body.
    const CollisionShapePtr shape = CollisionShape::Scenery(std::move(solids));
    object.Add<MeshCollider>(shape);
    object.Add<NavGeometry>().Add(shape);
}

void FinishSite(Object& object, Site& site)
{
    Object& solid = object.AddChild("Scenery collision");
    solid.SetLayer(layer::kGround);
    const CollisionShapePtr shape =
        CollisionShape::Scenery(std::move(site.fittings.solids), TrianglesOf(*site.hull.Build()));
    solid.Add<MeshCollider>(shape);
    solid.Add<NavGeometry>().Add(shape);

    ShowChunkMesh(object, Take(site.ground), layer::kDefault, Shadow::None);
    ShowChunkMesh(object, Take(site.skyline), layer::kDefault, Shadow::Cast);
    ShowChunkMesh(object, Take(site.large), layer::kCullFar, Shadow::Cast);
    ShowChunkMesh(object, Take(site.medium), layer::kCullNear, Shadow::None);
    ShowChunkMesh(object, Take(site.small), layer::kCullNearest, Shadow::None);
    ShowChunkMesh(object, Take(site.shade), layer::kCullNear, Shadow::None, ShadeMaterial());
    for (const auto& tree : site.fittings.trees)
        AddTree(object, tree);
}

// Uses a generator of its own, so a row depends on its seed and not on what the site has drawn
// before.
void Terrace(Site& site, float from, float to, float depth, int seed)
{
    Rng rng(static_cast<std::uint64_t>(seed));
    float x = from;
    while (x < to - 0.5f) {
        // The last shop takes what is left: with 12 to go, a draw of 13.2 is cut to 12. A rest of
        // 0.5 or less stays open.
        const float width = std::min(rng.Range(9, 14), to - x);
        const int storeys = rng.Int(1, 4);
        const Livery& livery = kLiveries[rng.Bits() % std::size(kLiveries)];
        const float height = kShopStorey + kStorey * static_cast<float>(storeys) + 0.4f;
        const auto front = site.Enter({x + width / 2, 0, 0});
        // The front stands at z = 0 of the frame, and the building reaches back to -depth.
        site.Structure(livery.style.wall, {0, 0, -depth / 2}, {width, height, depth});
        ShopFront(site, width, kShopNames[rng.Bits() % std::size(kShopNames)]);
        WindowRows(site, width, kShopStorey, storeys, livery.style);
        const Vec3 top{0, height, -depth / 2};
        if (rng.Chance(0.5f))
            GableRoof(site, top, {width, depth}, width * 0.35f, livery.roof, livery.style.wall);
        else
            FlatRoof(site, top, {width, depth}, livery.style.trim);
        x += width;
    }
}

void DistantTown(Site& site, float radius, int count)
{
    for (int i = 0; i < count; ++i) {
        const Vec3 at = OnCircle(i, count, radius + site.rng.Range(-8, 12));
        const Livery& livery = kLiveries[site.rng.Bits() % std::size(kLiveries)];
        const Vec2 plan{site.rng.Range(12, 22), site.rng.Range(12, 18)};
        const int storeys = site.rng.Int(2, 7);
        const float height = kStorey * static_cast<float>(storeys) + 1;
        {
            // Facing the arena.
            const auto frame = site.Enter(at, YawOf(-at));
            site.Structure(livery.style.wall, {}, {plan.x, height, plan.y});
            HippedRoof(site, kUp * height, plan, 3, livery.roof);
            const auto face = site.Enter({0, 0, plan.y / 2});
            WindowRows(site, plan.x, 0, storeys, livery.style);
        }
        // Placed outside the scope of the house's frame. Odd steps on a circle twice as fine fall
        // midway between houses: with 16 houses 22.5 degrees apart, the trees stand 11.25 degrees
        // from their neighbours.
        site.Tree(i % 3 == 0 ? TreeKind::Poplar : TreeKind::Round, OnCircle(2 * i + 1, 2 * count, radius - 14));
    }
}

Ref<Object> AddSpawnPoint(Object& parent, const std::string& name, Vec3 position, float yaw)
{
    return parent.AddChild(name, position, Euler(0, yaw, 0));
}

} // namespace vex
