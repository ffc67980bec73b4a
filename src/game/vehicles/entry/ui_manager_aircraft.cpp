#include "game/core/hud/ui_manager.h"

#include "game/core/game_manager.h"
#include "game/vehicles/airplane/airplane_controls.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/helicopter/heli_controller.h"

namespace vex {
namespace {

/// A button is also let go when its aircraft has been left, and there may then be none.
void PullTrigger(Ref<Aircraft> aircraft, bool shoot)
{
    if (!aircraft)
        return;
    if (shoot && aircraft->HasMounts())
        aircraft->ShootRocket();
    else
        aircraft->StopShooting();
}

} // namespace

void UIManager::ShootFromPlane(bool shoot)
{
    PullTrigger(CameraControllerPlanes::instance->player, shoot);
}

void UIManager::ShootFromHelicopter(bool shoot)
{
    PullTrigger(GameManager::Instance->heliToDrive, shoot);
}

} // namespace vex
