/*
 * Finds the ground below a wheel and swaps the wheel's model for a loose physical copy when it
 * comes off. The copy is built once, hidden, and then only switched on and off. The vehicle's mass
 * drops and rises with each swap, so ComeLoose and ComeBack must alternate.
 */
#include "game/vehicles/wheels/wheel_base.h"

namespace vex {

// The result points into `wheelHits`, so it holds only until the next call clears that list.
const RayHit* WheelBase::FindGround(Vec3 origin, Vec3 direction, float reach)
{
    const auto isGround = [this](const RayHit& hit) { return !hit.collider->Owner().IsWithin(vp->Owner()); };
    const LayerMask layers = GlobalControl::wheelCastMaskStatic;
    hitIndex = 0;
    validHit = false;
    hitDist = kUnlimited;
    wheelHits.clear();
    // The nearest hit nearly always serves, and costs no list.
    const std::optional<RayHit> nearest = CastRay(origin, direction, reach, layers, Triggers::Ignore);
    if (!nearest)
        return nullptr;
    if (isGround(*nearest))
        wheelHits.push_back(*nearest);
    else
        wheelHits = CastRayAll(origin, direction, reach, layers, Triggers::Ignore);
    for (int i = 0; i < std::ssize(wheelHits); ++i) {
        const RayHit& hit = wheelHits[i];
        // The full list is not taken to be sorted, and it still contains the vehicle's own parts,
        // so both tests are needed.
        if (hit.distance < hitDist && isGround(hit)) {
            hitIndex = i;
            hitDist = hit.distance;
            validHit = true;
        }
    }
    return validHit ? &wheelHits[hitIndex] : nullptr;
}

void WheelBase::MakeDetachedWheel(const Object& model)
{
    // With an unlimited force no copy is made and `detachedWheel` stays null, so ComeLoose must
    // not be called then.
    canDetach = detachForce != kUnlimited;
    if (!canDetach)
        return;
    Object& loose = NewObject(vp->Owner().name + "'s Detached Wheel", model.Position(), model.Rotation());
    loose.SetActive(false);
    detachedWheel = loose;
    loose.SetLayer(layer::kDetachablePart);
    detachFilter = loose.Add<MeshRenderer>();
    if (const Ref<MeshRenderer> look = model.Get<MeshRenderer>()) {
        detachFilter->mesh = look->mesh;
        detachFilter->material = look->material;
        detachFilter->tints = look->tints;
    }
    detachedCol = loose.Add<MeshCollider>();
    detachedBody = loose.Add<Body>();
    detachedBody->SetMass(mass);
}

void WheelBase::ComeLoose(Object& model, const Mesh& outline, Surface surface)
{
    connected = false;
    Object& loose = *detachedWheel;
    loose.SetPosition(model.Position());
    loose.SetRotation(model.Rotation());
    // The model's world scale keeps the copy the same size although the model sits under other
    // objects.
    loose.SetLocalScale(model.WorldScale());
    detachedCol->SetShape(CollisionShape::Convex(outline));
    detachedCol->surface = surface;
    loose.SetActive(true);
    // Taken at the model's own position, so a spinning vehicle flings the wheel off with the speed
    // of that corner.
    detachedBody->SetVelocity(rb->VelocityAt(model.Position()));
    detachedBody->SetAngularVelocity(rb->AngularVelocity());
    rb->SetMass(rb->Mass() - mass);
    model.SetActive(false);
}

void WheelBase::ComeBack(Object& model)
{
    connected = true;
    detachedWheel->SetActive(false);
    rb->SetMass(rb->Mass() + mass);
    model.SetActive(true);
}

} // namespace vex
