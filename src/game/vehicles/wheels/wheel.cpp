/*
 * Simulates one wheel in each physics step: it looks for the ground, works out how fast free
 * rolling would turn the wheel, blends in drive and brakes, and turns the difference into friction
 * on the vehicle. Each stage leaves its result in fields that the next one reads, so OnPhysicsStep
 * must keep its order: contact, raw speed, driven speed, slip, grip. Suspension and DriveForce
 * supply the inputs, and the drive gets a feedback speed in return. While the body sleeps, a step
 * does nothing unless a size, the pressure or the burst has changed or air is leaking.
 */
#include "game/vehicles/wheels/wheel.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/drivetrain/drive_force.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr float kShortestCast = 0.001f;
// A wheel that turns once a second reads about 314 on this scale, not 60.
constexpr float kRpmPerTurnASecond = 100.0f * kPi; ///< The drivetrain's own scale, which all gearing is tuned to.
constexpr float kSlipPerSpeed = 0.1f;
constexpr float kSlipPerRpm = 0.01f;
constexpr float kBrakePerAxleFriction = 0.1f;
constexpr float kIdleRpm = 0.01f;

// The limit is about 1.1e-44, so in practice only zero itself passes, of either sign.
bool IsNearlyZero(float value)
{
    return std::abs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

} // namespace

void Wheel::OnCreate()
{
    WheelBase::OnCreate();
    suspensionParent = Owner().Parent()->Get<Suspension>();
    targetDrive = Get<DriveForce>();
    rim = Owner().Child(0);
    tire = rim ? rim->Child(0) : nullptr;
}

void Wheel::OnStart()
{
    initialTireRadius = tireRadius;
    initialRimRadius = rimRadius;
    initialTireWidth = tireWidth;
    initialRimWidth = rimWidth;
    // Sizes other than zero still differ from the previous ones after this first call, so
    // IsChanging reports a change until a full step has tracked them again.
    TrackSizes();
    TrackPopped();
    initialTirePressure = tirePressure;
    actualRadius = RollingRadius();
    travelDist = suspensionParent->targetCompression;
    forceApplicationPoint = Position();
    if (const Ref<VehicleParent> vehicle = Owner().GetInParents<VehicleParent>())
        pc = vehicle->netCar;
    // Must precede the tyre's copy, which needs both the `canDetach` set here and the loose wheel
    // as its parent.
    if (rim)
        MakeDetachedWheel(*rim);
    // Done before MakeDetachedTire, which copies the tyre's material, so that the loose tyre is
    // black too.
    if (tire && ProgressManager::Instance->qualityLevel == ProgressManager::kLowestQuality)
        BlackenTire();
    if (tire && canDetach)
        MakeDetachedTire();
    if (rim && generateHardCollider) {
        Object& holder = Owner().AddChild("Rim Collider");
        holder.SetLayer(GlobalControl::ignoreWheelCastLayer);
        sphereColTr = holder;
        sphereCol = holder.Add<SphereCollider>();
        sphereCol->surface = GlobalControl::frictionlessMatStatic;
        // Needed here because the first step finds the rim sizes already tracked and would not fit
        // the collider.
        FitRimCollider();
    }
}

bool Wheel::TrackSizes()
{
    const auto track = [](float& seen, float& previous, float value) {
        // After a change from 0.5 to 0.6, `seen` holds 0.6 and `previous` 0.5. The next call makes
        // both 0.6 and reports no change.
        previous = std::exchange(seen, value);
        return seen != previous;
    };
    // Every one of them, without stopping at the first change.
    const bool isChanged[] = {track(setTireRadius, tireRadiusPrev, tireRadius),
                              track(setRimRadius, rimRadiusPrev, rimRadius),
                              track(setTireWidth, tireWidthPrev, tireWidth), track(setRimWidth, rimWidthPrev, rimWidth),
                              track(setTirePressure, tirePressurePrev, tirePressure)};
    return std::ranges::any_of(isChanged, std::identity{});
}

// Compares in two stages: the present values with the tracked ones, and those with the ones
// before. The second stage lets one more step run after a change, which brings both sets level. A
// leak stops counting once the pressure is zero, so a car can sleep on a flat tyre.
bool Wheel::IsChanging() const
{
    const float sizes[] = {tireRadius, rimRadius, tireWidth, rimWidth, tirePressure};
    const float seen[] = {setTireRadius, setRimRadius, setTireWidth, setRimWidth, setTirePressure};
    const float before[] = {tireRadiusPrev, rimRadiusPrev, tireWidthPrev, rimWidthPrev, tirePressurePrev};
    return !std::ranges::equal(sizes, seen) || !std::ranges::equal(seen, before) || popped != setPopped ||
           setPopped != poppedPrev || (airLeakTime >= 0.0f && tirePressure > 0.0f);
}

bool Wheel::TrackPopped()
{
    poppedPrev = std::exchange(setPopped, popped);
    return setPopped != poppedPrev;
}

void Wheel::OnPhysicsStep()
{
    // Asleep, the body stands where the last step left it, and so does all that the wheel found. A new size or a
    // leak wakes it, so that the wheel refits and the car settles on it.
    if (vp->IsAsleep()) {
        if (!IsChanging())
            return;
        rb->Wake();
    }
    const Suspension& suspension = *suspensionParent;
    // The radius comes first, because the circumference, the ray's length and the contact distance
    // all depend on it.
    actualRadius = RollingRadius();
    circumference = 2.0f * kPi * actualRadius;
    // This step's ray has not been cast yet, so the point is the last step's. In the air that
    // point marks no ground, and the wheel's own position serves instead.
    localVel = rb->VelocityAt(applyForceAtGroundContact && grounded ? forceApplicationPoint : Position());
    ReadDriveInputs();

    if (getContact)
        FindContact();
    else if (grounded)
        contactPoint.point += localVel * PhysicsStep();
    // Reset only after FindContact, because PlayLanding reads the time spent in the air.
    airTime = grounded ? 0.0f : airTime + PhysicsStep();
    forceApplicationPoint = applyForceAtGroundContact ? contactPoint.point : Position();

    if (connected) {
        UpdateRawRpm();
        ApplyDriveAndBrakes();
    } else {
        rawRPM = currentRPM = targetDrive->feedbackRPM = 0.0f;
    }

    const bool isDropping = !grounded && suspension.compression >= travelDist;
    // Only a wheel that drops in the air eases outwards: an `extendSpeed` of 20 and a step of 0.02
    // s cover 0.4 of the gap. Otherwise the factor of 1 takes over the suspension's compression at
    // once.
    travelDist = Lerp(travelDist, suspension.compression, isDropping ? suspension.extendSpeed * PhysicsStep() : 1.0f);

    PlaceRim();
    if (connected) {
        updatedSize = TrackSizes();
        if (setRimWidth != rimWidthPrev || setRimRadius != rimRadiusPrev)
            FitRimCollider();
        MeasureSlip();
        if (grounded)
            ApplyFriction();
        if (IsBurningOut())
            ApplyBurnoutYaw();
        updatedPopped = TrackPopped();
        if (updatedPopped && tire)
            tire->SetActive(!popped);
        // A burst in here is tracked by the next step, which then hides the tyre. Until that has
        // happened IsChanging keeps the wheel from skipping its step.
        LeakAir();
    }
    TurnAndSpin();
}

const GroundSurface& Wheel::Ground() const
{
    return GroundSurfaceMaster::surfaceTypesStatic.at(contactPoint.surfaceType);
}

void Wheel::ReadDriveInputs()
{
    const Suspension& suspension = *suspensionParent;
    actualEbrake = suspension.ebrakeEnabled ? suspension.ebrakeForce : 0.0f;
    actualTargetRPM = suspension.driveInverted ? -targetDrive->rpm : targetDrive->rpm;
    // Burnout moves the torque from the drive's value to the pedal's: 0.4 from the drive, a full
    // pedal and a burnout of 0.5 give 0.7.
    actualTorque = suspension.driveEnabled ? Lerp(targetDrive->torque, std::abs(vp->accelInput), vp->burnout) : 0.0f;
}

void Wheel::FindContact()
{
    const Suspension& suspension = *suspensionParent;
    // The ray starts at the top of the travel, so it has to span both travel and radius. A radius
    // of 0.5, a distance of 0.4 and a target of 0.75 give a ray of 0.8. The lower limits keep its
    // length above zero.
    const float travel = suspension.suspensionDistance * std::max(suspension.targetCompression, kShortestCast);
    castDist = std::max(actualRadius + travel, kShortestCast);
    if (connected) {
        if (const RayHit* hit = FindGround(suspension.maxCompressPoint, suspension.springDirection, castDist))
            return TouchGround(*hit);
    }
    grounded = false;
    contactPoint = {.normal = Up(), .distance = suspension.suspensionDistance};
    contactVelocity = {};
}

void Wheel::TouchGround(const RayHit& hit)
{
    // `grounded` must still hold the last step's state here, so that only the first touch makes a
    // sound.
    if (!grounded && impactSnd)
        PlayLanding();
    grounded = true;
    const Vec3 point = hit.point + localVel * PhysicsStep();
    // Ground with a body of its own may move, and slip is measured against it: a wheel carried
    // along by a platform has no relative velocity.
    contactVelocity = hit.body ? hit.body->VelocityAt(point) : Vec3{};
    contactPoint = {.grounded = true,
                    .col = hit.collider,
                    .point = point,
                    .normal = hit.normal,
                    .relativeVelocity = Owner().DirectionToLocal(localVel - contactVelocity),
                    .distance = hit.distance - actualRadius,
                    .surfaceFriction = GripOf(*hit.collider)};
    // Testing for kNoLeak starts the leak once. Otherwise each step on spiked ground would set the
    // count back to zero and play the sound again.
    if (canPop && airLeakTime == kNoLeak && !popped && hit.collider->Owner().HasTag(tag::kPopTire))
        Deflate();
}

void Wheel::PlayLanding()
{
    SoundClip clip = popped ? rimHitClip : SoundClip{};
    // The last of several clips is never picked.
    if (!popped && !tireHitClips.empty())
        clip = tireHitClips[Random().Int(0, static_cast<int>(tireHitClips.size()) - 1)];
    if (!clip)
        return;
    // Short hops stay quiet: 0.5 s in the air gives 0.25 here and a pitch of 0.9.
    impactSnd->PlayOneShot(clip, Clamp01(Square(airTime)));
    impactSnd->pitch = Lerp(0.8f, 1.0f, airTime);
}

void Wheel::UpdateRawRpm()
{
    const Suspension& suspension = *suspensionParent;
    if (grounded) {
        // The scale cancels out to 50 times speed over radius, so 10 units a second on a radius of
        // 0.5 read as 1000.
        const float turnsASecond = contactPoint.relativeVelocity.x / circumference;
        rawRPM = -suspension.flippedSideFactor * turnsASecond * kRpmPerTurnASecond;
    } else {
        const float effort = actualTorque + suspension.brakeForce * vp->brakeInput + actualEbrake * vp->ebrakeInput;
        // In the air the speed carries over between steps. Drive and brakes together set how
        // quickly it nears the drive's target, and with neither it stays as it is.
        rawRPM = Lerp(rawRPM, actualTargetRPM, Clamp01(TimeScale() * effort));
    }
}

void Wheel::UpdateBrakeForce()
{
    const Suspension& suspension = *suspensionParent;
    brakeCheckValue = suspension.skidSteerBrake ? vp->localAngularVel.y : vp->localVelocity.z;
    // Going backwards, the pedals swap.
    const float pedal = vp->brakeIsReverse && brakeCheckValue <= 0.0f ? Clamp01(vp->accelInput) : vp->brakeInput;
    brakeForce = suspension.brakeForce * pedal;
    if (IsNearlyZero(actualTorque))
        brakeForce += axleFriction * kBrakePerAxleFriction;
    // At full burnout a wheel with a target speed loses its brake and can spin, while a wheel
    // without one keeps its brake.
    if (targetDrive->rpm != 0.0f)
        brakeForce *= 1.0f - vp->burnout;
}

// Blends three speeds in turn: from rolling to the drive's target, from there to a standstill, and
// from rolling to that result. With a raw speed of 1000, a target of 2000, a torque of 0.5 that
// the curve leaves alone and no brakes, `driven` is 1500 and `currentRPM` 1250. A full brake
// without torque gives 0, a locked wheel.
void Wheel::ApplyDriveAndBrakes()
{
    // Runs even for a jammed wheel, so `brakeForce` is up to date in either case.
    UpdateBrakeForce();
    if (suspensionParent->jammed) {
        currentRPM = targetDrive->feedbackRPM = 0.0f;
        return;
    }
    const float handBrake = actualEbrake * vp->ebrakeInput;
    const bool isCoasting =
        (IsNearlyZero(actualTorque) && std::abs(actualTargetRPM) < kIdleRpm) || IsNearlyZero(actualTargetRPM);
    // The curve is left out only when the wheel coasts with no brake at all, axle friction
    // included.
    const bool isShaped = !isCoasting || brakeForce + handBrake > 0.0f;
    const auto shaped = [&](float torque) { return isShaped ? EvaluateTorque(torque) : torque; };

    const float driven = Lerp(rawRPM, actualTargetRPM, Clamp01(shaped(actualTorque)));
    const float braked = Lerp(driven, 0.0f, Clamp01(std::max(brakeForce, handBrake)));
    currentRPM = Lerp(rawRPM, braked, Clamp01(shaped(brakeForce + actualTorque + handBrake)));
    targetDrive->feedbackRPM = Lerp(currentRPM, rawRPM, Clamp01(feedbackRpmBias));
}

float Wheel::EvaluateTorque(float torque) const
{
    // At a limit of 1000 and a raw speed of 250 towards the target, a quarter of the result is
    // plain torque and the rest comes from the curve. A limit of 0 switches the curve off and
    // avoids dividing by zero.
    const float nearness = rpmBiasCurveLimit == 0.0f ? 1.0f : rawRPM / (rpmBiasCurveLimit * Sign(actualTargetRPM));
    return Lerp(rpmBiasCurve.Evaluate(torque), torque, nearness);
}

void Wheel::MeasureSlip()
{
    sidewaysSlip = grounded ? contactPoint.relativeVelocity.z * kSlipPerSpeed / sidewaysCurveStretch : 0.0f;
    // A gap of 100 between rolling and driven speed is a slip of 1 at a stretch of 1. The sign
    // tells braking from wheelspin, and ApplyFriction takes the push's direction from it. Neither
    // stretch may be zero.
    forwardSlip = grounded ? (rawRPM - currentRPM) * kSlipPerRpm / forwardCurveStretch : 0.0f;
}

bool Wheel::IsBurningOut() const
{
    // The hand brake counts by its force on this wheel, so pulling the lever does not end the
    // burnout of a wheel it does not act on.
    return vp->burnout > 0.0f && targetDrive->rpm != 0.0f && actualEbrake * vp->ebrakeInput == 0.0f && grounded;
}

void Wheel::ApplyFriction()
{
    using enum SlipDependenceMode;
    const Suspension& suspension = *suspensionParent;
    const bool isForwardMixed = slipDependence == dependent || slipDependence == forward;
    const bool isSidewaysMixed = slipDependence == dependent || slipDependence == sideways;
    // The mixed slips only look up the curves. The direction of the push still comes from each
    // slip's own sign further down.
    forwardSlipFactor = forwardSlip - (isForwardMixed ? sidewaysSlip : 0.0f);
    sidewaysSlipFactor = sidewaysSlip - (isSidewaysMixed ? forwardSlip : 0.0f);
    // At 2 the factor stays 1 whatever the slip. At 1.2, a sideways slip of 0.5 leaves 0.7 of the
    // forward grip.
    forwardSlipDependenceFactor = Clamp01(forwardSlipDependence - Clamp01(std::abs(sidewaysSlip)));
    sidewaysSlipDependenceFactor = Clamp01(sidewaysSlipDependence - Clamp01(std::abs(forwardSlip)));

    const float forwardGrip = forwardFrictionCurve.Evaluate(std::abs(forwardSlipFactor)) *
                              (popped ? forwardRimFriction : forwardFriction) * forwardSlipDependenceFactor;
    // In a burnout the sideways grip fades with both burnout and pedal: 0.5 of each leaves a
    // quarter, and either at full leaves none, so the wheel can slide round.
    const float sidewaysGrip =
        sidewaysFrictionCurve.Evaluate(std::abs(sidewaysSlipFactor)) *
        (popped ? sidewaysRimFriction : sidewaysFriction) * sidewaysSlipDependenceFactor *
        normalFrictionCurve.Evaluate(Clamp01(Dot(contactPoint.normal, GlobalControl::worldUpDir))) *
        (IsBurningOut() ? (1.0f - vp->burnout) * (1.0f - std::abs(vp->accelInput)) : 1.0f);
    const Vec3 grip{suspension.flippedSideFactor * F::SignOrZero(forwardSlip) * forwardGrip, 0.0f,
                    -F::SignOrZero(sidewaysSlip) * sidewaysGrip};

    // A loaded wheel that is moving sideways grips up to twice as hard.
    const float sidewaysMotion = Clamp01(std::abs(Dot(localVel, suspension.forwardDir)) * 10.0f);
    // A compression of 0.4 with full sideways motion gives 0.8. A hanging or sideways-still wheel
    // gets 0.5.
    const float load = 0.5f + 0.5f * (1.0f - suspension.compression) * sidewaysMotion;
    const Vec3 target = Owner().DirectionToWorld(grip) * load * contactPoint.surfaceFriction;
    // Closes part of the gap in each step: a smoothness of 0.5 halves it, 0 jumps to the target,
    // and 1 would freeze the force.
    frictionForce = Lerp(frictionForce, target, Clamp01(1.0f - frictionSmoothness));

    Accelerate(frictionForce, forceApplicationPoint);
    if (const Ref<Body> ground = contactPoint.col ? contactPoint.col->AttachedBody() : nullptr)
        ground->AddForceAt(-frictionForce, contactPoint.point, Push::Acceleration);
}

void Wheel::ApplyBurnoutYaw()
{
    constexpr float kTorqueLimit = 0.1f;
    const Suspension& suspension = *suspensionParent;
    // A speed of 2000 at full burnout gives 0.2 for any torque from 0.1 up. Its sign follows the
    // wheel's, so reversing the spin reverses the push.
    const float wheelspin = currentRPM * 0.001f * std::min(targetDrive->torque, kTorqueLimit) * vp->burnout;
    const float grip = (popped ? 0.5f : 1.0f) * contactPoint.surfaceFriction;
    const Vec3 left = -suspension.forwardDir * suspension.flippedSideFactor;
    Accelerate(left * (vp->steerInput * vp->burnoutSpin * wheelspin * grip), suspension.Position());
}

} // namespace vex
