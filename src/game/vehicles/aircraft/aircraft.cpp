/*
 * Fires an aircraft's two mounts in turn and recognises the fences that it runs into. One call to
 * ShootRocket starts a chain: each shot switches to the other mount, launches a projectile from it
 * and schedules the next shot, until StopShooting cancels that.
 */
#include "game/vehicles/aircraft/aircraft.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"

namespace vex {

void Aircraft::ShootRocket()
{
    missileCounter = missileCounter == kRightMount ? kLeftMount : kRightMount;
    Object& mount = *missilePos.at(missileCounter);
    AudioManager& sounds = *AudioManager::Instance;
    if (ShootBullets) {
        Launch(GameManager::Instance->GetPlaneBullet(), mount, kBulletSpeed);
        sounds.PlayGlobalAudio(sounds.heliBullet);
    } else {
        LaunchRocket(mount);
        sounds.PlayGlobalAudio(sounds.missileLaunch);
        mount.SetActive(false);
        // The emptied mount shows its rocket again after one gap, in time for its next turn two
        // gaps on. StopShooting leaves this call pending, so the mount does not stay bare.
        After(rateOfFire, missileCounter == kLeftMount ? &Aircraft::EnableLeftMissile : &Aircraft::EnableRightMissile);
    }
    After(rateOfFire, &Aircraft::ShootRocket);
}

void Aircraft::Launch(Object& projectile, const Object& mount, float speed)
{
    projectile.SetPose(mount.Position(), mount.Rotation());
    projectile.SetActive(true);
    Body& body = *projectile.Get<Body>();
    body.SetAngularVelocity({});
    body.SetVelocity(mount.Forward() * speed);
}

Ref<Object> Aircraft::FenceOf(const Collider& collider)
{
    for (const Ref<Object>& object : {Ref<Object>(collider.Owner()), collider.Owner().Parent()}) {
        if (object && object->HasTag(tag::kFence))
            return object;
    }
    return {};
}

} // namespace vex
