/*
 * Keeps one weapon's magazine, reserve, hand props and firing effects in step. LoadMagazine moves
 * bullets from the reserve into the magazine; ShootGunFx plays a shot and ends in UseBullet, which
 * calls Reload once the magazine runs dry. Reload only raises flags and triggers the clip, so the
 * counts stay as they are until LoadMagazine runs. A swing works in two steps: BulletHitTheMan
 * stores the struck body and PlayShot pushes it.
 */
#include "game/multiplayer/weapons/mp_weapon.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace vex {

void MPWeapon::SpawnGrenade()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !avatar || !avatar->shooter)
        return;
    const auto power = static_cast<float>(throwPow);
    // A stick pulled back clamps to 0 and adds nothing: with `throwPow` 10, half forward gives 15
    // and full forward 20.
    const Vec3 force = Forward() * (power + power * std::clamp(JoystickAxis("Vertical"), 0.0f, 1.0f));
    Object& hand = fakeGrenade ? *fakeGrenade : avatar->shooter->Owner();
    if (fakeGrenade)
        fakeGrenade->SetActive(false);
    hub->SpawnGrenade(hand, force, explosionDelay, throwPow);
    if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr(); audio && source)
        source->PlayOneShot(audio->woosh);
}

void MPWeapon::OnCreate()
{
    iniExtraLoadTime = extraLoadTime;
    restPoses.clear();
    // An empty part still gets a blank entry, so that index i means the same part in both lists
    // when Shown restores them.
    for (const Ref<Object>& part : objectsToReset)
        restPoses.push_back(part ? Rest{part->LocalPosition(), part->LocalEulerAngles()} : Rest{});
}

void MPWeapon::OnStart()
{
    // The arms are the owner's own.
    if (const TexturePtr skin = avatar && avatar->avik ? avatar->avik->GetSkinTexture() : nullptr) {
        for (const Ref<MeshRenderer>& arm : GunArms) {
            if (!arm || !arm->material)
                continue;
            // The material is copied first, so that other meshes sharing it keep their own texture
            // and colour.
            Material dressed = *arm->material;
            dressed.texture = skin;
            dressed.color = kWhite;
            arm->material = MakeMaterial(dressed);
        }
    }
    // Guns carry as far as the arena is wide; an arm reaches no further on a big map.
    if (const NetManager* net = NetManager::Instance.Ptr();
        net && type != WeaponType::Hand && net->GetGunDistanceX() > 0)
        range = std::trunc(range * net->GetGunDistanceX());
    if (anim)
        anim->keepsStateWhenHidden = true;
    LoadMagazine();
    if (Thrown())
        HideHandGrenade(loadedBullets <= 0);
}

void MPWeapon::Shown()
{
    if (loadedBullets <= 0 || IsReloading) {
        // A reload cut short by a switch starts again from the beginning of its clip.
        IsReloading = false;
        Reload();
        // Reload returns early on an empty reserve without touching CanShoot, so it is cleared
        // here to keep a dry weapon from firing.
        CanShoot = false;
    }
    if (Thrown())
        HideHandGrenade(loadedBullets <= 0);
    if (anim)
        anim->Play("Weapon In");
    for (std::size_t i = 0; i < objectsToReset.size() && i < restPoses.size(); ++i) {
        if (objectsToReset[i]) {
            objectsToReset[i]->SetLocalPosition(restPoses[i].position);
            objectsToReset[i]->SetLocalEulerAngles(restPoses[i].angles);
        }
    }
    if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->shooter)
        hub->shooter->timer = MPShooter::kReady;
}

void MPWeapon::Hidden()
{
    if (Thrown() && loadedBullets <= 0) {
        LoadMagazine();
        ShowHandGrenade();
    }
}

void MPWeapon::ResetAmmo()
{
    ammo = ammo_at_start;
    CanShoot = true;
    IsReloading = false;
    // The old magazine is dropped, or LoadMagazine would pool it on top of the fresh reserve. A
    // hand weapon puts 1000 into that pool, so it does not depend on `ammo` to fill.
    loadedBullets = type == WeaponType::Hand ? 1000 : 0;
    LoadMagazine();
}

void MPWeapon::LoadMagazine()
{
    // The sum is taken before either count changes, so no bullet is lost or gained: 2 loaded and
    // 10 in reserve with a `magSize` of 6 become 6 and 6.
    const int pooled = loadedBullets + ammo;
    // A thrown weapon with less in reserve than a handful keeps what it holds.
    if (!(Thrown() && ammo < magSize)) {
        loadedBullets = std::min(magSize, pooled);
        ammo = pooled - loadedBullets;
    }
    CanShoot = true;
    IsReloading = false;
    UpdateBulletCounter();
    if (loadedBullets > 0) {
        if (fakeRocket)
            fakeRocket->SetActive(true);
        if (fakeGrenade && Thrown())
            fakeGrenade->SetActive(true);
    }
}

void MPWeapon::Reload()
{
    // This comes before the full-magazine test, so a reload asked for with a full magazine still
    // calls Aim.
    if (avatar && avatar->IsAiming)
        avatar->Aim();
    if (loadedBullets >= magSize)
        return;
    if (avatar)
        avatar->SendReloadRPC();
    if (ammo <= 0)
        return;
    // The reload clip ends in LoadMagazine; nothing else ends a reload.
    if (anim && !Thrown())
        anim->SetTrigger("Reload");
    CanShoot = false;
    IsReloading = true;
}

int MPWeapon::GetDamageOverDistance(float distance) const
{
    const float full = fullDamageRangePercentage * range;
    if (distance <= full)
        return gunDamage;
    // With range 100, share 0.3 and damage 20 to 10, the fall starts at 30; at 65, t is 0.5 and
    // the damage 15. t is not capped at 1, so past the range the line keeps falling: at 205 it
    // gives -5, which the last line raises to 0.
    const float t = (distance - full) / (range - full);
    const float damage = static_cast<float>(gunDamage) + t * static_cast<float>(minDamage - gunDamage);
    return std::max(0, static_cast<int>(damage));
}

void MPWeapon::UseBullet(bool powerUp)
{
    if (powerUp || shopAmmo <= 0)
        return;
    // The count may pass below zero: three calls with one bullet left end at -2. LoadMagazine then
    // takes those two out of the reserve through its sum.
    --loadedBullets;
    UpdateBulletCounter();
    if (loadedBullets <= 0)
        Reload();
}

void MPWeapon::ShootGunFx(Vec3 point, bool powerUp)
{
    constexpr float kFlashTime = 0.05f;
    if (anim)
        anim->SetTrigger("Shoot");
    // Hand weapons stop after the animation: no flash, smoke or streak, and no bullet spent.
    if (type == WeaponType::Hand)
        return;
    if (muzzle) {
        muzzle->SetActive(true);
        // Without the cancel, the timer of a shot fired less than 0.05 s ago would put out this
        // one's flash early.
        Cancel(&MPWeapon::HideFlash);
        After(kFlashTime, &MPWeapon::HideFlash);
    }
    if (smoke)
        smoke->Play();
    // A `point` of all zeros means there is nothing to aim a streak at. One closer than 0.01 gives
    // no usable direction, so the trail keeps its rotation and still emits.
    if (bulletTrail && point != Vec3{}) {
        const Vec3 along = point - bulletTrail->Owner().Position();
        if (Length(along) > 0.01f)
            bulletTrail->Owner().SetRotation(LookRotation(along));
        bulletTrail->Emit(1);
    }
    UseBullet(powerUp);
}

void MPWeapon::HideFlash()
{
    if (muzzle)
        muzzle->SetActive(false);
}

void MPWeapon::UpdateBulletCounter() const
{
    // Only the owner's rack speaks to the HUD; others' copies keep their numbers to themselves.
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud || !avatar || !avatar->IsMine())
        return;
    // A slot shows the loadout's gun of its class: the others of that class, reloaded at a respawn, write nothing.
    if (const MPShooter* rack = avatar->shooter.Ptr()) {
        // The order must match the LoadoutClass enumerators, since the class value is the index.
        // An unset slot holds -1, which IsGun rejects.
        const std::array<int, 4> shown{rack->mGun, rack->pGun, rack->sGun, rack->gGun}; // By loadout class.
        const auto slot = static_cast<std::size_t>(loadoutClass);
        if (slot >= shown.size() || !rack->IsGun(shown[slot]) ||
            rack->Guns[static_cast<std::size_t>(shown[slot])].Ptr() != this)
            return;
    }
    hud->UpdateBulletCounterText(static_cast<int>(loadoutClass), BulletCounterText());
}

std::string MPWeapon::BulletCounterText() const
{
    switch (loadoutClass) {
    case LoadoutClass::primary:
    // Pellets beyond the last shell still cost one each; the magazine shows empty, not below.
    case LoadoutClass::secondary: return fmt::format("{}/{}", std::max(0, loadedBullets), ammo);
    // The sum does not change when LoadMagazine moves a grenade into the hand.
    case LoadoutClass::grenade: return std::to_string(loadedBullets + ammo);
    case LoadoutClass::melee: return {};
    }
    return {};
}

void MPWeapon::ShowHandGrenade()
{
    if (fakeGrenade)
        fakeGrenade->SetActive(ammo > 0 || loadedBullets > 0);
}

void MPWeapon::HideHandGrenade(bool hide)
{
    // Passing false shows the prop, whatever the counts are; ShowHandGrenade is the one that
    // checks them.
    if (fakeGrenade)
        fakeGrenade->SetActive(!hide);
}

void MPWeapon::BulletHitTheMan(bool hit, Ref<Body> body)
{
    hitThisTime = hit;
    rb = body;
}

void MPWeapon::Play(const SoundClip& clip) const
{
    if (source && clip)
        source->PlayOneShot(clip);
}

void MPWeapon::DropShell()
{
    if (shell)
        shell->Play();
}

void MPWeapon::PlayShellSound()
{
    Play(shellSound);
}

void MPWeapon::PlayBulletPump()
{
    Play(bulletPump);
}

void MPWeapon::PlayReload()
{
    Play(reload);
}

void MPWeapon::PlayShot()
{
    // The push waits for this event so that the body moves when the blow is seen to land, not when
    // the hit was found.
    if (hitThisTime && rb)
        rb->AddForce(Forward() * static_cast<float>(damageForce), Push::Impulse);
    Play(bang);
    // Forgotten after one use, or a later swing that misses would push the same body again.
    hitThisTime = false;
    rb = {};
}

} // namespace vex
