/*
 * Finds and holds a target for the launcher, and fires its rocket. A repeating search casts a ray
 * ahead and passes what it sees to TrackTarget, which locks on after several sightings in a row.
 * The crosshair's colour and size show the state of the lock, and LaunchRocket hands the locked
 * target to the rocket.
 */
#include "game/player/weapons/shooter.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/player/explosions/rocket.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

constexpr float kLockRange = 600.0f;
constexpr int kSearchesToLock = 4;
constexpr Color kLockedColor{1, 0, 0};
constexpr Color kAcquiringColor{1, 0.788f, 0.25f};
constexpr float kLockedCrosshairScale = 0.8f;
constexpr float kCrosshairEaseRate = 8.0f;

bool IsLockable(const Object& object)
{
    return object.HasTag(tag::kCar) || object.HasTag(tag::kPoliceHelicopter) || object.HasTag(tag::kCarDoor);
}

} // namespace

void Shooter::FindRocketTarget()
{
    if (GameManager::Instance->InTheCar || !Owner().IsActive() || CurrentGun->type != WeaponType::launcher)
        return;
    const auto hit = CastRay(Position(), Forward(), kLockRange, rocketLayers);
    TrackTarget(hit && IsLockable(hit->collider->Owner()) ? &hit->StruckObject() : nullptr);
    UIManager::Instance->ColorCH(rocketTarget ? kLockedColor : (targetToLock ? kAcquiringColor : kWhite));
}

// The first sighting counts as 1, so three more in a row make the lock: about 0.3 seconds at ten
// searches a second. Losing sight, or seeing another object, clears both targets, and the new
// object is taken up only by a later search.
void Shooter::TrackTarget(Ref<Object> seen)
{
    if (seen && !targetToLock) {
        targetToLock = seen;
        tarLockCounter = 1;
        AudioManager::Instance->PlayBlip();
    } else if (!seen || seen != targetToLock) {
        rocketTarget = targetToLock = nullptr;
        // The count runs on past 4 while the target stays in view; testing for equality keeps the
        // blip to one.
        tarLockCounter = 0;
    } else if (++tarLockCounter == kSearchesToLock) {
        rocketTarget = targetToLock;
        AudioManager::Instance->PlayBlip();
    }
}

void Shooter::EaseRocketCrosshair()
{
    Object& crosshair = *UIManager::Instance->ch_rocket;
    const Vec3 target(rocketTarget ? kLockedCrosshairScale : 1.0f);
    crosshair.SetLocalScale(Lerp(crosshair.LocalScale(), target, kCrosshairEaseRate * FrameTime()));
}

void Shooter::LaunchRocket()
{
    Rocket& fired = rocket->TakeForLaunch();
    fired.target = rocketTarget;
    fired.Fire(1.0f);

    Weapon& gun = *CurrentGun;
    gun.anim->SetTrigger("Shoot");
    --gun.loadedBullets;
    gun.UpdateBulletCounter();
    gun.fakeRocket->SetActive(false);
    // Scheduled on the weapon and not on the shooter, so that LoadMagazine can cancel it there.
    gun.After(gun.timeGap, &Weapon::LoadMagazine);
}

} // namespace vex
