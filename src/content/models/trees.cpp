/*
 * Builds the seven tree meshes and hands them out by kind. All but the palm start from the same
 * tapered trunk and add to its builder; the palm draws its own leaning stem. Where a tree sways,
 * Sway is set after the stem is drawn, so that the crown moves and the stem does not. TreeMesh
 * keeps the finished meshes in one static array for the life of the program.
 */
#include "content/models/trees.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

#include <array>

namespace vex {
namespace {

using namespace palette;

MeshBuilder Trunk(float height, Color bark = kBrown)
{
    MeshBuilder m;
    m.Paint(bark).Lathe({}, {{0.36f, 0}, {0.2f, height}}, Along::Y, 5);
    return m;
}

MeshPtr Broadleaf(Color leaves)
{
    MeshBuilder m = Trunk(3.6f);
    m.Sway(0.6f).Paint(leaves).Ellipsoid({0, 5, 0}, {2.3f, 2.1f, 2.3f}, 7);
    m.Paint(leaves.Shaded(1.12f)).Sphere({1.4f, 4.1f, 0.7f}, 1.45f, 5);
    return m.Paint(leaves.Shaded(0.9f)).Sphere({-1.3f, 4.2f, -0.7f}, 1.5f, 5).Build();
}

MeshPtr Poplar()
{
    MeshBuilder m = Trunk(2.6f);
    m.Sway(0.7f).Paint(kLime.Shaded(0.85f));
    return m.Lathe({}, {{0, 2.1f}, {1.4f, 3.3f}, {1.5f, 5.2f}, {0.8f, 7.6f}, {0, 8.8f}}, Along::Y, 6).Build();
}

MeshPtr Pine()
{
    MeshBuilder m = Trunk(2.6f);
    // Tiers are 1.9 apart but 3.4 tall, so each overlaps the next; their radii are 2.5, 1.9 and
    // 1.3.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        m.Sway(0.2f + 0.3f * tier).Paint(kForest.Shaded(1 + 0.12f * tier));
        m.Cone({0, 3.9f + 1.9f * tier, 0}, 2.5f - 0.6f * tier, 3.4f, 0, Along::Y, 6);
    }
    return m.Build();
}

MeshPtr Palm()
{
    constexpr Vec3 kBend{0.25f, 3.8f, 0};
    constexpr Vec3 kCrown{1.0f, 7.4f, 0};
    constexpr int kFronds = 7;
    MeshBuilder m;
    m.Paint(kWood).TaperRod({}, kBend, 0.36f, 0.27f, 5).TaperRod(kBend, kCrown, 0.27f, 0.2f, 5);
    m.Paint(kBrown).Sphere(kCrown - Vec3{0, 0.3f, 0}, 0.5f, 4).Sway(1);
    for (int i = 0; i < kFronds; ++i) {
        const bool isOdd = i % 2 == 1;
        m.Paint(isOdd ? kLeaf : kGreen)
            .Push(kCrown, {isOdd ? -14.0f : 4.0f, 360.0f * static_cast<float>(i) / kFronds, 0});
        const Vec3 left{-0.7f, 0.5f, 1.8f};
        const Vec3 right{0.7f, 0.5f, 1.8f};
        const Vec3 tip{0, -0.8f, 3.8f};
        // The same two triangles are given again in reverse order, so that a frond has a face on
        // both sides.
        m.Tri({}, left, right).Tri(left, tip, right).Tri({}, right, left).Tri(left, right, tip).Pop();
    }
    return m.Build();
}

MeshPtr DeadTree()
{
    MeshBuilder m = Trunk(3.4f, kCharcoal);
    // A branch starts on the trunk's axis at half the height of its tip, at most 3.2, which is
    // still within the 3.4 trunk.
    for (const Vec3 tip : {Vec3{1.9f, 5.4f, 0.4f}, Vec3{-1.6f, 5, 1}, Vec3{0, 6.4f, -1.2f}, Vec3{-1, 4, -1.6f}})
        m.TaperRod({0, tip.y / 2, 0}, tip, 0.2f, 0, 4);
    return m.Build();
}

} // namespace

const MeshPtr& TreeMesh(TreeKind kind)
{
    // The order must match TreeKind, whose value is the index. The first call builds all seven.
    static const std::array meshes{Broadleaf(kLeaf), Broadleaf(kRose), Broadleaf(kGold), Poplar(),
                                   Pine(),           Palm(),           DeadTree()};
    return meshes[static_cast<size_t>(kind)];
}

} // namespace vex
