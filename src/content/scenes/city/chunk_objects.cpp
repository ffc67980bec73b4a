/*
 * Puts a city chunk's scenery under a parent object. The chunk's meshes become one object each, on
 * layers that set how far off they are culled, while trees and fence panels get objects of their
 * own so that they can break singly. Such a thing has a solid collider and, around it, a larger
 * trigger on the breakable layer.
 */
#include "content/scenes/city/chunk_objects.h"

#include "content/models/attach_mesh.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

namespace vex {
namespace {

/// How far the trigger that breaks a thing stands out from it: more than a fast car covers in one physics step, so
/// that the thing is gone before the car can strike it.
constexpr float kBreakMargin = 1.0f;

void AddTree(Object& parent, const SiteFittings::Tree& tree)
{
    constexpr Vec3 kTrunk{0.55f, 4, 0.55f};
    Object& object = parent.AddChild("Tree", tree.spot.position, tree.spot.Rotation());
    object.tag = tag::kTree;
    object.SetLayer(layer::kCullFarthest);
    object.SetLocalScale(Vec3{tree.scale});
    ShowMesh(object, TreeMesh(tree.kind), TheCityModel().treeMaterial);
    // Twice the trunk's height and centred on its foot, so half of it is sunk in the ground, and a
    // car meets the straight side rather than the rounded end.
    object.AddChild("Trunk").Add<CapsuleCollider>(kTrunk.x / 2, 2 * kTrunk.y);

    // A child of its own, since an object has one layer and the tree's is taken up by culling.
    Object& bumper = object.AddChild("Bumper");
    bumper.SetLayer(layer::kBreakable);
    // At scale 1 this is 2.55 wide, one unit beyond the trunk on each side, and is raised by half
    // its height to stand on the ground. The tree's scale applies to it too.
    bumper.Add<BoxCollider>(kTrunk + Vec3{2, 0, 2} * kBreakMargin, kUp * (kTrunk.y / 2)).SetTrigger(true);
}

void AddFencePanel(Object& parent, const SiteFittings::FencePanel& panel)
{
    constexpr float kThickness = 0.15f;
    // Indexed by the kind's value, so the heights must be listed in the order of the kinds.
    const float height = kFenceHeights[static_cast<size_t>(panel.kind)];
    const Vec3 center = kUp * (height / 2);
    Object& object = parent.AddChild("Fence", panel.spot.position, panel.spot.Rotation());
    object.tag = tag::kFence;
    object.SetLayer(layer::kBreakable);
    // Reaches one unit to either side of the fence's middle line, but half a unit past each end: a
    // panel 4 long gets a trigger 5 long.
    object.Add<BoxCollider>(Vec3{panel.length + kBreakMargin, height, 2 * kBreakMargin}, center).SetTrigger(true);

    Object& boards = AttachMesh(object, "Boards", FenceMesh(panel.kind));
    boards.SetLayer(layer::kCullFar);
    // The mesh has a standard length and is stretched to fit. The scale sits on this child so that
    // it leaves the trigger alone, and the collider below takes the unstretched length because the
    // scale applies to it as well.
    boards.SetLocalScale({panel.length / kFencePanelLength, 1, 1});
    boards.Add<BoxCollider>(Vec3{kFencePanelLength, height, kThickness}, center);
}

} // namespace

void ShowChunkMesh(Object& parent, const MeshPtr& mesh, int layer, Shadow shadow, MaterialPtr material)
{
    // A chunk may lack any of its meshes, and then gets no object for it.
    if (!mesh)
        return;
    Object& object = parent.AddChild("Scenery");
    object.SetLayer(layer);
    ShowMesh(object, mesh, std::move(material)).castsShadow = shadow == Shadow::Cast;
}

void AddChunkDetail(Object& parent, const CityChunk& chunk)
{
    // Finer detail goes on nearer culling layers, and the large mesh alone casts a shadow. The
    // light pools and shade bring their own materials.
    ShowChunkMesh(parent, chunk.large, layer::kCullFar, Shadow::Cast);
    ShowChunkMesh(parent, chunk.medium, layer::kCullNear, Shadow::None);
    ShowChunkMesh(parent, chunk.small, layer::kCullNearest, Shadow::None);
    ShowChunkMesh(parent, chunk.lightPool, layer::kCullFar, Shadow::None, TheCityModel().lightPoolMaterial);
    ShowChunkMesh(parent, chunk.shade, layer::kCullNear, Shadow::None, TheCityModel().shadeMaterial);
    for (const auto& tree : chunk.fittings.trees)
        AddTree(parent, tree);
    for (const auto& panel : chunk.fittings.fences)
        AddFencePanel(parent, panel);
}

} // namespace vex
