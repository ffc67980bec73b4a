/*
 * Polls the keyboard each frame while the local player is in a vehicle with a car set, and passes
 * presses on to the hub, its HUD and the car camera. The camera key comes before the seat check,
 * so a passenger can use it too; the keys after it stop at a passenger.
 */
#include "game/multiplayer/vehicles/mp_driving_keys.h"

#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/input/mobile_input_get.h"

namespace vex {

void MPDrivingKeys::OnFrame()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->InTheCar || !hub->carToDrive || TextField::Focused() || TimeScale() <= 0.0f)
        return;
    if (KeyPressed(Key::C) && hub->carCamInput)
        hub->carCamInput->ChangeCameraAngle();
    const Ref<NetCar> car = hub->carToDrive->Get<NetCar>();
    if (car && car->playerIsPassenger)
        return;
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (KeyPressed(Key::Tab) && hud)
        hud->ActivateStuntMode();
    if (KeyPressed(Key::R) && hud && hud->carResetBtn && hud->carResetBtn->IsActiveSelf())
        hud->ResetCar();
    if (KeyPressed(Key::MouseLeft) && hud && hud->carShootBtn && hud->carShootBtn->IsActiveSelf())
        hud->CarShoot();
    // Fires on both edges: the press passes true and the release passes false, with no calls in
    // between.
    if (KeyPressed(Key::B) || KeyReleased(Key::B))
        hub->Lookback(KeyHeld(Key::B));
    if (KeyPressed(Key::LeftCtrl) && hub->carToDrive->backWheel)
        hub->carToDrive->Jump();
}

} // namespace vex
