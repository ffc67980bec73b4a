/*
 * Drops ordered vehicles near the player: SpawnOrderedCar, its delayed form and SpawnCar by garage
 * index all end in DeliverVehicle, which clones the template and plays the effect and the sound.
 */
#include "game/core/game_manager.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"

namespace vex {
namespace {

// Vehicles are dropped ahead of the player.
constexpr float kDropAhead = 7.0f;
constexpr float kDropHeight = 8.0f;

constexpr float kTimedOrderDelay = 0.2f;
constexpr float kCriticalFrameRate = 16.0f;

} // namespace

void GameManager::DeliverVehicle(const Object& original)
{
    // For a player at the origin facing along z, this is z 7 at height 8. The vehicle keeps the
    // template's rotation, not the player's.
    const Vec3 point = PlayerObject().Position() + PlayerObject().Forward() * kDropAhead + kUp * kDropHeight;
    Clone(original, point, original.Rotation());
    FxManager::Instance->PlayGloabalPs(*FxManager::Instance->carSpawnPs, point);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->orderSound);
}

void GameManager::SpawnOrderedCar()
{
    DeliverVehicle(*CarToSpawn);
}

Sequence GameManager::SpawnOrderedCarNew()
{
    // CarToSpawn is read after the wait, so a change made meanwhile decides what arrives.
    co_await Seconds(kTimedOrderDelay);
    SpawnOrderedCar();
}

bool GameManager::SpawnCar(int carID)
{
    // The cheat's vehicle can be asked for without end.
    if (carID == vehicle_id::kMonsterTruck && UIManager::Instance->currentFPS < kCriticalFrameRate) {
        UIManager::Instance->ShowMessage("FrameRate Critical");
        return false;
    }
    DeliverVehicle(*garageCars.at(carID));
    return true;
}

} // namespace vex
