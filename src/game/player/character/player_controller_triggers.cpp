#include "game/player/character/player_controller.h"

#include "engine/physics/collider.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"

namespace vex {

void PlayerController::OnTriggerEnter(Collider& other)
{
    Object& trigger = other.Owner();
    UIManager& hud = *UIManager::Instance;
    if (trigger.HasTag(tag::kSavePoint)) {
        hud.SaveGame();
    } else if (trigger.HasTag(tag::kDestination)) {
        hud.RemoveMarker();
        hud.ShowMessage("Destination Reached");
    } else if (trigger.name == named::kElectricFence) {
        GetElectrocuted();
    }
}

void PlayerController::OnTriggerExit(Collider&) {}

} // namespace vex
