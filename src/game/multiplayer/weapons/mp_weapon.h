#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {

class Animator;
class Camera;
class ParticleSystem;
class MPPlayerController;
class SoundSource;

/// The four kinds of weapon a loadout holds, one of each.
enum class LoadoutClass { melee, primary, secondary, grenade };

/// One weapon of a match avatar's rack: its numbers, its magazine and reserve.
class MPWeapon : public Component {
public:
    WeaponType type = WeaponType::Rifle;
    LoadoutClass loadoutClass = LoadoutClass::primary;
    bool IsLocked = false;
    float timeGap = 0.1f;    ///< Seconds between shots.
    float unlockTime = 1.0f; ///< Minutes that a rewarded unlock lasts.
    float walkSpeedX = 1.0f;
    float extraLoadTime = 0.0f; ///< Spin-up before the first shot after a pause.
    float iniExtraLoadTime = 0.0f;
    float explosionDelay = 2.0f;
    float recoil = 0.0f;                                     ///< Degrees of look kick for each ray.
    float spread = 0.0f;                                     ///< 0: the ray goes where the crosshair points.
    Curve spreadCurve = Curve::Linear({{0, 0.35f}, {1, 1}}); ///< Spread factor by the time the trigger is held.
    int gunDamage = 20;                                      ///< Per ray, at full range.
    int minDamage = 10;                                      ///< At the end of the range.
    int damageForce = 100;
    float range = 100.0f; ///< World units.
    float fullDamageRangePercentage = 0.3f;
    int throwPow = 10;
    int raysPerBullet = 1; ///< Pellets in one shot: each one costs a bullet.
    float scopeX = 2.0f;   ///< Zoom while aiming.
    int loadedBullets = 0;
    int magSize = 6;
    int ammo = 100; ///< The reserve.
    int ammo_at_start = 100;
    int shopAmmo = 1; ///< 0 or less: the weapon uses no bullets.
    bool CanShoot = true;
    bool IsReloading = false;
    float reloadTime = 1.0f;  ///< Seconds from the start of a reload to the loaded magazine.
    float headHeight = 1.55f; ///< Above the victim's feet, a hit counts double.
    Ref<Animator> anim;       ///< Its clips include the reload, which the loadout screen times.
    Ref<Object> rig;          ///< What the owner sees in hands; shown only while it is the current weapon.
    Vec3 aimShift{};          ///< Where the rig moves while aiming, to bring its sights to the eye.
    Ref<Object> muzzle;       ///< The flash, shown for a moment at each shot.
    Ref<Object> fakeGrenade;  ///< The grenade in the hand.
    Ref<Object> fakeRocket;   ///< The rocket on the launcher.
    Ref<MPPlayerController> avatar;
    Ref<SoundSource> source; ///< Where its reload is heard.
    SoundClip shotSound;
    SoundClip reload;

    void OnCreate() override;

    /// At each respawn: the reserve back to its start and a loaded magazine.
    void ResetAmmo();
    /// Pools the magazine and the reserve and fills the magazine from them.
    void LoadMagazine();
    /// Starts a reload when the magazine is not full; tells the others even when there is nothing to load.
    void Reload();
    void ResetExtraTimer() { extraLoadTime = iniExtraLoadTime; }
    /// Full damage up to the full-damage share of the range, then falling in a straight line to `minDamage` at the
    /// range, truncated and never below zero.
    int GetDamageOverDistance(float distance) const;
    /// Spends one bullet of a shot, unless the power-up is on or the weapon uses none; an emptied magazine reloads.
    void UseBullet(bool powerUp);
    /// Shows the magazine and reserve on the HUD's weapon bar.
    void UpdateBulletCounter() const;
    /// "6/100", or the sum for thrown things, or nothing for melee.
    std::string BulletCounterText() const;
    /// The flash of a shot.
    void ShootGunFx();
    bool Thrown() const { return type == WeaponType::Grenade; }
    /// The throw: the grenade in hand leaves it through the hub, which sets it off after its fuse; pushing the stick
    /// forward throws twice as far.
    void SpawnGrenade();

private:
    void FinishReload();
    void HideFlash();
};

/// The rack of a match avatar: `Guns[id]` is the weapon of gun id `id`.
class MPShooter : public Component {
public:
    /// Gun ids that the match relies on.
    static constexpr int kSlap = 0;
    static constexpr int kSniper = 4;
    static constexpr int kSniper8x = 11;
    static constexpr int kSniperScoped = 13;
    static constexpr int kPoliceBaton = 15;
    static constexpr int kHeavyGun = 17;
    static constexpr float kReady = 20.0f; ///< `timer` after a pause.
    static constexpr float kPowTime = 10.0f;
    static constexpr float kAimSpread = 0.3f;
    static constexpr float kAimShotgunSpread = 0.5f;

    std::vector<Ref<MPWeapon>> Guns;

    // The fire loop, on the owner's avatar: the left button fires the current gun from the eyes, the right one aims,
    // R reloads. A hit on another avatar goes through the avatar's damage gate. Others hear each shot.
    int currentGun = kSlap;
    Ref<MPPlayerController> avatar;
    Ref<SoundSource> source;
    Ref<Camera> eyes; ///< Zoomed while aiming.
    LayerMask layers = kAllLayers;
    bool use_lag_comp = false; ///< With it, a shot from a link slower than `max_ping` ms deals no damage.
    int max_ping = 250;
    bool shoot = false;
    float timer = kReady;
    float rateOfFireMultiplier = 1.0f;
    float spreadTimer = 0.0f;
    bool aiming = false;
    bool nani = false; ///< The power-up is on.
    int pGun = -1, sGun = -1, gGun = -1, mGun = -1;
    int shotsFired = 0; ///< Rays cast this match.

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    /// The fire step of one frame; whether a shot went off.
    bool Gun(float dt);
    /// One ray of the current gun.
    void Shoot();
    /// One swing of a melee weapon: the nearest avatar within reach of the hand takes it, double on the head.
    void DoSphereCastDamage();
    void UnAim() { Aim(false); }
    /// Back to the sights after a bolt is worked, unless the player let go meanwhile.
    void ReAim();
    /// One shot of the current gun, as a press of the button would.
    void Fire();
    /// Takes up a gun of the rack and tells the others; a gun id out of the rack changes nothing.
    void SwitchTo(int id);
    void ReloadCurrentGun();
    void Aim(bool on);
    /// The loadout's four weapons, from the run state.
    void UpdateInventory();
    /// The power-up: for 10 s the primary fires 1.5 times as fast with double damage, the secondary 3 times as fast
    /// with four times the damage, and no bullets are spent.
    void ActivatePow();
    void DisablePow();
    void ResetTimer();
    /// What others' copies do on "ShootRPC".
    void ShootRPC();
    void ReloadRPC();
    /// Every weapon's reserve back to its start, at each respawn.
    void ResetAmmo();
    /// A peer's gun id, checked: out of the rack drops the call.
    bool IsGun(int id) const { return id >= 0 && id < static_cast<int>(Guns.size()) && Guns[id]; }
    MPWeapon* Current() const { return IsGun(currentGun) ? Guns[currentGun].Ptr() : nullptr; }
    Ref<Object> lastRocket; ///< The last rocket launched, while it flies.

private:
    bool aimHeld = false;
    bool resetPending = false;
    bool powPending = false;
    /// People near a shot run, and a grenade's bang starts the running music.
    void ScareAround(const MPWeapon& gun) const;
    /// A rocket of this player's flies from ahead of the eyes and bursts on what it meets.
    void Launch(MPWeapon& gun);
    Ref<Object> rocketMount;
    void Buff(int id, float gapFactor, int damageFactor, bool undo);
    void ShowRig();
};

} // namespace vex
