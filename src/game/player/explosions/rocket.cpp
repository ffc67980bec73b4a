/*
 * Launches a rocket, guides it and bursts it once per flight. TakeForLaunch chooses the rocket,
 * and Fire clears what the last flight left and gives the first velocity. After that,
 * OnPhysicsStep steers a rocket that has a target, while timers take one without a target from
 * launch to cruise to fall. The trigger and the proximity fuse both end in Explode, and isFlying
 * lets only the first call through.
 */
#include "game/player/explosions/rocket.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/net/net_view.h"

namespace vex {
namespace {

constexpr float kAimingReach = 200.0f;
constexpr Vec3 kHelicopterAimOffset{0, 2, 0};
constexpr float kLaunchSpeed = 15.0f;
constexpr float kCruiseSpeed = 40.0f;
constexpr float kIgnitionDelay = 0.3f;
constexpr float kBurnTime = 5.0f;
constexpr float kSteeringRate = 90.0f;
constexpr float kProximityFuse = 5.0f;
constexpr float kBlastRadius = 12.5f;
constexpr float kBlastForce = 2.0f;

} // namespace

void Rocket::OnCreate()
{
    rig = Get<Body>();
    // Another player's rocket only shows the flight that its owner streams.
    if (const Ref<NetView> view = Get<NetView>(); view && !view->IsMine()) {
        Destroy(Ref<Component>(rig));
        if (const Ref<Collider> collider = Get<Collider>())
            Destroy(Ref<Component>(collider));
        SetEnabled(false);
        Destroy(Ref<Component>(*this));
    }
}

Rocket& Rocket::TakeForLaunch()
{
    if (!Owner().IsActiveSelf()) {
        Owner().SetActive(true);
        return *this;
    }
    Rocket& copy = *Clone(Owner()).Get<Rocket>();
    // An extra rocket is destroyed after its burst, so only the original stays behind for the next
    // launch.
    copy.DestroyOnCollision = true;
    return copy;
}

void Rocket::Fire(float speedMul)
{
    // A timer left from the last flight would speed up this one or make it fall too early.
    CancelAll();
    isFlying = true;
    tarOffset = {};
    Owner().SetPose(rocketSpawn->Position(), rocketSpawn->Rotation());
    // Without a target the rocket holds its aim. With one it must be free to turn, because the
    // steering works through the angular velocity.
    rig->SetRotationFrozen(!target);
    if (target && target->HasTag(tag::kPoliceHelicopter)) {
        tarOffset = kHelicopterAimOffset;
        LogInfo("{}", target->name);
    }
    if (const auto hit = CastRay(Position(), Forward(), kAimingReach, mask::kShot))
        Owner().LookAt(hit->point);
    // The multiplier affects the launch alone: 1.5 gives 15 * 1.5 = 22.5, and then SpeedUp sets 40
    // or homing sets `speed`.
    rig->SetVelocity(Forward() * kLaunchSpeed * speedMul);
    if (AudioManager* sounds = AudioManager::Instance.Ptr())
        sounds->PlayGlobalAudio(sounds->rocketLaunch);
    else if (MPAudioManager* sounds = MPAudioManager::Instance.Ptr())
        sounds->PlayGlobalAudio(sounds->rocketLaunch);

    rig->SetUsesGravity(!target);
    if (target) {
        targetGravity = 0.0f;
    } else {
        // Both delays count from the launch: 0.3 s under gravity, 4.7 s of cruise without it, and
        // then the fall.
        After(kIgnitionDelay, &Rocket::SpeedUp);
        After(kBurnTime, &Rocket::ActivateGravity);
    }
}

void Rocket::SpeedUp()
{
    rig->SetUsesGravity(false);
    rig->SetVelocity(Forward() * kCruiseSpeed);
}

void Rocket::ActivateGravity()
{
    rig->SetUsesGravity(true);
}

void Rocket::OnPhysicsStep()
{
    if (!target)
        return;
    const Vec3 heading = Normalized(target->Position() + tarOffset - Position());
    // The cross product gives the axis to turn around, and its length is the sine of the angle. A
    // rocket 30 degrees off turns at 90 * 0.5 = 45, and one on course does not turn.
    rig->SetAngularVelocity(Cross(Forward(), heading) * kSteeringRate);
    rig->SetVelocity(Forward() * speed);
    // The distance is measured without tarOffset. A fuse of 5 lies well inside the blast radius of
    // 12.5, so the target is caught.
    if (Distance(Position(), target->Position()) < kProximityFuse)
        Explode();
}

void Rocket::Explode()
{
    // In a match the rocket may outlast its own burst for a while, and later triggers or physics
    // steps must not burst it again.
    if (!std::exchange(isFlying, false))
        return;
    CancelAll();
    if (GameManager::Instance) {
        GameManager::Instance->MakeExplosion(Position(), kBlastRadius, kBlastForce, false);
    } else if (MPGameManager* hub = MPGameManager::Instance.Ptr()) {
        // In a match the owner's blast removes the rocket everywhere.
        const Ref<NetView> view = Get<NetView>();
        if (view && view->IsMine())
            hub->NetworkExplosion(Position(), &Owner());
        if (view)
            return;
    }
    if (DestroyOnCollision)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

} // namespace vex
