/*
 * Tells where a mesh component is, whether the main camera would see it and what colour it has,
 * and packs it into a Model for drawing. IsSeenBy tests the rough bounds against the view, the
 * distance limits and the layer; IsVisible asks it for one renderer, UpdateVisibility for the
 * renderers beside the watchers. Enabling and disabling move components in and out of the rosters
 * in `drawables`.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace vex {
namespace {

bool IsSeenBy(const MeshRenderer& renderer, const Camera& camera, const View& view)
{
    if (!renderer.IsRunning() || !renderer.mesh)
        return false;
    const Bounds bounds = renderer.RoughBounds();
    return view.Sees(bounds) && renderer.IsInRange(camera, Distance(view.position, bounds.ClosestPoint(view.position)));
}

} // namespace

Mesh& MeshRenderer::OwnMesh()
{
    // A null mesh has a count of 0 and gets an empty one. A Model from ToModel shares the mesh, so
    // while one is alive this makes a copy, and the Model keeps the old geometry.
    if (mesh.use_count() != 1)
        mesh = std::make_shared<Mesh>(mesh ? *mesh : Mesh{});
    return *mesh;
}

Material& MeshRenderer::OwnMaterial()
{
    if (material.use_count() != 1)
        material = MakeMaterial(material ? *material : Material{});
    return *material;
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!mesh)
        return {};
    return bones.empty() ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : ToModel().WorldBounds();
}

Bounds MeshRenderer::RoughBounds() const
{
    if (!mesh || boneReach <= 0.0f || bones.empty() || !bones.front())
        return WorldBounds();
    // The first axis gives the bone's scale, taken as the same along all three. A reach of 1.5 at
    // scale 2 makes a cube 6 wide.
    const Mat4& bone = bones.front()->WorldMatrix();
    return Bounds::Around(bone[3], kOne * (2.0f * boneReach * Length(Vec3(bone[0]))));
}

bool MeshRenderer::IsVisible() const
{
    const Camera* camera = Camera::Main();
    return camera && IsSeenBy(*this, *camera, camera->CurrentView());
}

bool MeshRenderer::IsInRange(const Camera& camera, float distance) const
{
    const float bias = TheQuality().lodBias;
    // The near limit is included and the far one is not, so two levels that meet at 40 never both
    // draw. With a bias of 1.5 they change over at 60.
    return distance >= minDistance * bias && distance < maxDistance * bias && camera.Shows(Owner().Layer(), distance);
}

Color MeshRenderer::ColorAt(Vec3 point) const
{
    const Vertex* vertex = mesh ? mesh->SurfaceAt(Owner().PointToLocal(point)) : nullptr;
    if (!vertex)
        return kWhite;
    const Color color = vertex->color.ToColor() * (vertex->tint == kNoTint ? kWhite : tints[vertex->tint]);
    if (!material)
        return color;
    if (const Texture* texture = material->texture.get()) {
        // Floored before the cast, which would round towards zero: a texel of -0.25 must become
        // -1, not 0.
        const Vec2 texel = glm::floor(vertex->uv * material->textureScale * Vec2{texture->Width(), texture->Height()});
        return color * material->color * texture->ColorAt(static_cast<int>(texel.x), static_cast<int>(texel.y));
    }
    return color * material->color;
}

Model MeshRenderer::ToModel() const
{
    Model model{mesh, material, Owner().WorldMatrix(), tints};
    model.bones.reserve(bones.size());
    // A missing bone still takes up its place, because vertices pick their bone by index.
    for (const Ref<Object>& bone : bones)
        model.bones.push_back(bone ? bone->WorldMatrix() : model.toWorld);
    return model;
}

void MeshRenderer::OnEnable()
{
    drawables.meshes.Add(*this, seat);
}

void MeshRenderer::OnDisable()
{
    drawables.meshes.Remove(seat);
}

void VisibilityWatcher::OnEnable()
{
    drawables.watchers.Add(*this, seat);
}

void VisibilityWatcher::OnDisable()
{
    drawables.watchers.Remove(seat);
}

void UpdateVisibility()
{
    const Ref<Camera> camera = Camera::Main();
    const std::optional<View> view = camera ? std::optional(camera->CurrentView()) : std::nullopt;
    drawables.watchers.ForEach([&](VisibilityWatcher& watcher) {
        const Ref<MeshRenderer> renderer = watcher.Get<MeshRenderer>();
        const bool isVisible = camera && renderer && IsSeenBy(*renderer, *camera, *view);
        // The new state is stored before the callback runs, so a change is reported once even if
        // the callback fails.
        if (std::exchange(*watcher.wasVisible, isVisible) != isVisible)
            Guarded(&watcher, [&] { watcher.OnVisibilityChanged(isVisible); });
    });
}

} // namespace vex
