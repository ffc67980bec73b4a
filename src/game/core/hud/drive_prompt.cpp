/*
 * Checks each late frame whether the player is in a vehicle, and sets the button's parent and
 * wording to match.
 */
#include "game/core/hud/drive_prompt.h"

#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"

namespace vex {

void DrivePrompt::OnLateFrame()
{
    const bool isInside = GameManager::Instance->InTheCar;
    // The parent is compared first, so the button is moved only when its place changes.
    if (const Ref<Object> place = isInside ? placeInVehicle : placeOnFoot; Owner().Parent() != place)
        Owner().SetParent(place, Keep::LocalPose);
    label->text = isInside ? "Get out" : (UIManager::Instance->vType == VehicleType::Car ? "Drive" : "Fly");
}

} // namespace vex
