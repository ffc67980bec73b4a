#include "scenario.h"

#include "content/scenes/city/places.h"
#include "engine/math/random.h"
#include "game/core/game_manager.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kCrowdRadius = 70.0f;
constexpr float kSettlingSeconds = 6.0f;
constexpr float kMeasuredSeconds = 8.0f;

/// Leaves the city with no people but those whom the scenario adds, who keep to the streets round the player.
void ClearTheStreets(Bench& bench)
{
    AIManager& city = *AIManager::Instance;
    city.manCountAtStart = 0;
    for (const auto* people : {&city.alivePeople, &city.idlePeople}) {
        for (const Ref<Object>& person : *people)
            Destroy(person);
    }
    std::erase_if(city.manTargets, [&](const Ref<Object>& point) {
        return bench.Hub().DistanceFromPlayer(point->Position()) > kCrowdRadius;
    });
    bench.RunFor(1);
}

void MeasureCrowdOf(Bench& bench, int size)
{
    AIManager& city = *AIManager::Instance;
    while (std::ssize(city.alivePeople) < size)
        city.SpawnAIMan(city.GetRandomTarget()->Position() + Flat(Random().InSphere()));
    bench.RunFor(kSettlingSeconds);
    bench.Measure(kMeasuredSeconds);
}

/// A street with nobody, 25 and then 100 people walking in it. The usual figures are of the 100.
void PlayCrowd(Bench& bench)
{
    bench.StartInCity();
    bench.Teleport(OnStreet(kAvenues[3] + kWalkOffset, kStreets[7] - kWalkOffset), 0);
    ClearTheStreets(bench);

    const auto costOf = [&](int size) {
        MeasureCrowdOf(bench, size);
        return bench.TakeSimulationMedian();
    };
    const double street = costOf(0);
    const double few = costOf(25);
    const double many = costOf(100);
    bench.Report("sim_ms_0_people", street);
    bench.Report("sim_ms_25_people", few);
    bench.Report("sim_ms_100_people", many);
    bench.Report("cost_100_over_25", many / few);
    bench.Measure(kMeasuredSeconds);
}

const Scenario kCrowd("crowd", Bench::Drawing::On, PlayCrowd);

} // namespace
} // namespace vex
