/*
 * Takes parts off a vehicle and puts them back, and breaks and mends glass. `Detach` gives a part
 * its own body and may hang it by a hinge, which `OnFrame` destroys once its anchor has been
 * displaced too far; `Reattach` undoes this from what `OnStart` recorded. The `detached` and
 * `shattered` flags make repeated calls harmless.
 */
#include "game/vehicles/damage/loose_parts.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/root/kit_globals.h"

namespace vex {

void DetachablePart::OnStart()
{
    initialParent = Owner().Parent();
    initialLocalPos = Owner().LocalPosition();
    initialLocalRot = Owner().LocalRotation();
    initialLayer = Owner().Layer();
    // Starts equal to `initialLocalPos`, but `VehicleDamage::Loosen` later sets it to the dented
    // place. The other keeps the undamaged one for `Reattach`.
    initialPos = Owner().LocalPosition();
    parentBody = F::GetTopmostParentComponent<Body>(Owner());
}

void DetachablePart::OnFrame()
{
    constexpr float kSnapsAtSquared = 0.1f;
    // The limit is a squared length, so the hinge goes at a drift of about 0.32.
    if (hinge && LengthSquared(initialAnchor - displacedAnchor) > kSnapsAtSquared)
        Destroy(hinge);
}

void DetachablePart::Detach(bool makeJoint)
{
    if (std::exchange(detached, true))
        return;
    Owner().SetParent({});
    rb = Owner().Add<Body>();
    rb->SetMass(mass);
    rb->drag = drag;
    rb->angularDrag = angularDrag;
    SetSolid(true);
    if (!parentBody)
        return;
    // The part's mass leaves the vehicle here and returns in `Reattach`. The early return on
    // `detached` keeps it from being taken twice.
    parentBody->SetMass(parentBody->Mass() - mass);
    // The velocity at the part's own position includes what the vehicle's spin adds there, so the
    // part parts from it without a jerk.
    rb->SetVelocity(parentBody->VelocityAt(Position()));
    rb->SetAngularVelocity(parentBody->AngularVelocity());
    if (makeJoint && !joints.empty())
        HangFrom(Random().Pick(joints));
}

void DetachablePart::HangFrom(const PartJoint& joint)
{
    initialAnchor = displacedAnchor = joint.hingeAnchor;
    hinge = Owner().Add<HingeJoint>();
    hinge->anchor = joint.hingeAnchor;
    hinge->axis = joint.hingeAxis;
    hinge->connectedAnchor = initialPos + joint.hingeAnchor;
    hinge->useLimits = joint.useLimits;
    hinge->minAngle = joint.minLimit;
    hinge->maxAngle = joint.maxLimit;
    hinge->bounce = joint.bounciness;
    if (joint.useSpring) {
        hinge->spring = joint.springForce;
        hinge->damper = joint.springDamper;
        hinge->targetAngle = joint.springTargetPosition;
    }
    hinge->breakForce = breakForce;
    hinge->Connect(*parentBody);
}

void DetachablePart::Reattach()
{
    if (!std::exchange(detached, false))
        return;
    if (hinge)
        hinge->SetEnabled(false);
    rb->SetEnabled(false);
    Destroy(hinge);
    Destroy(rb);
    SetSolid(false);
    // The parent comes first, because the recorded pose is in its axes.
    Owner().SetParent(initialParent);
    Owner().SetLocalPose(initialLocalPos, initialLocalRot);
    if (parentBody)
        parentBody->SetMass(parentBody->Mass() + mass);
}

void DetachablePart::SetSolid(bool isSolid)
{
    Owner().SetLayer(isSolid ? layer::kDetachablePart : initialLayer);
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(isSolid);
}

void ShatterPart::OnCreate()
{
    rend = Get<MeshRenderer>();
    initialMat = rend->material;
}

void ShatterPart::Shatter()
{
    if (std::exchange(shattered, true))
        return;
    if (shatterParticles)
        shatterParticles->Play();
    if (brokenMaterial)
        rend->material = brokenMaterial;
    else
        rend->SetEnabled(false);
    if (shatterSnd)
        shatterSnd->Play();
}

void ShatterPart::Mend()
{
    if (!std::exchange(shattered, false))
        return;
    // Undoes either outcome of `Shatter`, the swapped material or the hidden renderer. An unbroken
    // part has already returned and keeps whatever material it wears now.
    rend->material = initialMat;
    rend->SetEnabled(true);
}

} // namespace vex
