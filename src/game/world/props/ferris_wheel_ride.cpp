#include "game/world/props/ferris_wheel_ride.h"

#include "game/core/game_manager.h"

namespace vex {

void FerrisWheelRide::OnFrame()
{
    GameManager& hub = *GameManager::Instance;
    const bool isRiding = hub.ferrisWheelCam->IsActiveSelf();
    // The hidden character waits on the ground, where it could still be shot or arrested.
    if (isRiding && hub.wantedLevel > 0)
        hub.RideFerrisWheel(false);
    leaveButton->SetActive(isRiding);
    boardButton->SetActive(hub.PlayerObject().IsActive() && hub.wantedLevel == 0 &&
                           hub.DistanceFromPlayer(Position()) < reach);
}

} // namespace vex
