/*
 * Holds the driver's input values for MobileInputGet to copy into the vehicle. On Google Play
 * Games the keyboard overwrites them each frame; elsewhere the HUD's setters do the writing. It
 * also keeps the boost gauge up to date and sets which screen orientations are allowed.
 */
#include "game/vehicles/input/mobile_input.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/player/capture/google_device_utilities.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/input/mobile_input_get.h"

namespace vex {
namespace {

void ShowBoostTank()
{
    // The city's driver, or in a match the local player's car.
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    const Ref<MobileInputGet> car = GameManager::Instance ? GameManager::Instance->carToDrive
                                    : hub                 ? hub->carToDrive
                                                          : nullptr;
    // No gauge update without a car, without an engine, or with an engine that cannot boost.
    if (!car || !car->vp->engine || !car->vp->engine->canBoost)
        return;
    if (UIManager::Instance)
        UIManager::Instance->UpdateNos(car->vp->engine->boost);
    else if (MPUIManager::Instance)
        MPUIManager::Instance->UpdateNos(car->vp->engine->boost);
}

} // namespace

void MobileInput::OnStart()
{
    using enum ScreenOrientation;
    // Automatic and undefined settings allow all four orientations. LandscapeLeft also allows
    // LandscapeRight, but not the other way round.
    const bool isFree = screenRot == AutoRotation || screenRot == Undefined;
    AllowOrientations({.portrait = isFree || screenRot == Portrait,
                       .upsideDown = isFree || screenRot == PortraitUpsideDown,
                       .landscapeLeft = isFree || screenRot == LandscapeLeft,
                       .landscapeRight = isFree || screenRot == LandscapeLeft || screenRot == LandscapeRight});
}

void MobileInput::OnFrame()
{
    if (GoogleDeviceUtilities::IsGooglePlayGames())
        ReadKeyboard();
    if (boost)
        ShowBoostTank();
}

void MobileInput::ReadKeyboard()
{
    const float pedal = InputAxis("Vertical");
    // One axis serves both pedals, since the setters clamp to 0..1: -0.6 gives an accel of 0 and a
    // brake of 0.6.
    SetAccel(pedal);
    SetBrake(-pedal);
    steer = InputAxis("Horizontal");
    boost = KeyHeld(Key::LeftShift);
    ebrake = KeyHeld(Key::Space) ? 1.0f : 0.0f;
}

// Refreshes the gauge at once, even on release, when OnFrame no longer does so.
void MobileInput::SetBoost(bool b)
{
    boost = b;
    ShowBoostTank();
}

} // namespace vex
