#pragma once

#include "engine/scene/object.h"
#include "game/multiplayer/net/room_service.h"

#include <string_view>
#include <vector>

namespace vex {

class CarSpawner;

/// Makes the shared cars of the sandbox on the master, each at the spawn point that asks for it.
class MPCarSpawner : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPCarSpawner> Instance;

    /// The map's car spawn points, and those that make police cars. Cars name their points by their index in the
    /// sandbox manager's list, which every client shares.
    std::vector<Ref<CarSpawner>> spawnPoints;
    std::vector<Ref<CarSpawner>> popoCarPoints;

    void OnCreate() override;

    /// The master makes the car, a room object, at the point.
    void SpawnCarOnNetwork(std::string_view carName, CarSpawner& point);

    /// Its index in the sandbox manager's list; -1 for a point that is not listed.
    static int IndexOf(const CarSpawner& point);
    /// Empty for an index out of the list.
    static Ref<CarSpawner> PointAt(int index);
};

} // namespace vex
