/*
 * Fires the vehicle's rocket from its spawn point and hides the shoot button until EnableShoot,
 * scheduled rateOfFire seconds later, may show it again; a larger rateOfFire therefore means a
 * longer wait.
 */
#include "game/core/hud/ui_manager.h"
#include "game/player/explosions/rocket.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {

void VehicleParent::ShootRocket()
{
    constexpr float kSpeedFactor = 2.0f;
    Rocket& shot = *Clone(*rocket, rocketSpawnPos->Position(), rocketSpawnPos->Rotation()).Get<Rocket>();
    shot.rocketSpawn = rocketSpawnPos;
    shot.Owner().SetActive(true);
    shot.DestroyOnCollision = true;
    shot.Fire(kSpeedFactor);
    if (UIManager::Instance)
        UIManager::Instance->carShootBtn->SetActive(false);
    After(rateOfFire, &VehicleParent::EnableShoot);
}

void VehicleParent::EnableShoot()
{
    // By now the player may be driving something unarmed.
    if (UIManager::Instance && IsDriven())
        UIManager::Instance->carShootBtn->SetActive(true);
}

} // namespace vex
