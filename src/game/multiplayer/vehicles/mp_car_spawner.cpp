/*
 * Creates the shared cars of a match at their spawn points, and turns a spawn point into its index
 * in the sandbox manager's list and back.
 */
#include "game/multiplayer/vehicles/mp_car_spawner.h"

#include "engine/base/log.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/orders/car_spawner.h"

namespace vex {

void MPCarSpawner::OnCreate()
{
    Instance = *this;
    NetCar::BindCalls();
}

void MPCarSpawner::SpawnCarOnNetwork(std::string_view carName, CarSpawner& point)
{
    // Only the master creates the car; if every client did, the room would hold one copy for each
    // of them.
    if (!RoomService::IsMasterClient())
        return;
    const Ref<Object> made = RoomService::InstantiateRoomObject(carName, point.Position(), point.Rotation());
    if (!made)
        return LogWarning("No shared car is called {}", carName);
    if (const Ref<NetCar> car = made->Get<NetCar>())
        car->SetSpawnPoint(point);
}

// Gives -1 for an unlisted point or with no manager, which PointAt turns into an empty reference.
// An index holds only while the list keeps its order.
int MPCarSpawner::IndexOf(const CarSpawner& point)
{
    if (!SandBoxManager::Instance)
        return -1;
    const auto& points = SandBoxManager::Instance->spawnPoints;
    const auto found = std::ranges::find(points, &point.Owner(), [](const Ref<Object>& each) { return each.Ptr(); });
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

Ref<CarSpawner> MPCarSpawner::PointAt(int index)
{
    if (!SandBoxManager::Instance || index < 0 || index >= std::ssize(SandBoxManager::Instance->spawnPoints))
        return {};
    const Ref<Object>& point = SandBoxManager::Instance->spawnPoints[static_cast<std::size_t>(index)];
    return point ? point->Get<CarSpawner>() : nullptr;
}

} // namespace vex
