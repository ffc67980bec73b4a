/*
 * Keeps each collider's proxy in the simulation in step with its component. Setters store the new
 * value and mark the proxy stale through Reshape, while a change of trigger state or of body
 * uproots it. The proxy is held from OnEnable to OnDisable, so the setters test for it, whereas
 * the scene callbacks rely on it being there.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world/world.h"

namespace vex {

using physics::Proxy;

void Collider::SetTrigger(bool on)
{
    if (std::exchange(isTrigger, on) != on && *proxy) {
        (*proxy)->isTrigger = on;
        (*proxy)->Uproot();
    }
}

void Collider::SetCenter(Vec3 local)
{
    center = local;
    Reshape();
}

Ref<Body> Collider::AttachedBody() const
{
    return IsCharacter() ? nullptr : GetInParents<Body>();
}

Bounds Collider::WorldBounds() const
{
    const Mat4 placement = Compose(Owner().PointToWorld(center), Rotation());
    return ShapeAt(Owner().WorldScale()).LocalBounds().Transformed(placement);
}

void Collider::OnEnable()
{
    // make_unique's default deleter is not the one that Handle uses, so ownership is released into
    // the Handle, which frees the proxy through Release.
    proxy = physics::Handle<Proxy>(std::make_unique<Proxy>(*this).release());
}

void Collider::OnDisable()
{
    proxy->reset();
}

void Collider::OnMoved()
{
    // A dynamic actor's collider that moves while the world writes poses is not marked stale, nor
    // is one whose actor is dormant. A collider without an actor always is.
    const physics::Actor* actor = (*proxy)->actor;
    const bool isCarriedBySimulation = actor && actor->IsDynamic() && physics::TheWorld().isWritingPoses;
    if (!isCarriedBySimulation && !(actor && actor->IsDormant()))
        Reshape();
}

void Collider::OnReparented()
{
    if ((*proxy)->AttachedBody() != AttachedBody())
        (*proxy)->Uproot();
    Reshape();
}

void Collider::OnLayerChanged()
{
    (*proxy)->SetLayer(Owner().Layer());
}

void Collider::Reshape()
{
    if (*proxy)
        (*proxy)->MarkStale();
}

void BoxCollider::SetSize(Vec3 value)
{
    size = value;
    Reshape();
}

ScaledShape BoxCollider::ShapeAt(Vec3 scale) const
{
    return {.halfSize = glm::abs(size * scale) * 0.5f};
}

void SphereCollider::SetRadius(float value)
{
    radius = value;
    Reshape();
}

ScaledShape SphereCollider::ShapeAt(Vec3 scale) const
{
    const Vec3 radii = glm::abs(scale * radius);
    return {.radius = std::max({radii.x, radii.y, radii.z})};
}

void CapsuleCollider::SetRadius(float value)
{
    radius = value;
    Reshape();
}

void CapsuleCollider::SetHeight(float value)
{
    height = value;
    Reshape();
}

void CapsuleCollider::SetAxis(Axis value)
{
    axis = value;
    Reshape();
}

ScaledShape CapsuleCollider::ShapeAt(Vec3 scale) const
{
    const int along = static_cast<int>(axis);
    scale = glm::abs(scale);
    ScaledShape shape{.radius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    shape.halfSize[along] = std::max(height * 0.5f * scale[along] - shape.radius, 0.0f);
    return shape;
}

void MeshCollider::SetShape(CollisionShapePtr value)
{
    shape = std::move(value);
    Reshape();
}

ScaledShape MeshCollider::ShapeAt(Vec3 scale) const
{
    return {.prebuilt = shape, .scale = scale};
}

} // namespace vex
