#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vex {

class Animator;
class Camera;
class Look;
class Rocket;
class SoundSource;
class TouchControls;
class Weapon;
struct RayHit;

/// The single-player character's use of weapons, on the first-person camera: the rack, the pace of fire, the shot's
/// ray and what it does, and the launcher's lock-on.
class Shooter : public Component {
public:
    /// What `timer` rests at. It exceeds every gap, so the first press fires at once.
    static constexpr float kIdleTimer = 20.0f;

    Ref<TouchControls> Firetouch;
    std::vector<Ref<Weapon>> Guns; ///< By slot.
    Ref<Weapon> CurrentGun;
    int currGunId = 0;
    int totalGrenades = 0; ///< The counts that are saved.
    int totalBoogieNades = 0;
    Ref<Rocket> rocket;   ///< Reused from shot to shot.
    Ref<Object> slapFire; ///< The burning hand of the super slap.
    LayerMask layers = kAllLayers;
    LayerMask rocketLayers = kAllLayers;
    float rateOfFireMultiplier = 1.0f;
    Ref<Object> rocketTarget; ///< Locked on.

    // Found at creation.
    Ref<SoundSource> aud;
    Ref<Camera> cam;
    Ref<Look> look;
    Ref<Animator> anim;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// To the next or previous weapon that is not locked.
    void SwitchWeapon(bool next);
    /// Locked or not.
    void SwitchWeaponDirectly(int id);
    void ResetTimer();

private:
    // shooter.cpp.
    void TakeInput();
    void Gun();
    void HoldTrigger();
    void Shoot();
    void CountGrenades();
    void ScareBystanders();
    void PutAway();
    void Draw(int id);

    // shooter_hits.cpp.
    void CastShot();
    void HitPerson(const RayHit& hit);
    void HitRagdoll(const RayHit& hit);
    void HitThing(const RayHit& hit);
    void MakeBulletMark(const RayHit& hit);
    void PlayHitParticles(const RayHit& hit);
    Vec3 ShotForce() const;

    // shooter_launcher.cpp.
    void FindRocketTarget();
    void TrackTarget(Ref<Object> seen);
    void EaseRocketCrosshair();
    void LaunchRocket();

    bool shoot = false;       ///< The fire input of this frame.
    float timer = kIdleTimer; ///< Seconds since the last shot.
    float rotTimer = 0.0f;    ///< How fast a barrel spins, from 0 to 1.
    Ref<Object> targetToLock;
    int tarLockCounter = 0; ///< Searches in a row that have seen `targetToLock`.
};

} // namespace vex
