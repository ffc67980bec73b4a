/*
 * Swaps the player's first-person arms and camera for a posed body with its own camera. Each late
 * frame turns that body's head and right arm towards two target objects, so the pose follows them.
 * While the blur is on, a repeating call picks what is sharp: the head, or a point set on whatever
 * lies ahead.
 */
#include "game/player/selfie/selfie.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/grabber.h"

namespace vex {
namespace {

/// Indices of `wearIds`.
enum Kind { kHeadwear, kMoustache, kBeard, kEyewear, kCostume };

constexpr float kFocusPeriod = 0.1f;
constexpr float kFocusOnNothing = 15.0f; ///< World units ahead.

} // namespace

void PlayerController::EnableSelfieMode(bool on)
{
    selfieZorp->SetActive(on);
    selfieCam->Owner().SetActive(on);
    armRig->SetActive(!on);
    fpsCam->SetEnabled(!on);
    controller->SetWalkSpeed(on ? FirstPersonController::kSelfieSpeed : FirstPersonController::kNormalSpeed);
}

bool Selfie::FacesCharacter(const Camera& selfieCam)
{
    // Tests the local rotation, so turning the parent changes nothing. A yaw of 180 gives z = -1
    // and counts as facing the character; exactly sideways, z = 0, does not.
    return (selfieCam.Owner().LocalRotation() * kForward).z < 0.0f;
}

void Selfie::OnCreate()
{
    anim = Get<Animator>();
    focusPoint = NewObject("_FP");
}

void Selfie::OnLateFrame()
{
    head->LookAt(headTargetCam->Position());
    rightArm->LookAt(handTarget->Position());
    // Aims the arm, which hangs along its -Y, where its +Z was aimed.
    rightArm->Rotate({-90, 0, 0});
    anim->SetFloat("walk", JoystickAxis("Vertical"));
}

void Selfie::RondomiseLook()
{
    const std::array kinds{&headwear, &moustache, &beard, &eyewear, &costumes};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        kinds[kind]->at(wearIds[kind])->SetActive(false);

    // Headwear follows the character instead of chance, so its list needs an entry for each
    // selectable id, or at() throws.
    wearIds[kHeadwear] = GameManager::Instance->selectedZorp;
    for (const Kind kind : {kMoustache, kBeard, kEyewear})
        wearIds[kind] = looks.Int(0, static_cast<int>(kinds[kind]->size()));
    for (const Kind kind : {kHeadwear, kMoustache, kBeard, kEyewear})
        kinds[kind]->at(wearIds[kind])->SetActive(true);
}

bool Selfie::SwitchAperture()
{
    dof->SetEnabled(!dof->IsEnabled());
    // Read after the toggle, so refreshing runs just while the blur is on. The first refresh comes
    // one period later.
    if (dof->IsEnabled())
        Every(kFocusPeriod, kFocusPeriod, &Selfie::UpdateDOF);
    else
        Cancel(&Selfie::UpdateDOF);
    return dof->IsEnabled();
}

void Selfie::UpdateDOF()
{
    const PlayerController& player = *GameManager::Instance->player;
    if (FacesCharacter(*player.selfieCam)) {
        dof->focus = head;
        return;
    }
    const Ref<Object> subject = player.gb->GetObjecttoFocus();
    focusTarPos = subject ? subject->Position() : Position() + Forward() * kFocusOnNothing;
    focusPoint->SetPosition(focusTarPos);
    dof->focus = focusPoint;
}

} // namespace vex
