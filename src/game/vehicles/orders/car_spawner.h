#pragma once

#include "engine/scene/object.h"

namespace vex {

class FollowAI;
class Label;
class SoundSource;

/// A place where a vehicle may be standing when the city loads. It makes at most one, then removes itself. In the
/// sandbox of a match it lasts: its car is shared, and once that is wrecked a sign counts down to the next.
class CarSpawner : public Component {
public:
    /// A first template whose name begins with this is always made, at the point or at any object below it.
    static constexpr std::string_view kRoamingPrefix = "30";

    std::vector<Ref<Object>> cars; ///< Templates.
    std::vector<int> spawnChances; ///< The weight of each.
    int spawnChance = 70;          ///< Percent: of making anything at all.
    Ref<Object> aiTarget;          ///< With one, the vehicle gets a driver who heads for it.
    Ref<FollowAI> ai;              ///< That driver.
    Ref<Object> carToSpawn;
    Ref<Object> spawnedCar;

    // Online.
    static constexpr int kRespawnCount = 10; ///< Seconds from a wreck to the next car.
    Ref<Object> timerSign;                   ///< The template of the countdown sign; its first child is the text.
    Ref<Object> timerCanvas;
    Ref<Label> spawnTimer;
    Ref<SoundSource> aud;
    int timer = kRespawnCount;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SpawnCar();
    void SpawnSinglePlayer();
    void SpawnCarMP();
    /// Each second from a wreck: the sign counts down, and at the end the next car comes.
    void StartSpawnTimer();
    void AddCanvas();
    void ResetChances();

    /// The index that a draw from 0 up to the weights' sum picks. The first is one likelier than its weight says, and
    /// the last one less likely.
    static std::size_t ChooseByWeight(std::span<const int> weights, int draw);

private:
    void SpawnAtAnyPoint() const;
    void FaceSignToPlayer();

    int spawnDelaySP = 0; ///< Frames. It differs from point to point, which spreads the work.
    int framesSinceLoaded = 0;
};

} // namespace vex
