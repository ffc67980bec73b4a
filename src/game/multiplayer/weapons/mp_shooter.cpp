#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/explosions/rocket.h"
#include "game/player/look/look.h"

#include <algorithm>
#include <array>

namespace vex {
namespace {

constexpr float kThrowReach = 25.0f;
constexpr float kUnAimDelay = 0.2f;
constexpr float kReAimDelay = 0.9f; ///< Where a thrown grenade comes down, at most.

bool InPlay()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub && hub->gameStarted && !hub->gameEnded;
}

} // namespace

void MPShooter::OnStart()
{
    UpdateInventory();
    ResetAmmo();
    ShowRig();
}

void MPShooter::UpdateInventory()
{
    if (const ProgressManager* loadout = ProgressManager::Instance.Ptr()) {
        pGun = loadout->primaryWeapon;
        sGun = loadout->secondaryWeapon;
        gGun = loadout->grenadeWeapon;
        mGun = loadout->meleeWeapon;
    }
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud || !avatar || !avatar->IsMine() || !IsGun(pGun) || !IsGun(sGun) || !IsGun(gGun))
        return;
    const MPWeapon& primary = *Guns[pGun];
    const MPWeapon& secondary = *Guns[sGun];
    hud->InitMyInventory(pGun, primary.magSize, primary.ammo, sGun, secondary.magSize, secondary.ammo, gGun,
                         Guns[gGun]->loadedBullets, mGun);
}

void MPShooter::OnFrame()
{
    if (!avatar || !avatar->IsMine() || !avatar->IsAlive)
        return;
    const std::array<std::pair<Key, int>, 4> keys{
        {{Key::Digit1, mGun}, {Key::Digit2, pGun}, {Key::Digit3, sGun}, {Key::Digit4, gGun}}};
    for (const auto& [key, id] : keys)
        if (KeyPressed(key))
            SwitchTo(id);
    if (KeyPressed(Key::R))
        ReloadCurrentGun();
    // The sights come up while the button is held: its press and its release each toggle the aim once.
    const bool aimNow = MouseCapture::GetMouseButton(MouseButton::Location::Right);
    if (aimNow != aimHeld && aimNow != avatar->IsAiming)
        avatar->Aim();
    aimHeld = aimNow;
    shoot = MouseCapture::GetMouseButton(MouseButton::Location::Left) && InPlay();
    Gun(FrameTime());
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->UpdateSpreadCrosshair(spreadTimer);
}

bool MPShooter::Gun(float dt)
{
    MPWeapon* gun = Current();
    if (avatar && avatar->look)
        avatar->look->recoil = 0.0f;
    if (!gun)
        return false;
    bool fired = false;
    if (shoot && gun->CanShoot) {
        // A pistol fires once a press: its timer runs only while the trigger is up.
        if (gun->type != WeaponType::Pistol)
            timer += dt * rateOfFireMultiplier;
        if (timer > gun->timeGap + gun->extraLoadTime) {
            if (gun->loadedBullets <= 0) {
                gun->Reload();
                if (avatar)
                    avatar->SendReloadRPC();
            } else {
                if (gun->type != WeaponType::Hand && source)
                    source->PlayOneShot(gun->shotSound);
                for (int ray = 0; ray < gun->raysPerBullet; ++ray) {
                    if (gun->type == WeaponType::Hand)
                        DoSphereCastDamage();
                    else
                        Shoot();
                }
                fired = true;
                gun->extraLoadTime = 0.0f;
                ScareAround(*gun);
            }
            timer = 0.0f;
        }
        if (spreadTimer <= 1.0f)
            spreadTimer += dt / (gun->timeGap * static_cast<float>(gun->magSize));
    } else {
        if (timer != kReady && !resetPending) {
            resetPending = true;
            After(std::max(0.0f, gun->timeGap - timer), &MPShooter::ResetTimer);
        }
        spreadTimer = 0.0f;
    }
    return fired;
}

void MPShooter::ResetTimer()
{
    resetPending = false;
    timer = kReady;
    if (MPWeapon* gun = Current())
        gun->ResetExtraTimer();
}

void MPShooter::Fire()
{
    MPWeapon* gun = Current();
    if (!gun || !InPlay())
        return;
    const bool was = shoot;
    shoot = true;
    timer = kReady;
    Gun(0.0f);
    shoot = was;
}

void MPShooter::Shoot()
{
    MPWeapon& gun = *Current();
    ++shotsFired;
    const Vec3 forward = Forward();
    Vec3 direction = forward;
    if (gun.spread > 0.0f) {
        const float s = gun.spreadCurve.Evaluate(spreadTimer) * gun.spread;
        float k = 1.0f;
        if (aiming)
            k = gun.type == WeaponType::ShotGun ? kAimShotgunSpread : kAimSpread;
        direction = forward + Right() * (k * Random().Range(-s, s)) + Up() * (k * Random().Range(-s, s));
        direction = Normalized(direction);
    }
    float reach = gun.range;
    if (gun.type == WeaponType::Hand && avatar && avatar->Owner().LocalScale().y > 1.0f)
        reach *= 2.0f;
    if (gun.type == WeaponType::Grenade || gun.type == WeaponType::launcher)
        reach = gun.type == WeaponType::Grenade ? kThrowReach : gun.range;
    if (avatar)
        avatar->SendShootRPC();
    if (avatar && avatar->look)
        avatar->look->SetRecoil(aiming ? gun.recoil * 0.5f : gun.recoil);

    // The ray starts just beyond the shooter's own capsule.
    const Vec3 origin = Position() + forward * 0.5f;
    const auto hit = CastRay(origin, direction, reach, layers, Triggers::Ignore);
    gun.ShootGunFx();
    gun.UseBullet(nani);
    // A bolt or lever is worked between shots: the sights come down a moment.
    constexpr float kBoltGaps[] = {1.0f, 1.2f};
    if (aiming && std::ranges::find(kBoltGaps, gun.timeGap) != std::end(kBoltGaps)) {
        After(kUnAimDelay, &MPShooter::UnAim);
        After(kReAimDelay, &MPShooter::ReAim);
    }
    if (gun.type == WeaponType::Grenade) {
        // The rigs have no throwing animation to call it, so the throw comes with the press.
        gun.SpawnGrenade();
        return;
    }
    if (gun.type == WeaponType::launcher) {
        Launch(gun);
        return;
    }
    if (!hit)
        return;
    // A shared car takes the shot on the client that simulates it.
    if (const Ref<NetCar> car = hit->StruckObject().GetInParents<NetCar>()) {
        if (SandBoxPC* sender = SandBoxPC::Local())
            sender->SendDamageToCar(*car, gun.GetDamageOverDistance(hit->distance));
        return;
    }
    const Ref<MPPlayerController> victim = hit->StruckObject().GetInParents<MPPlayerController>();
    if (!victim || victim == avatar || !victim->pv)
        return;
    const bool headShot = hit->point.y - victim->Position().y > gun.headHeight;
    const float distance = avatar ? Distance(avatar->Position(), hit->point) : hit->distance;
    const int damage = gun.GetDamageOverDistance(distance) * (headShot ? 2 : 1);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->BlinkCrossHair(Color(1, 0, 0, 1));
    const bool tooSlow = use_lag_comp && RoomService::Client().Ping() > max_ping;
    if (!tooSlow)
        avatar->SendDamageToEnemy(*victim->pv, damage, hit->point, currentGun, headShot);
}

void MPShooter::DoSphereCastDamage()
{
    MPWeapon& gun = *Current();
    ++shotsFired;
    if (avatar)
        avatar->SendShootRPC();
    gun.ShootGunFx();
    const Vec3 hand = Position() + Forward() * 0.5f;
    Ref<MPPlayerController> target;
    Vec3 point{};
    float nearest = kEndless;
    for (const Ref<Collider>& collider : CollidersInSphere(hand, gun.range, layers, Triggers::Ignore)) {
        const Ref<MPPlayerController> victim = collider->Owner().GetInParents<MPPlayerController>();
        if (!victim || victim == avatar || !victim->pv)
            continue;
        const Vec3 closest = collider->WorldBounds().ClosestPoint(hand);
        if (const float distance = Distance(closest, hand); distance < nearest) {
            nearest = distance;
            target = victim;
            point = closest;
        }
    }
    if (source)
        source->PlayOneShot(gun.shotSound);
    if (!target || !avatar)
        return;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->BlinkCrossHair(Color(1, 0, 0, 1));
    const bool headShot = point.y - target->Position().y > gun.headHeight;
    avatar->SendDamageToEnemy(*target->pv, headShot ? 2 * gun.gunDamage : gun.gunDamage, hand, currentGun, headShot);
}

void MPShooter::ReAim()
{
    if (!aiming && avatar && avatar->IsAiming)
        Aim(true);
}

void MPShooter::ScareAround(const MPWeapon& gun) const
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    const bool loud = gun.type != WeaponType::Hand &&
                      (gun.type != WeaponType::Grenade || (gun.shopAmmo >= 1 && gun.damageForce >= 1));
    if (hub && loud)
        hub->ScarePeople(Position(), gun.type == WeaponType::Grenade);
}

void MPShooter::Launch(MPWeapon& gun)
{
    // Ahead of the eyes, clear of the shooter's own body, which the rocket would otherwise burst on.
    constexpr Vec3 kMount{0.25f, -0.2f, 1.2f};
    if (!rocketMount)
        rocketMount = Owner().AddChild("Rocket mount", kMount);
    const Ref<Object> made =
        RoomService::Instantiate(MPGameManager::kRocketTemplate, rocketMount->Position(), rocketMount->Rotation());
    const Ref<Rocket> rocket = made ? made->Get<Rocket>() : nullptr;
    if (!rocket)
        return;
    rocket->DestroyOnCollision = true;
    rocket->target = {};
    rocket->rocketSpawn = rocketMount;
    rocket->Fire(1.0f);
    lastRocket = made;
    if (gun.fakeRocket)
        gun.fakeRocket->SetActive(false);
}

void MPShooter::SwitchTo(int id)
{
    if (!IsGun(id) || id == currentGun)
        return;
    currentGun = id;
    MPWeapon& gun = *Guns[id];
    gun.CanShoot = !(gun.IsReloading && gun.loadedBullets <= 0);
    gun.ResetExtraTimer();
    timer = kReady;
    ShowRig();
    if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && avatar && avatar->IsMine()) {
        // The bar follows a switch by key; a switch from the bar has already moved it.
        if (hud->selectedWeapon != static_cast<int>(gun.loadoutClass))
            hud->SelectWeapon(static_cast<int>(gun.loadoutClass));
        gun.UpdateBulletCounter();
    }
    if (!avatar)
        return;
    avatar->ApplyWeaponSpeed(gun.walkSpeedX);
    avatar->SwitchWeaponOverNetwork(id);
    if (avatar->IsAiming)
        avatar->Aim();
    else
        Aim(false);
}

void MPShooter::ShowRig()
{
    // Only the owner holds the rigs in view; others see the avatar's own gun.
    const bool mine = avatar && avatar->IsMine();
    for (int id = 0; id < static_cast<int>(Guns.size()); ++id)
        if (Guns[id] && Guns[id]->rig)
            Guns[id]->rig->SetActive(mine && id == currentGun);
}

void MPShooter::ReloadCurrentGun()
{
    if (MPWeapon* gun = Current(); gun && !gun->IsReloading)
        gun->Reload();
}

void MPShooter::Aim(bool on)
{
    const MPWeapon* gun = Current();
    if (on && (!gun || gun->IsReloading || gun->type == WeaponType::Hand || gun->Thrown()))
        on = false;
    aiming = on;
    if (gun && gun->rig)
        gun->rig->SetLocalPosition(on ? gun->aimShift : Vec3{});
}

void MPShooter::Buff(int id, float gapFactor, int damageFactor, bool undo)
{
    if (!IsGun(id))
        return;
    MPWeapon& gun = *Guns[id];
    if (undo) {
        gun.gunDamage /= damageFactor;
        gun.damageForce /= damageFactor;
        gun.timeGap /= gapFactor;
    } else {
        gun.timeGap *= gapFactor;
        gun.gunDamage *= damageFactor;
        gun.damageForce *= damageFactor;
    }
}

void MPShooter::ActivatePow()
{
    if (nani)
        return;
    Buff(sGun, 1.0f / 1.5f, 2, false);
    Buff(pGun, 1.0f / 1.5f, 2, false);
    Buff(sGun, 0.5f, 2, false);
    nani = true;
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->nani);
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->MakeSkyRed();
    powPending = true;
    After(kPowTime, &MPShooter::DisablePow);
}

void MPShooter::DisablePow()
{
    if (!nani)
        return;
    Cancel(&MPShooter::DisablePow);
    powPending = false;
    Buff(sGun, 1.0f / 1.5f, 2, true);
    Buff(pGun, 1.0f / 1.5f, 2, true);
    Buff(sGun, 0.5f, 2, true);
    nani = false;
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->MakeSkyBlue();
}

void MPShooter::OnDisable()
{
    // Hidden at death: a pending power-up ends at once.
    if (powPending)
        DisablePow();
    Aim(false);
}

void MPShooter::ResetAmmo()
{
    for (const Ref<MPWeapon>& gun : Guns)
        if (gun)
            gun->ResetAmmo();
    if (nani)
        DisablePow();
    timer = kReady;
}

void MPShooter::ReloadRPC()
{
    if (source && IsGun(currentGun))
        source->PlayOneShot(Guns[currentGun]->reload);
}

void MPShooter::ShootRPC()
{
    if (source && IsGun(currentGun))
        source->PlayOneShot(Guns[currentGun]->shotSound);
}

} // namespace vex
