#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class Body;
class Camera;
class CharacterMover;
class FirstPersonController;
class FixedJoint;
class Grabber;
class Look;
class Shooter;
class SpringJoint;
class Texture;
struct Material;

/// The single-player character on foot: health and death, falls, aiming, and what happens on walking into things.
/// Its object is switched off while it is a ragdoll, in a vehicle or being switched.
///
/// It is one class in several files. Each group below names the folder that holds its operations.
class PlayerController : public Component {
public:
    static constexpr int kFullHealth = 100;
    static constexpr float kFieldOfView = 60.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Found at creation.
    Ref<Animator> anim; ///< Of the first-person arms.
    Ref<Look> look;
    Ref<Camera> fpsCam;
    Ref<FirstPersonController> controller;
    Ref<CharacterMover> charCtrl;
    Ref<Grabber> gb;
    Ref<Shooter> myShooter;

    // Health and the view: character/.

    bool IsAlive = true;
    bool IsAiming = false;
    int health = kFullHealth;
    bool hmmm = false;    ///< Invincible.
    bool scared = false;  ///< A jump scare was set off a moment ago.
    float airTime = 0.0f; ///< Seconds off the ground.
    Ref<Object> armRig;   ///< The first-person arms and weapons.

    void TakeDamage(int damage);
    void TakeFallDamage(int damage) { TakeDamage(damage); }
    void Die();
    void Heal();
    void Aim();
    /// Stops aiming and puts the camera and arms back.
    void ResetFov();
    void BlurCam(bool blur);
    void BeBrave() { scared = false; }

    // A minute of invincibility: cheats/.

    void Hmm();
    void NotHmm();

    // Posing for the phone's camera: selfie/.

    Ref<Object> selfieZorp;
    Ref<Camera> selfieCam;

    void EnableSelfieMode(bool on);

    // The two characters share the one body: character/.

    std::shared_ptr<Material> playerMat;
    std::shared_ptr<Texture> jackTex;
    std::shared_ptr<Texture> mikeTex;

    void BecomeJack();
    void BecomeMike();

    // Falling over: ragdoll/.

    Ref<Object>
        PlayerRagdoll; ///< The ragdoll's root, a separate object that is active only while the character is down.
    Ref<Object> ragdollCam;
    Ref<Body> PlayerRoot; ///< The ragdoll's body that takes the launch velocity.

    bool IsRagdoll() const { return PlayerRagdoll->IsActiveSelf(); }
    void SpawnRagdoll(Vec3 force, bool jumpFromCar);
    void StopZapping();

    // Holding things: grabbing/.

    Ref<Body> grabBody; ///< The kinematic hold point in front of the camera.
    Ref<Body> grabbedRB;
    Ref<SpringJoint> grabbedSpring;
    Ref<FixedJoint> grabbedfixedJoint;

    void Grab();
    void Drop();

private:
    void TakeLandingDamage();
    void StopAiming();
    void ShowPreciseCrosshair();
    void GetElectrocuted();
    void GetSpooked(Object& haunt);
    void PickUpForQuest(Object& thing);
    void Become(const std::shared_ptr<Texture>& texture, int ownWeapon, int otherWeapon);
};

} // namespace vex
