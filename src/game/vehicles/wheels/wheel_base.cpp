#include "game/vehicles/wheels/wheel_base.h"

namespace vex {

std::optional<RayHit> WheelBase::FindGround(Vec3 origin, Vec3 direction, float reach) const
{
    const auto isGround = [this](const RayHit& hit) { return !hit.collider->Owner().IsWithin(vp->Owner()); };
    const LayerMask layers = GlobalControl::wheelCastMaskStatic;
    // The nearest hit nearly always serves, and costs no list.
    const std::optional<RayHit> nearest = CastRay(origin, direction, reach, layers, Triggers::Ignore);
    if (!nearest || isGround(*nearest))
        return nearest;
    for (const RayHit& hit : CastRayAll(origin, direction, reach, layers, Triggers::Ignore)) {
        if (isGround(hit))
            return hit;
    }
    return std::nullopt;
}

void WheelBase::ComeLoose(Object& model, const Mesh& outline, Surface surface)
{
    connected = false;
    Object& loose = Clone(model, model.Position(), model.Rotation());
    detachedWheel = loose;
    loose.name = vp->Owner().name + "'s Detached Wheel";
    loose.SetLocalScale(model.WorldScale());
    loose.SetLayerOfTree(layer::kDetachablePart);
    loose.Add<MeshCollider>(CollisionShape::Convex(outline)).surface = surface;

    Body& body = loose.Add<Body>();
    body.SetMass(mass);
    body.SetVelocity(rb->VelocityAt(model.Position()));
    body.SetAngularVelocity(rb->AngularVelocity());
    rb->SetMass(rb->Mass() - mass);
    model.SetActive(false);
}

void WheelBase::ComeBack(Object& model)
{
    connected = true;
    Destroy(detachedWheel);
    rb->SetMass(rb->Mass() + mass);
    model.SetActive(true);
}

} // namespace vex
