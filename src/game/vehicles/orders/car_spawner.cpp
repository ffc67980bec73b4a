/*
 * Puts a vehicle at a point, by a percent chance and then a weighted draw among the templates.
 * Offline, OnStart draws a delay in frames, OnFrame counts up to it, and SpawnSinglePlayer makes
 * the car, adds a driver if there is a target and destroys the spawner. Online, OnCreate prepares
 * the sign, OnStart goes through SpawnCarMP, and OnFrame just turns the sign.
 */
#include "game/vehicles/orders/car_spawner.h"

#include "engine/math/random.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/vehicles/mp_car_spawner.h"
#include "game/world/traffic/follow_ai.h"

#include <numeric>

namespace vex {
namespace {

constexpr int kShortestDelay = 5;
constexpr int kDelayEnd = 100;
constexpr int kEvenWeight = 50;

void CollectActive(const Object& object, std::vector<const Object*>& found)
{
    // The starting object goes in whatever its own state, so the list is never empty and Pick has
    // something to choose. A switched-off child hides its whole branch.
    found.push_back(&object);
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf())
            CollectActive(*child, found);
    }
}

} // namespace

void CarSpawner::OnCreate()
{
    if (ProgressManager::Instance->OnlineMode)
        AddCanvas();
}

void CarSpawner::OnStart()
{
    if (ProgressManager::Instance->OnlineMode)
        return SpawnCarMP();
    spawnDelaySP = Random().Int(kShortestDelay, kDelayEnd);
}

void CarSpawner::OnFrame()
{
    if (ProgressManager::Instance->OnlineMode)
        return FaceSignToPlayer();
    if (++framesSinceLoaded > spawnDelaySP)
        SpawnSinglePlayer();
}

void CarSpawner::SpawnSinglePlayer()
{
    SpawnCar();
    if (aiTarget && spawnedCar) {
        // Added before the vehicle starts, so that it joins the traffic with its driver.
        FollowAI& driver = spawnedCar->Add<FollowAI>();
        driver.resetReverseCount = -1;
        driver.target = aiTarget;
        ai = driver;
    }
    Destroy(Owner());
}

void CarSpawner::SpawnCar()
{
    if (cars.front()->name.starts_with(kRoamingPrefix))
        return SpawnAtAnyPoint();
    // At 70, a draw of 70 or more makes nothing; offline the spawner is still destroyed
    // afterwards.
    if (Random().Int(0, 100) >= spawnChance)
        return;
    const int draw = Random().Int(0, std::reduce(spawnChances.begin(), spawnChances.end()));
    carToSpawn = cars.size() == 1 ? cars.front() : cars.at(ChooseByWeight(spawnChances, draw));
    if (!ProgressManager::Instance->OnlineMode)
        spawnedCar = Clone(*carToSpawn, Position(), Rotation());
    else if (NetManager::Instance->selected_game_mode == kSandboxMode && MPCarSpawner::Instance)
        MPCarSpawner::Instance->SpawnCarOnNetwork(carToSpawn->name, *this);
}

std::size_t CarSpawner::ChooseByWeight(std::span<const int> weights, int draw)
{
    // Walks down from the total. With weights 20, 30 and 50, a draw of 60 beats 50 and gives index
    // 2, a draw of 50 fails there but beats 20 and gives 1, and a draw of 20 gives 0.
    int below = std::reduce(weights.begin(), weights.end());
    for (std::size_t count = weights.size(); count > 1; --count) {
        below -= weights[count - 1];
        if (below < draw)
            return count - 1;
    }
    return 0;
}

void CarSpawner::SpawnAtAnyPoint() const
{
    std::vector<const Object*> points;
    CollectActive(Owner(), points);
    const Object& point = *Random().Pick(points);
    Clone(*cars.front(), point.Position(), point.Rotation());
}

void CarSpawner::ResetChances()
{
    std::ranges::fill(spawnChances, kEvenWeight);
}

} // namespace vex
