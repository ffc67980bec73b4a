#include "game/multiplayer/vehicles/mp_car_spawner.h"

#include "engine/base/log.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/orders/car_spawner.h"

namespace vex {

void MPCarSpawner::OnCreate()
{
    Instance = *this;
    NetCar::BindCalls();
    RoomService::AddCallbackTarget(*this, *this);
}

void MPCarSpawner::OnPlayerEnteredRoom(const NetPlayer& player)
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->InTheCar || !hub->carToDrive)
        return;
    if (const Ref<NetCar> car = hub->carToDrive->Get<NetCar>())
        car->SendEnterCarLate(player);
}

void MPCarSpawner::SpawnCarOnNetwork(std::string_view carName, CarSpawner& point)
{
    if (!RoomService::IsMasterClient())
        return;
    const Ref<Object> made = RoomService::InstantiateRoomObject(carName, point.Position(), point.Rotation());
    if (!made)
        return LogWarning("No shared car is called {}", carName);
    if (const Ref<NetCar> car = made->Get<NetCar>())
        car->SetSpawnPoint(point);
}

int MPCarSpawner::IndexOf(const CarSpawner& point)
{
    if (!Instance)
        return -1;
    const auto& points = Instance->spawnPoints;
    const auto found = std::ranges::find(points, &point, [](const Ref<CarSpawner>& each) { return each.Ptr(); });
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

Ref<CarSpawner> MPCarSpawner::PointAt(int index)
{
    if (!Instance || index < 0 || index >= std::ssize(Instance->spawnPoints))
        return {};
    return Instance->spawnPoints[static_cast<std::size_t>(index)];
}

} // namespace vex
