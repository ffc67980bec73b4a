/*
 * Draws the yard and makes it solid. The helpers add to one Grounds, which gathers a single mesh
 * to see and a list of boxes to collide with, and AddYardGrounds turns the two into one object at
 * the end. Whatever is painted on the mesh alone can be walked through, so a helper that wants an
 * obstacle must add to the boxes as well.
 */
#include "content/scenes/yard/yard_grounds.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "engine/math/random.h"
#include "engine/nav/nav_geometry.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"

namespace vex {
namespace {

// From the middle to the inner face of the fence's collider. The lawn runs far beyond it.
constexpr float kHalfWidth = 22.0f;
constexpr float kDeckHeight = 2.0f;

struct Grounds {
    MeshBuilder mesh;
    std::vector<OrientedBox> solids;

    // Gives the same box to the mesh and to the colliders, so the two cannot drift apart.
    void Solid(Color color, Vec3 center, Vec3 size, Vec3 angles = {})
    {
        mesh.Paint(color).Push(center, angles).Box({}, size).Pop();
        solids.push_back({center, size, Euler(angles)});
    }
};

void AddLawn(Grounds& grounds)
{
    // Centred 1 below zero and 2 thick, which puts its top at height 0.
    grounds.Solid(palette::kGrass, {0, -1, 0}, {900, 2, 900});
    for (float x = -14; x <= 14; x += 2) {
        // A chequerboard: x + z is even here, so it wraps to 0 or 2. The tile at (-14, -14) sums
        // to -28 and is light, and its neighbour at (-14, -12) sums to -26 and is darker. The
        // tiles lie 0.01 up so that they do not flicker against the lawn.
        for (float z = -16; z <= 16; z += 2)
            grounds.mesh.Paint(palette::kPaving.Shaded(Repeat(x + z, 4) == 0 ? 1.0f : 0.94f))
                .Tile({x, 0.01f, z}, {2, 2});
    }
}

void AddFence(Grounds& grounds)
{
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat side = Euler(0, yaw, 0);
        // Invisible and 8 high behind pickets of 1.4, so that jumping does not get anyone over.
        // Its centre is at 22.5 and it is 1 thick, so its inner face is at 22.
        grounds.solids.push_back({side * Vec3(0, 4, kHalfWidth + 0.5f), {2 * kHalfWidth, 8, 1}, side});
        grounds.mesh.Push({}, {0, yaw, 0}).Paint(palette::kSnow);
        for (const float height : {0.45f, 1.05f})
            grounds.mesh.Box({0, height, kHalfWidth + 0.1f}, {2 * kHalfWidth, 0.12f, 0.06f});
        for (float x = -kHalfWidth; x < kHalfWidth; x += 0.6f)
            grounds.mesh.Block({x, 0, kHalfWidth}, {0.3f, 1.4f, 0.08f});
        grounds.mesh.Pop();
    }
}

void AddTreesAndHills(MeshBuilder& mesh)
{
    // The fixed seed gives the same trees and hills at each build. An extra draw anywhere changes
    // what comes after it.
    Rng rng(3);
    for (float yaw = 0; yaw < 360; yaw += 8) {
        // At least 34 out, which clears even the fence's corners at about 31.
        const Vec3 foot = Euler(0, yaw, 0) * kForward * rng.Range(34, 60);
        const float size = rng.Range(2.2f, 3.6f);
        mesh.Paint(palette::kBrown).TaperRod(foot, foot + kUp * size * 1.4f, 0.45f, 0.3f);
        mesh.Paint(palette::kLeaf.Shaded(rng.Range(0.8f, 1.15f))).Sphere(foot + kUp * size * 1.9f, size);
    }
    for (float yaw = 0; yaw < 360; yaw += 24)
        mesh.Paint(palette::kForest.Shaded(rng.Range(1.0f, 1.4f)))
            .Dome(Euler(0, yaw, 0) * kForward * 220.0f, {80, rng.Range(20, 48), 80});
}

void AddShed(Grounds& grounds)
{
    grounds.Solid(palette::kRed, {0, 2.5f, 18}, {12, 5, 6});
    grounds.mesh.Paint(palette::kSlate).TaperBox({0, 6.1f, 18}, {13, 2.2f, 7}, {13, 0});
    // Just in front of the shed's face at z = 15 and turned round, so that +Z in this frame points
    // into the yard and small offsets stand out from the wall.
    grounds.mesh.Push({0, 0, 14.98f}, {0, 180, 0});
    grounds.mesh.Paint(palette::kCream).Box({0, 4.1f, 0}, {8, 1.2f, 0.1f}).Box({0, 1.5f, 0}, {2.6f, 3, 0.1f});
    grounds.mesh.Paint(palette::kNavy)
        .Text("TEST YARD", {0, 4.1f, 0.07f}, 0.75f)
        .Paint(palette::kBrown)
        .Panel({0, 1.4f, 0.07f}, {2.2f, 2.8f});
    grounds.mesh.Mirrored([&] {
        grounds.mesh.Paint(palette::kCream).Box({3.8f, 2, 0}, {2, 1.6f, 0.1f});
        grounds.mesh.Paint(palette::kGlass, Finish::Window).Panel({3.8f, 2, 0.07f}, {1.7f, 1.3f});
    });
    grounds.mesh.Pop();
}

/// Going north along x = -8: a kerb, a ramp up to a deck, and stairs back down.
void AddClimb(Grounds& grounds)
{
    constexpr float kX = -8.0f;
    constexpr float kWidth = 4.0f;
    constexpr float kRampRun = 6.0f;
    grounds.Solid(palette::kYellow, {kX, 0.15f, -7}, {kWidth, 0.3f, 2});

    // A rise of 2 over a run of 6 gives about 18.4 degrees. The pitch is negative so that the
    // north end is the high one.
    const Vec3 slope{-Degrees(std::atan2(kDeckHeight, kRampRun)), 0, 0};
    const Vec3 middle{kX, kDeckHeight / 2, -1};
    grounds.mesh.Paint(palette::kOrange).Wedge(middle, {kWidth, kDeckHeight, kRampRun});
    // The collider is a tilted slab, not a wedge. Moving it half its thickness down along its own
    // normal brings its top level with the drawn slope, which is about 6.32 long.
    grounds.solids.push_back(
        {middle - Euler(slope) * kUp * 0.5f, {kWidth, 1, std::hypot(kDeckHeight, kRampRun)}, Euler(slope)});
    grounds.Solid(palette::kTeal, {kX, kDeckHeight / 2, 4}, {kWidth, kDeckHeight, 4});

    constexpr int kSteps = 7;
    for (int step = 0; step < kSteps; ++step) {
        // Dividing by 8 for 7 steps makes the drop from the deck to the first step equal to the
        // others: 1.75, 1.5 and so on down to 0.25.
        const float height = kDeckHeight * static_cast<float>(kSteps - step) / (kSteps + 1);
        grounds.Solid(step % 2 ? palette::kSky : palette::kBlue,
                      {kX, height / 2, 6.25f + 0.5f * static_cast<float>(step)}, {kWidth, height, 0.5f});
    }
}

void AddWall(Grounds& grounds)
{
    grounds.Solid(palette::kBrick, {8, 0.7f, 3}, {6, 1.4f, 0.6f});
    grounds.mesh.Paint(palette::kStone).Block({8, 1.4f, 3}, {6.2f, 0.15f, 0.8f});
}

} // namespace

void AddYardGrounds()
{
    Grounds grounds;
    AddLawn(grounds);
    AddFence(grounds);
    AddTreesAndHills(grounds.mesh);
    AddShed(grounds);
    AddClimb(grounds);
    AddWall(grounds);

    Object& object = NewObject("Grounds");
    object.SetLayer(layer::kGround);
    ShowMesh(object, grounds.mesh.Build());
    // One shape serves both the collider and the navigation, so agents plan round the same boxes
    // that stop them. The list is moved out, so nothing may read it afterwards.
    const CollisionShapePtr shape = CollisionShape::Scenery(std::move(grounds.solids));
    object.Add<MeshCollider>(shape);
    object.Add<NavGeometry>().Add(shape);
}

} // namespace vex
