#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {

class Animator;
class Body;
class ManAI;
class ParticleSystem;

/// One weapon of the rack: its numbers, its magazine, and the handlers of its clips' events.
///
/// It jams unless its clips carry them: a reload ends with LoadMagazine, a throw has SpawnGrenade and then
/// ShowHandGrenade, and the hand's strike has PlayShot.
class Weapon : public Component {
public:
    /// Among the children of `fakeGrenade`'s parent.
    static constexpr int kMoneyStackChild = 1;

    WeaponType type = WeaponType::Rifle;
    bool IsLocked = false; ///< Not bought, or the other character's.
    Ref<ParticleSystem> shell;
    Ref<ParticleSystem> smoke;
    Ref<Object> muzzle;      ///< The flash, pointing along its x axis. Without one a shot has no effects or sound.
    Ref<Object> fakeGrenade; ///< The throwable shown in the hand.
    Ref<Object> fakeRocket;  ///< The rocket shown on the loaded launcher.
    Ref<Object> rotator;     ///< A barrel that spins.
    Ref<Object> icon;        ///< On the HUD.
    float timeGap = 0.1f;    ///< Seconds between shots; for the launcher also the time to reload.
    /// Added to the gap before a burst's first shot. The fire timer idles at 20, so only what exceeds 20 is felt.
    float extraLoadTime = 0.0f;
    float iniExtraLoadTime = 0.0f;
    float explosionDelay = 2.0f; ///< The fuse, in seconds.
    float recoil = 0.0f;
    float spread = 0.0f; ///< The most that a shot strays for each unit of its flight. 0 means a scope.
    int gunDamage = 20;
    int damageForce = 100;
    int range = 100;
    int throwPow = 10; ///< See ThrowableOf.
    int loadedBullets = 0;
    int magSize = 6;
    int ammo = 100;   ///< In reserve.
    int shopAmmo = 0; ///< Rounds in one purchase. At 0 a shot spends nothing.
    bool CanShoot = false;
    SoundClip bang;
    SoundClip reload;
    Ref<Animator> anim;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    bool IsThrown() const { return type == WeaponType::Grenade; }
    Throwable Throws() const { return ThrowableOf(throwPow); }

    void LoadMagazine();
    void Reload();
    void UpdateBulletCounter();
    void ResetExtraTimer();
    void ShootGunFx();

    /// Remembers what the hand will strike when its clip gets there.
    void BulletHitTheMan(bool hit, Ref<ManAI> person);
    void BulletHitTheMan(bool hit, Ref<Body> body);

    // Clip events.
    void PlayShot();
    void PlayReload();
    void DropShell();
    void SpawnGrenade();
    void ShowHandGrenade();
    void HideHandGrenade(bool hide) { fakeGrenade->SetActive(!hide); }

private:
    void FlashMuzzle();
    void ResetMuzzle();
    void ShowThrowableIfAny();
    bool IsOutOfMoney() const;

    bool hasStarted = false;
    bool hitThisTime = false;
    Ref<ManAI> man;
    Ref<Body> rb;
};

} // namespace vex
