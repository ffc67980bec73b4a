/*
 * Keeps the character's health, fall time, aim and appearance. Damage goes through TakeDamage,
 * which calls Die once health runs out, and Die ends in GameOver. Healing runs on a repeating
 * timer from OnStart until Die cancels it. Aiming is a toggle whose state spreads to the animator,
 * the look sensitivity and the crosshair, and StopAiming is the one place that undoes it.
 */
#include "game/player/character/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/grabber.h"
#include "game/player/look/look.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

constexpr float kFirstHealing = 10.0f;
constexpr float kHealingPeriod = 3.0f;
constexpr int kHealingAmount = 2;
// Healing from 97 gives 99 and 98 is left alone, so the timer cannot carry health past 100.
constexpr int kHighestHealthThatHeals = 97;

constexpr float kLongestSafeFall = 1.0f; ///< Seconds.
// A fall of 2.5 seconds costs 20; the fraction is cut off, so 1.3 seconds costs 10, not 10.4.
constexpr float kFallDamagePerSecond = 8.0f;

constexpr float kWalkDamping = 0.2f;
constexpr float kAimingGyroSensitivity = 0.64f;

} // namespace

void PlayerController::OnCreate()
{
    anim = Get<Animator>();
    // Found even while switched off. The three lookups below go through it, so it has to come
    // first.
    look = Owner().GetInChildren<Look>(Inactive::Include);
    fpsCam = look->Get<Camera>();
    gb = look->Get<Grabber>();
    myShooter = look->Get<Shooter>();
    controller = Get<FirstPersonController>();
    charCtrl = Get<CharacterMover>();
}

void PlayerController::OnStart()
{
    Every(kFirstHealing, kHealingPeriod, &PlayerController::Heal);
}

void PlayerController::OnFrame()
{
    anim->SetFloat("walkSpeed", std::abs(JoystickAxis("Horizontal") + JoystickAxis("Vertical")), kWalkDamping,
                   kWalkDamping);
    // Lets go when the held body has gone or is no longer running, though the grabber still counts
    // it as held.
    if (gb->IsGrabbing && !(grabbedRB && grabbedRB->IsRunning()))
        Drop();
}

void PlayerController::OnPhysicsStep()
{
    // Falls are not timed under changed gravity, such as the low-gravity cheat. The exact
    // comparison works because that cheat restores this same constant.
    if (Gravity().y != kDefaultGravity.y)
        return;
    if (!charCtrl->IsGrounded())
        airTime += FrameTime() * TimeScale();
    else if (airTime <= kLongestSafeFall)
        airTime = 0.0f;
    else if (!hmmm) // The fall is only put off until the invincibility ends.
        TakeLandingDamage();
}

void PlayerController::TakeLandingDamage()
{
    // The damage has to come before the ragdoll, because TakeDamage ignores a character that is
    // already down. The exchange clears the time so that one fall is charged once.
    TakeDamage(static_cast<int>(std::exchange(airTime, 0.0f) * kFallDamagePerSecond));
    SpawnRagdoll({}, false);
}

void PlayerController::TakeDamage(int damage)
{
    if (hmmm || !IsAlive || IsRagdoll() || GameManager::Instance->IsSwitching)
        return;
    health -= damage;
    // Health may be below zero here; the bar is given the value as it is.
    UIManager::Instance->UpdateHealthBar(health, damage);
    if (health <= 0)
        Die();
}

void PlayerController::Die()
{
    GameManager& hub = *GameManager::Instance;
    // With `busted` set the death is dropped entirely: the character stays alive, and there is no
    // ragdoll or game over.
    if (hub.busted)
        return;
    IsAlive = false;
    if (hub.InTheCar) {
        if (Camera* vehicleCamera = Camera::Main())
            vehicleCamera->Owner().SetActive(false);
        FxManager::Instance->PlayExplposionPs(Position());
        AudioManager::Instance->PlayGrenadeSound();
    }
    if (!IsRagdoll())
        SpawnRagdoll({}, false);
    hub.GameOver();
    // Heal does not check IsAlive, so without this the dead would go on recovering.
    Cancel(&PlayerController::Heal);
}

void PlayerController::Heal()
{
    if (health > kHighestHealthThatHeals)
        return;
    health += kHealingAmount;
    UIManager::Instance->UpdateHealthBar(health, 0);
}

void PlayerController::Aim()
{
    if (IsAiming) {
        StopAiming();
    } else {
        IsAiming = true;
        anim->SetBool("Aim", true);
        // Halved from whatever is current; StopAiming resets it instead of doubling it.
        look->sensitivity /= 2.0f;
        look->gyroSensitivity = kAimingGyroSensitivity;
    }
    // Runs after the toggle, so the crosshair follows the new state. Guns with any spread leave
    // both crosshairs as they are.
    if (myShooter->CurrentGun->spread == 0.0f)
        ShowPreciseCrosshair();
}

void PlayerController::ResetFov()
{
    armRig->SetLocalPose({}, {});
    fpsCam->fieldOfView = kFieldOfView;
    StopAiming();
    // IsAiming is false by now, so this brings back the dot and hides the zoom crosshair, whatever
    // gun is held.
    ShowPreciseCrosshair();
}

void PlayerController::StopAiming()
{
    IsAiming = false;
    anim->SetBool("Aim", false);
    look->ResetSensitivity();
    look->gyroSensitivity = Look::kNormalGyroSensitivity;
}

void PlayerController::ShowPreciseCrosshair()
{
    UIManager::Instance->ch_dot->SetActive(!IsAiming);
    UIManager::Instance->ch_zoom->SetActive(IsAiming);
}

void PlayerController::BlurCam(bool blur)
{
    anim->SetBool("ShowFx", blur);
}
void PlayerController::BecomeJack()
{
    Become(jackTex, kJacksWeaponSlot, kVarorasWeaponSlot);
}
void PlayerController::BecomeMike()
{
    Become(mikeTex, kVarorasWeaponSlot, kJacksWeaponSlot);
}

void PlayerController::Become(const std::shared_ptr<Texture>& texture, int ownWeapon, int otherWeapon)
{
    // The material is shared, so everything drawn with it changes character too.
    playerMat->texture = texture;
    myShooter->Guns[ownWeapon]->IsLocked = false;
    myShooter->Guns[otherWeapon]->IsLocked = true;
}

} // namespace vex
