#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {

class Animator;
class Body;
class Camera;
class MeshRenderer;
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
    Ref<Animator> anim; ///< The rig's: it draws, fires and reloads the weapon, and its clips call the events below.
    Ref<Object> rig;    ///< What the owner sees in hands; shown only while it is the current weapon.
    Vec3 aimShift{};    ///< Where the rig moves while aiming, to bring its sights to the eye.
    Ref<Object> muzzle; ///< The flash, shown for a moment at each shot.
    Ref<ParticleSystem> shell;
    Ref<ParticleSystem> smoke;
    Ref<ParticleSystem> bulletTrail;         ///< Turned toward where each shot went, and one streak sent along.
    Ref<Object> scopePoint;                  ///< Where the ray starts while aiming; none for guns without a scope.
    Ref<Object> fakeGrenade;                 ///< The grenade in the hand, also where a swing strikes from.
    Ref<Object> fakeRocket;                  ///< The rocket on the launcher.
    Ref<Object> rotator;                     ///< A barrel that spins while the trigger is held.
    std::vector<Ref<Object>> objectsToReset; ///< Put back where they were built each time the rig is shown.
    std::vector<Ref<MeshRenderer>> GunArms;  ///< Dressed in the owner's skin.
    Ref<MPPlayerController> avatar;
    Ref<SoundSource> source; ///< Where its reload, pump and shells are heard.
    SoundClip drawSound;
    SoundClip bang;
    SoundClip reload;
    SoundClip bulletPump;
    SoundClip shellSound;
    SoundClip eventSound; ///< In place of `bang` during the seasonal event, when set.

    void OnCreate() override;
    void OnStart() override;

    /// The rig comes into view: a dry or unfinished reload starts over, the hand is filled, and it is drawn.
    void Shown();
    /// Out of view: a thrown weapon takes its next one in hand.
    void Hidden();

    /// At each respawn: the reserve back to its start and a loaded magazine.
    void ResetAmmo();
    /// Pools the magazine and the reserve and fills the magazine from them. The reload clip ends with it.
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
    /// A shot's look: the rig's kick, the flash, smoke and a streak toward `point`, and its bullet spent.
    void ShootGunFx(Vec3 point, bool powerUp);
    bool Thrown() const { return type == WeaponType::Grenade; }
    Throwable Throws() const { return ThrowableOf(throwPow); }
    void ShowHandGrenade();
    void HideHandGrenade(bool hide);
    /// A blow that found a loose body waits for the swing's clip to land it.
    void BulletHitTheMan(bool hit, Ref<Body> body);

    // Events of the rig's clips.
    void DropShell();
    void PlayShellSound();
    void PlayBulletPump();
    void PlayReload();
    /// The moment a swing lands.
    void PlayShot();
    /// The moment a throw leaves the hand, through the hub, which sets it off after its fuse; pushing the stick
    /// forward throws twice as far.
    void SpawnGrenade();
    void EnableAnimator() {}

private:
    void HideFlash();
    void Play(const SoundClip& clip) const;

    struct Rest {
        Vec3 position;
        Vec3 angles;
    };
    std::vector<Rest> restPoses;
    bool hitThisTime = false;
    Ref<Body> rb;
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
    static constexpr float kBoogieFuse = 0.9f;
    static constexpr float kGrenadeFuse = 2.5f;

    std::vector<Ref<MPWeapon>> Guns;

    // The fire loop, on the owner's avatar: the left button fires the current gun from the eyes, the right one aims,
    // R reloads. A hit on another avatar goes through the avatar's damage gate. Others see and hear each shot.
    int currentGun = kSlap;
    Ref<MPPlayerController> avatar;
    Ref<SoundSource> source;
    Ref<Camera> eyes; ///< Zoomed while aiming.
    LayerMask layers = kAllLayers;
    LayerMask enemyLM = kAllLayers; ///< What a look at another player's name finds.
    LayerMask rocketLayers = kAllLayers;
    Ref<Object> rocketTarget; ///< Locked; rockets fly without one, as nothing looks for it.
    Ref<Object> targetToLock;
    int tarLockCounter = 0;
    bool use_lag_comp = false; ///< With it, a shot from a link slower than `max_ping` ms deals no damage.
    int max_ping = 250;
    bool shoot = false;
    float timer = kReady;
    float rateOfFireMultiplier = 1.0f;
    float spreadTimer = 0.0f;
    float rotTimer = 0.0f; ///< How fast a spinning barrel turns, 0 to 1.
    bool aiming = false;
    bool nani = false; ///< The power-up is on.
    int pGun = -1, sGun = -1, gGun = -1, mGun = -1;
    int totalGrenades = 0;
    int totalBoogieNades = 0;
    int shotsFired = 0; ///< Rays cast this match.
    Ref<MPPlayerController> enemyNameInView;
    bool findEnemyNT = true;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    /// The fire step of one frame; whether a shot went off.
    bool Gun(float dt);
    /// One ray of the current gun, and what it did to what it struck.
    void Shoot();
    /// One swing of a melee weapon: the nearest avatar within reach of the hand takes it, double on the head.
    void DoSphereCastDamage();
    void MakeBulletMark(const RayHit& hit);
    /// Blood where a blow struck another player.
    void Bleed(Vec3 point);
    /// Another player's shot struck a surface: its hole and dust.
    void ShowHitOfOthers(Vec3 point, Vec3 angles, const MPWeapon& gun);
    void UnAim() { Aim(false); }
    /// Back to the sights after a bolt is worked, unless the player let go meanwhile.
    void ReAim();
    /// One shot of the current gun, as a press of the button would.
    void Fire();
    /// Takes up a gun of the rack and tells the others; a gun id out of the rack changes nothing.
    void SwitchWeaponDirectly(int id);
    /// The next or previous gun that is not locked, round the rack.
    void SwitchWeapon(bool next);
    void SwitchTo(int id) { SwitchWeaponDirectly(id); }
    void ReloadCurrentGun();
    void Aim(bool on);
    /// The loadout's four weapons, from the run state.
    void UpdateInventory();
    /// The power-up: for 10 s the primary fires 1.5 times as fast with double damage, the secondary 3 times as fast
    /// with four times the damage, and no bullets are spent.
    void ActivatePow();
    void DisablePow();
    void ResetTimer();
    void ResetPistolTimer() { timer = kReady; }
    /// A vehicle held in the launcher's sights for four looks in a row is locked.
    void FindRocketTarget();
    /// The name of another player under the crosshair shows while it stays there, and a moment longer.
    void ShowEnemyNameTag();
    void HideEnemyName();
    /// In the seasonal event the guns that others see sound as that event's.
    void SetEventSounds();
    /// Every weapon's reserve back to its start, at each respawn.
    void ResetAmmo();
    /// How others' copies sound a shot and a reload, when the body has no gun of its own to do it.
    void ShootRPC();
    void ReloadRPC();
    /// A peer's gun id, checked: out of the rack drops the call.
    bool IsGun(int id) const { return id >= 0 && id < static_cast<int>(Guns.size()) && Guns[id]; }
    MPWeapon* Current() const { return IsGun(currentGun) ? Guns[currentGun].Ptr() : nullptr; }
    Ref<Object> lastRocket; ///< The last rocket launched, while it flies.

private:
    bool powPending = false;
    /// Dust of the struck surface's colour, sized by the gun.
    void SurfaceHit(const RayHit& hit, const MPWeapon& gun);
    /// What a ray did to what it struck; whether others are to be told of a surface hit.
    enum class Told { Nothing, Shot, SurfaceHit };
    Told HitByTag(const RayHit& hit, MPWeapon& gun);
    /// What is left of a thrown weapon, and `inHand` more when it is put away holding one.
    void CountThrowables(const MPWeapon& gun, int inHand);
    /// People near a shot run, and a grenade's bang starts the running music.
    void ScareAround(const MPWeapon& gun) const;
    /// A rocket of this player's flies from ahead of the eyes and bursts on what it meets.
    void Launch(MPWeapon& gun);
    Ref<Object> rocketMount;
    void Buff(int id, float gapFactor, int damageFactor, bool undo);
    void ShowRig(int previous);
    void ShowSights(const MPWeapon& gun) const;
};

} // namespace vex
