/*
 * Keeps the state that describes a vehicle: its inputs, its motion relative to the ground,
 * grounded wheels, burnout, reversing and rest. OnPhysicsStep works in a fixed order, later stages
 * using earlier ones: inputs, waking, wheel groups, ground contact, motion, then burnout,
 * reversing and sleep. Shift requests live by frames instead and expire in OnFrame. A trailer runs
 * the same code, but copies its inputs from the vehicle that tows it.
 */
#include "game/vehicles/vehicle_parent.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/hover/hover_wheel.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kCrawlSpeed = 1.0f;      ///< Below it a vehicle may park or start to reverse.
constexpr float kBurnoutEndSpeed = 5.0f; ///< A burnout has faded away at this speed.
constexpr float kBurnoutRate = 10.0f;    ///< Per second, before smoothing.
constexpr float kFaintestBurnout = 0.01f;
// Standing on its wheels this still, for this long, with no input, a vehicle sleeps. Its springs and tyres push it
// in every step, so its body would otherwise never rest.
constexpr float kStillSpeed = 0.08f;
constexpr float kStillSpin = 0.25f; ///< Radians per second.
constexpr float kStillSeconds = 0.5f;

/// Each value counts as much as all before it together.
template <class Parts, class Measure>
float RunningMean(const Parts& parts, Measure measure)
{
    // For 0.2, 0.4 and 0.6 this gives 0.3 and then 0.45, where a plain mean gives 0.4, so the
    // order of the wheels matters.
    float mean = parts.empty() ? 0.0f : measure(*parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i)
        mean = (mean + measure(*parts[i])) * 0.5f;
    return mean;
}

/// Lets a request stand until the frame after the one that first sees it.
void ExpireRequest(bool& isPressed, bool& isSeen)
{
    // The first call after a press just marks it as seen and the second drops it, so code that
    // runs later in the first frame still finds the request.
    if (isSeen)
        isPressed = false;
    isSeen = isPressed;
}

} // namespace

void WheelCheckGroup::SetCasting(bool isCasting) const
{
    for (const Ref<Wheel>& wheel : wheels)
        wheel->getContact = isCasting;
    for (const Ref<HoverWheel>& wheel : hoverWheels)
        wheel->getContact = isCasting;
}

void VehicleParent::OnCreate()
{
    rb = Get<Body>();
    myMeshId = Random().Int(0, numOfMeshes);
    if (!ProgressManager::Instance->OnlineMode && !popoCar)
        ResumeCulling();
    if (carLod) {
        LOD_ini_pos = carLod->LocalPosition();
        LOD_ini_Rot = carLod->LocalEulerAngles();
    }
}

void VehicleParent::OnStart()
{
    norm = NewObject(Owner().name + "'s Normal Orientation", Position(), LookRotation(Up(), Forward()));
    PlaceCenterOfMass();
    if (towVehicle)
        HitchTrailer();
    if (sparks)
        sparks->Owner().SetParent({});
    if (const Ref<FollowAI> ai = Get<FollowAI>())
        JoinTraffic(*ai);
    PickRandomBody();
    renderDistance = ProgressManager::Instance->CarDistance();
    if (ProgressManager::Instance->OnlineMode)
        PlaySpawnEffectOnline();
}

void VehicleParent::OnDestroy()
{
    if (HoldsLocalAvatar())
        MPGameManager::Instance->ExitCar();
    Destroy(norm);
    Destroy(carLod);
    if (sparks)
        Destroy(sparks->Owner());
}

void VehicleParent::PlaceCenterOfMass()
{
    float drop = 0.0f;
    if (suspensionCenterOfMass && hover)
        drop = RunningMean(hoverWheels, [](const HoverWheel& wheel) { return wheel.hoverDistance; });
    else if (suspensionCenterOfMass)
        drop = RunningMean(wheels, [](const Wheel& wheel) { return wheel.suspensionParent->suspensionDistance; });
    rb->SetCenterOfMass(centerOfMassOffset - kUp * drop);
}

void VehicleParent::HitchTrailer()
{
    const Joint& hitch = *towVehicle->Get<Joint>();
    // Puts the two anchors on one spot: with connectedAnchor at z -2 and anchor at z 3, the
    // trailer's origin lands at z -5 in this vehicle's space.
    newTow = Clone(*towVehicle, Owner().PointToWorld(hitch.connectedAnchor.value() - hitch.anchor), Rotation());
    newTow->Get<Joint>()->Connect(*rb);
    newTow->SetActive(true);
    newTow->Get<VehicleParent>()->inputInherit = this;
}

void VehicleParent::SetEbrake(float f)
{
    const bool isParked = velMag < kCrawlSpeed && accelInput == 0.0f && (brakeInput == 0.0f || !brakeIsReverse);
    // Once on, the brake holds at 1 even for an f of 0 while the vehicle stands with no throttle.
    // The first call after it moves or accelerates follows f again.
    const bool isLatched = (f > 0.0f || ebrakeInput > 0.0f) && holdEbrakePark && isParked;
    ebrakeInput = isLatched ? 1.0f : Clamp01(f);
}

void VehicleParent::OnFrame()
{
    ExpireRequest(upshiftPressed, stopUpshift);
    ExpireRequest(downshiftPressed, stopDownShift);
    if (inputInherit)
        InheritInputOneShot();
}

// Runs after the trailer's own expiry, so the leader decides how long a request stands.
void VehicleParent::InheritInputOneShot()
{
    upshiftPressed = inputInherit->upshiftPressed;
    downshiftPressed = inputInherit->downshiftPressed;
}

void VehicleParent::InheritInput()
{
    const VehicleParent& leader = *inputInherit;
    accelInput = leader.accelInput;
    brakeInput = leader.brakeInput;
    steerInput = leader.steerInput;
    ebrakeInput = leader.ebrakeInput;
    pitchInput = leader.pitchInput;
    yawInput = leader.yawInput;
    rollInput = leader.rollInput;
}

void VehicleParent::OnPhysicsStep()
{
    // Twice the body's speed, while velMag is the plain figure, so a limit made for one does not
    // fit the other.
    speed = 2.0f * rb->Speed();
    if (std::isnan(Position().x)) {
        Owner().SetPosition({});
        return;
    }
    if (inputInherit)
        InheritInput();
    if (isResting && (!IsAsleep() || HasInput())) {
        isResting = false;
        rb->Wake();
    }
    if (!wheelGroups.empty())
        AdvanceWheelGroups();
    CountGroundedWheels();
    if (groundedWheels > 0)
        crashing = false;
    // Needs the contact velocity from CountGroundedWheels, and supplies upDir and forwardDir to
    // norm and localVelocity to the stages after it.
    MeasureMotion();
    if (norm)
        norm->SetPose(Position(), LookRotation(groundedWheels == 0 ? upDir : wheelNormalAverage, forwardDir));
    UpdateBurnout();
    UpdateReversing();
    SleepWhenStill();
}

void VehicleParent::SleepWhenStill()
{
    // Once woken, it must stand still for the whole time again.
    if (isResting) {
        stillTime = 0.0f;
        return;
    }
    // Only on scenery: ground that can move would leave a sleeping vehicle hanging where it stood.
    const auto isOnBody = [](const auto& wheel) {
        return wheel->grounded && wheel->contactPoint.col && wheel->contactPoint.col->AttachedBody();
    };
    // All of this must hold in step after step; one failure sets the count back to zero. At a step
    // of 0.02 the half second takes about 25 steps.
    const bool isStill = groundedWheels > 0 && !HasInput() && velMag < kStillSpeed &&
                         Length(rb->AngularVelocity()) < kStillSpin && !rb->IsKinematic() &&
                         std::ranges::none_of(wheels, isOnBody) && std::ranges::none_of(hoverWheels, isOnBody);
    stillTime = isStill ? stillTime + PhysicsStep() : 0.0f;
    if (stillTime >= kStillSeconds) {
        rb->Sleep();
        isResting = true;
    }
}

bool VehicleParent::IsAsleep() const
{
    return isResting && !rb->IsKinematic() && rb->IsSleeping();
}

bool VehicleParent::HasInput() const
{
    // The handbrake is left out, so a vehicle parked on it can still sleep. The comparison is
    // exact, so the faintest stick deflection keeps the vehicle awake.
    const float inputs[] = {accelInput, brakeInput, steerInput, pitchInput, yawInput, rollInput};
    return boostButton || upshiftPressed || downshiftPressed ||
           std::ranges::any_of(inputs, [](float input) { return input != 0.0f; });
}

void VehicleParent::AdvanceWheelGroups()
{
    const std::size_t count = wheelGroups.size();
    // Off before on: with a single group both lines address the same one, and it must end up
    // casting. With three groups a full round takes three steps, and wheelLoopDone is true in the
    // step that serves the last.
    wheelGroups[(nextWheelGroup + count - 1) % count].SetCasting(false);
    wheelGroups[nextWheelGroup].SetCasting(true);
    nextWheelGroup = (nextWheelGroup + 1) % count;
    wheelLoopDone = nextWheelGroup == 0;
}

void VehicleParent::CountGroundedWheels()
{
    groundedWheels = 0;
    wheelContactsVelocity = {};
    const auto count = [this](bool isFirst, Vec3 normal) {
        wheelNormalAverage = isFirst ? normal : Normalized(wheelNormalAverage + normal);
        ++groundedWheels;
    };
    if (hover) {
        for (std::size_t i = 0; i < hoverWheels.size(); ++i) {
            if (hoverWheels[i]->grounded)
                count(i == 0, hoverWheels[i]->contactPoint.normal);
        }
        // Hover wheels leave the contact velocity at zero, so localVelocity is then measured
        // against the world.
        return;
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const Wheel& wheel = *wheels[i];
        if (!wheel.grounded)
            continue;
        wheelContactsVelocity = i == 0 ? wheel.contactVelocity : (wheelContactsVelocity + wheel.contactVelocity) * 0.5f;
        count(i == 0, wheel.contactPoint.normal);
    }
}

void VehicleParent::MeasureMotion()
{
    // On a deck moving at 10, a vehicle carried along at 10 has a local velocity of 0, while
    // velMag still says 10.
    localVelocity = Owner().DirectionToLocal(rb->Velocity() - wheelContactsVelocity);
    localAngularVel = Owner().DirectionToLocal(rb->AngularVelocity());
    sqrVelMag = LengthSquared(rb->Velocity());
    velMag = std::sqrt(sqrVelMag);
    forwardDir = Forward();
    rightDir = Right();
    upDir = Up();
    forwardDot = Dot(forwardDir, GlobalControl::worldUpDir);
    rightDot = Dot(rightDir, GlobalControl::worldUpDir);
    upDot = Dot(upDir, GlobalControl::worldUpDir);
}

void VehicleParent::UpdateBurnout()
{
    const bool canBurnOut = groundedWheels > 0 && !hover && !accelAxisIsBrake && burnoutThreshold >= 0.0f;
    // With a step of 0.02 and a smoothness of 0.5 the blend is 0.1. At full throttle and a speed
    // of 2.5 the goal is 0.5, so the first step takes burnout from 0 to 0.05, before engine
    // health.
    const float blend = PhysicsStep() * (1.0f - burnoutSmoothness) * kBurnoutRate;
    if (canBurnOut && accelInput > burnoutThreshold && brakeInput > burnoutThreshold) {
        const float slowness = 1.0f - Clamp01(std::abs(localVelocity.z) / kBurnoutEndSpeed);
        burnout = Lerp(burnout, std::abs(accelInput) * slowness, blend);
    } else {
        // Lerp alone would creep towards zero, and UpdateReversing waits for exactly zero.
        burnout = burnout > kFaintestBurnout ? Lerp(burnout, 0.0f, blend) : 0.0f;
    }
    if (engine)
        burnout *= engine->health;
}

void VehicleParent::UpdateReversing()
{
    // Rolling backwards with the brake released meets neither condition, so the flag stays set
    // until the vehicle stops, moves forward or burns out.
    if (brakeIsReverse && brakeInput > 0.0f && localVelocity.z < kCrawlSpeed && burnout == 0.0f)
        reversing = true;
    else if (localVelocity.z >= 0.0f || burnout > 0.0f)
        reversing = false;
}

Ref<Wheel> VehicleParent::FindWheelbyID(int wheelId) const
{
    const std::string_view corner = wheelId >= 0 && wheelId < std::ssize(kWheelCorners) ? kWheelCorners[wheelId] : "";
    Ref<Wheel> last;
    for (const Ref<Wheel>& wheel : wheels) {
        if (wheel->Owner().Parent()->name.find(corner) != std::string::npos)
            last = wheel;
    }
    return last;
}

// Both values replace what the body had: nothing is added and mass plays no part. The torque is
// used as an angular velocity.
void VehicleParent::ApplyForce(Vec3 velocity, Vec3 torque)
{
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(torque);
    const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    LogInfo("apply force: v: {}t: {}", text(velocity), text(torque));
}

} // namespace vex
