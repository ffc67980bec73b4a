/*
 * Carries the HUD's input values to the vehicle in each physics step and poses the driver to
 * match. The setter is found once at the start, from the city's HUD or else the match's, and
 * without one the step does nothing. Showing the driver and resetting the inputs swap the rider
 * with the scooter's dummy.
 */
#include "game/vehicles/input/mobile_input_get.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/vehicles/input/mobile_input.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

constexpr float kAnimationDampTime = 0.2f;

} // namespace

void MobileInputGet::OnCreate()
{
    vp = Get<VehicleParent>();
}

void MobileInputGet::OnStart()
{
    if (UIManager::Instance)
        setter = UIManager::Instance->Get<MobileInput>();
    else if (MPUIManager::Instance)
        setter = MPUIManager::Instance->Get<MobileInput>();
}

void MobileInputGet::OnPhysicsStep()
{
    if (!setter)
        return;
    // The change must be taken before accelerationPrev is overwritten, or it would come out as
    // zero.
    accelerationDelta = (Tilt() - accelerationPrev) * deltaFactor;
    accelerationPrev = Tilt();
    vp->SetAccel(setter->accel);
    vp->SetBrake(setter->brake);
    vp->SetEbrake(setter->ebrake);
    vp->SetBoost(setter->boost);
    vp->SetSteer(setter->steer);
    if (useAccelerometer) {
        vp->SetYaw(Tilt().x * flipFactor);
        vp->SetPitch(-Tilt().z * flipFactor);
    }
    AnimateDriver();
}

void MobileInputGet::AnimateDriver()
{
    // The chair's animator replaces the whole driver animation, so nothing below runs for it.
    if (pewChair)
        return pewChair->SetBool("Lean", setter->boost);
    if (!manAnim || !manAnim->Machine())
        return;
    manAnim->SetFloat("speed", setter->accel, kAnimationDampTime, FrameTime());
    if (boostAnim)
        manAnim->SetBool("Boost", setter->boost);
    // Comes after the boost line so that it wins: with no wheel on the ground the driver takes the
    // Boost pose even when not boosting.
    if (vp->groundedWheels == 0)
        manAnim->SetBool("Boost", true);
    if (steerAnim)
        manAnim->SetFloat("steer", setter->steer, kAnimationDampTime, FrameTime());
}

void MobileInputGet::ShowDriver(bool show)
{
    if (!man)
        return;
    man->SetActive(show);
    manAnim = man->Get<Animator>();
    ShowScooterDummy(false);
}

// Acts only when the figure has the scooter rider's name; other vehicles have no dummy to swap.
void MobileInputGet::ShowScooterDummy(bool show)
{
    if (man && man->name == kScooterRider)
        man->Parent()->Child(0)->SetActive(show);
}

void MobileInputGet::ResetAccelerometerInput()
{
    vp->SetYaw(0.0f);
    vp->SetPitch(0.0f);
}

// Clears the vehicle's inputs but not the setter's, so a physics step run afterwards would write
// the HUD's values back.
void MobileInputGet::ResetDriveInput()
{
    vp->SetSteer(0.0f);
    vp->SetAccel(0.0f);
    // A brake left down would reverse the empty vehicle away.
    vp->SetBrake(0.0f);
    vp->SetBoost(false);
    ShowScooterDummy(true);
}

void MobileInputGet::Jump()
{
    // A vehicle with no backWheel, or with that wheel off the ground, ignores the jump.
    if (!backWheel || !backWheel->grounded)
        return;
    // The impulse also carries the level velocity: at 10 units a second and the default jumpforce,
    // it is 10 along the ground and 400 up.
    vp->rb->AddForce(Flat(vp->rb->Velocity()) + kUp * static_cast<float>(jumpforce), Push::Impulse);
    if (AudioManager::Instance)
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->cycleJump);
    else if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->cycleJump);
}

} // namespace vex
