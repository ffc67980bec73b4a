#include "game/multiplayer/weapons/mp_weapon.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_view.h"

#include <algorithm>
#include <fmt/format.h>

namespace vex {

void MPWeapon::SpawnGrenade()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !avatar || !avatar->shooter)
        return;
    const auto power = static_cast<float>(throwPow);
    const Vec3 force = avatar->shooter->Forward() * (power + power * std::clamp(JoystickAxis("Vertical"), 0.0f, 1.0f));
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
}

void MPWeapon::ResetAmmo()
{
    ammo = ammo_at_start;
    CanShoot = true;
    IsReloading = false;
    Cancel(&MPWeapon::FinishReload);
    loadedBullets = type == WeaponType::Hand ? 1000 : 0;
    LoadMagazine();
}

void MPWeapon::LoadMagazine()
{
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
        if (fakeGrenade)
            fakeGrenade->SetActive(true);
    }
}

void MPWeapon::Reload()
{
    if (avatar && avatar->IsAiming)
        avatar->Aim();
    if (loadedBullets >= magSize)
        return;
    if (avatar)
        avatar->SendReloadRPC();
    if (ammo <= 0)
        return;
    if (anim && !Thrown() && anim->IsEnabled())
        anim->SetTrigger("Reload");
    if (source && !Thrown())
        source->PlayOneShot(reload);
    CanShoot = false;
    IsReloading = true;
    Cancel(&MPWeapon::FinishReload);
    After(reloadTime, &MPWeapon::FinishReload);
}

void MPWeapon::FinishReload()
{
    if (IsReloading)
        LoadMagazine();
}

int MPWeapon::GetDamageOverDistance(float distance) const
{
    const float full = fullDamageRangePercentage * range;
    if (distance <= full)
        return gunDamage;
    const float t = (distance - full) / (range - full);
    const float damage = static_cast<float>(gunDamage) + t * static_cast<float>(minDamage - gunDamage);
    return std::max(0, static_cast<int>(damage));
}

void MPWeapon::UseBullet(bool powerUp)
{
    if (powerUp || shopAmmo <= 0)
        return;
    --loadedBullets;
    UpdateBulletCounter();
    if (loadedBullets <= 0)
        Reload();
}

void MPWeapon::ShootGunFx()
{
    constexpr float kFlashTime = 0.05f;
    if (anim && anim->IsEnabled())
        anim->SetTrigger("Shoot");
    if (!muzzle)
        return;
    muzzle->SetActive(true);
    Cancel(&MPWeapon::HideFlash);
    After(kFlashTime, &MPWeapon::HideFlash);
}

void MPWeapon::HideFlash()
{
    if (muzzle)
        muzzle->SetActive(false);
}

void MPWeapon::UpdateBulletCounter() const
{
    // Only the owner's rack speaks to the HUD; others' copies keep their numbers to themselves.
    if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && avatar && avatar->IsMine())
        hud->UpdateBulletCounterText(static_cast<int>(loadoutClass), BulletCounterText());
}

std::string MPWeapon::BulletCounterText() const
{
    switch (loadoutClass) {
    case LoadoutClass::primary:
    // Pellets beyond the last shell still cost one each; the magazine shows empty, not below.
    case LoadoutClass::secondary: return fmt::format("{}/{}", std::max(0, loadedBullets), ammo);
    case LoadoutClass::grenade: return std::to_string(loadedBullets + ammo);
    case LoadoutClass::melee: return {};
    }
    return {};
}

} // namespace vex
