#pragma once

#include "engine/scene/object.h"

namespace vex {

/// A place where a vehicle may be standing when the city loads. It makes at most one, then removes itself.
class CarSpawner : public Component {
public:
    /// A first template whose name begins with this is always made, at the point or at any object below it.
    static constexpr std::string_view kRoamingPrefix = "30";

    std::vector<Ref<Object>> cars; ///< Templates.
    std::vector<int> spawnChances; ///< The weight of each.
    int spawnChance = 70;          ///< Percent: of making anything at all.
    Ref<Object> aiTarget;          ///< With one, the vehicle gets a driver who heads for it.
    Ref<Object> carToSpawn;
    Ref<Object> spawnedCar;

    void OnStart() override;
    void OnFrame() override;

    void SpawnCar();
    void SpawnSinglePlayer();
    void ResetChances();

    /// The index that a draw from 0 up to the weights' sum picks. The first is one likelier than its weight says, and
    /// the last one less likely.
    static std::size_t ChooseByWeight(std::span<const int> weights, int draw);

private:
    void SpawnAtAnyPoint() const;

    int spawnDelaySP = 0; ///< Frames. It differs from point to point, which spreads the work.
    int framesSinceLoaded = 0;
};

} // namespace vex
