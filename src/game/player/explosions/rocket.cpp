#include "game/player/explosions/rocket.h"

#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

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
}

Rocket& Rocket::TakeForLaunch()
{
    if (!Owner().IsActiveSelf()) {
        Owner().SetActive(true);
        return *this;
    }
    Rocket& copy = *Clone(Owner()).Get<Rocket>();
    copy.DestroyOnCollision = true;
    return copy;
}

void Rocket::Fire(float speedMul)
{
    CancelAll();
    isFlying = true;
    tarOffset = {};
    Owner().SetPose(rocketSpawn->Position(), rocketSpawn->Rotation());
    rig->SetRotationFrozen(!target);
    if (target && target->HasTag(tag::kPoliceHelicopter)) {
        tarOffset = kHelicopterAimOffset;
        LogInfo("{}", target->name);
    }
    if (const auto hit = CastRay(Position(), Forward(), kAimingReach, mask::kShot))
        Owner().LookAt(hit->point);
    rig->SetVelocity(Forward() * kLaunchSpeed * speedMul);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->rocketLaunch);

    rig->SetUsesGravity(!target);
    if (target) {
        targetGravity = 0.0f;
    } else {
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
    rig->SetAngularVelocity(Cross(Forward(), heading) * kSteeringRate);
    rig->SetVelocity(Forward() * speed);
    if (Distance(Position(), target->Position()) < kProximityFuse)
        Explode();
}

void Rocket::Explode()
{
    if (!std::exchange(isFlying, false))
        return;
    CancelAll();
    GameManager::Instance->MakeExplosion(Position(), kBlastRadius, kBlastForce, false);
    if (DestroyOnCollision)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

} // namespace vex
