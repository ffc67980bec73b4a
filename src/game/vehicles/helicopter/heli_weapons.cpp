/*
 * Turns the HUD's fire flags into gun and rocket shots while the helicopter's controls are
 * enabled. Each frame runs down two reload timers, and a weapon fires when its flag is set, it has
 * ammunition and its timer is at zero. The ray is cast at the moment of firing, but its effect
 * runs as a sequence that first waits in proportion to the distance. Damage and blasts therefore
 * land later, on what the ray struck at launch.
 */
#include "game/vehicles/helicopter/heli_weapons.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr int kGun = 0;
constexpr int kRightPod = 1;
constexpr int kLeftPod = 2;

constexpr float kGunRange = 1000.0f;
constexpr int kBulletDamage = 40;
constexpr float kBulletPush = 300.0f;
constexpr float kRocketPush = 600.0f;
constexpr float kBlastRadius = 10.0f;
constexpr float kBlastForce = 300.0f;
constexpr float kBlastLift = 3.0f;

// A spread of 0.2 picks a pitch between 0.8 and 1.2, so repeated shots don't sound identical.
void ShowShot(const Object& weapon, float pitchSpread)
{
    SoundSource& sound = *weapon.Get<SoundSource>();
    sound.pitch = Random().Range(1.0f - pitchSpread, 1.0f + pitchSpread);
    sound.Play();
    weapon.Get<ParticleSystem>()->Emit(1);
}

// Does nothing for a null target or one without a body, so callers can pass any hit.
void Shove(Ref<Object> target, Vec3 force)
{
    if (const Ref<Body> body = target ? target->Get<Body>() : nullptr)
        body->AddForce(force);
}

} // namespace

void HeliWeapons::OnCreate()
{
    _heli = GetInParents<HeliController>();
}

void HeliWeapons::OnFrame()
{
    // The timers run down even with the controls off. MoveTowards stops exactly at zero, which the
    // equality tests below rely on.
    _curBulletReload = MoveTowards(_curBulletReload, 0.0f, FrameTime());
    _curRocketReload = MoveTowards(_curRocketReload, 0.0f, FrameTime());
    // A match has no single player's HUD to fire them from: online they do nothing.
    if (!_heli->EnableControls || !UIManager::Instance)
        return;
    if (UIManager::Instance->shootBulletsH && Bullets >= 1 && _curBulletReload == 0.0f)
        FireGun();
    if (UIManager::Instance->shootRockets && Rockets >= 1 && _curRocketReload == 0.0f)
        FirePod();
}

void HeliWeapons::FireGun()
{
    const Object& gun = *WeaponsPivot[kGun];
    // A miss starts no flight, yet still costs a bullet and a reload. At 100 units the flight
    // lasts 100 * 0.012 = 1.2 seconds.
    if (const auto hit = CastRay(gun.Position(), gun.Forward(), kGunRange, GameManager::Instance->scareMask))
        Run(BulletFlight(hit->point, hit->StruckObject(), hit->distance * kBulletPace));
    ShowShot(gun, 0.2f);
    --Bullets;
    _curBulletReload = BulletReloadTime;
}

void HeliWeapons::FirePod()
{
    const Object& pod = *WeaponsPivot[_rightRocketSide ? kRightPod : kLeftPod];
    ShowShot(pod, 0.1f);
    // Flipped only after the pod is chosen: the flag starts false, so the first rocket leaves the
    // left pod and the next the right.
    _rightRocketSide = !_rightRocketSide;
    if (const auto hit = CastRay(pod.Position(), pod.Forward(), kEndless, kAllLayers, Triggers::Ignore))
        Run(RocketFlight(hit->point, hit->StruckObject(), hit->distance * kRocketPace));
    --Rockets;
    _curRocketReload = RocketReloadTime;
}

Sequence HeliWeapons::BulletFlight(Vec3 /*point*/, Ref<Object> target, float time)
{
    LogInfo("{}", target->tag);
    co_await Seconds(time);
    // Tested after the wait, since the target may have gone while the bullet was in flight. Only
    // people are hurt or pushed.
    if (!target || !target->HasTag(tag::kPerson))
        co_return;
    const Vec3 push = _heli->Forward() * kBulletPush;
    target->Get<ManAI>()->TakeDamage(kBulletDamage, push, false);
    Shove(target, push);
}

Sequence HeliWeapons::RocketFlight(Vec3 point, Ref<Object> target, float time)
{
    co_await Seconds(time);
    GameManager::Instance->MakeExplosion(point, kBlastRadius, 1.0f, false);
    // The heading is read on impact, so a helicopter that has turned since firing shoves the
    // target along its new heading.
    Shove(target, _heli->Forward() * kRocketPush);
    for (const Ref<Collider>& collider : CollidersInSphere(point, kBlastRadius)) {
        if (const Ref<Body> body = collider->Get<Body>())
            body->AddExplosionForce(kBlastForce, point, kBlastRadius, kBlastLift);
    }
}

} // namespace vex
