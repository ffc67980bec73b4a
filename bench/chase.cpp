/*
 * Times the game under a full police pursuit and reports how fast the car kept moving and how many
 * police, vehicles and pedestrians were about at the end. PlayChase first makes the player and car
 * very hard to destroy and raises the wanted level. One LoopDriver then steers through an
 * unmeasured gathering phase and the measured phase, so the pursuit has already formed when timing
 * starts.
 */
#include "scenario.h"

#include "game/player/character/player_controller.h"
#include "game/world/ai_manager.h"
#include "support/police_steps.h"

namespace vex {
namespace {

constexpr float kGatheringSeconds = 20.0f;
constexpr float kMeasuredSeconds = 30.0f;

/// Five stars, with the whole crowd and traffic about, while the player drives round two blocks. The chase never
/// ends: nobody gets away, is arrested or dies.
void PlayChase(Bench& bench)
{
    bench.StartInCity();
    VehicleParent& car = *GetInACarOnTheLoop(bench);
    AIManager& police = *AIManager::Instance;
    bench.Report("traffic_at_start", static_cast<double>(police.aiCars.size()));
    bench.Report("crowd_at_start", static_cast<double>(police.alivePeople.size()));
    police.escapeDistance = 100000;
    police.hmm = true;
    bench.Player().health = 1000000;
    car.carHealth = 1000000; // Five stars of fire would otherwise wreck it.
    bench.Hub().Run(bench.Hub().SetWantedLevel_Max());

    LoopDriver driver;
    const float start = GameTime();
    (void)bench.RunUntil(
        [&] {
            // The car is steered from inside the condition, whenever RunUntil checks it. It turns
            // true after 20 seconds of game time, half the limit given.
            driver.Drive(bench, car);
            return GameTime() - start > kGatheringSeconds;
        },
        kGatheringSeconds * 2.0f);
    std::vector<double> speeds;
    bench.Measure(kMeasuredSeconds, [&](float) {
        driver.Drive(bench, car);
        speeds.push_back(car.velMag);
    });
    std::ranges::sort(speeds);
    // Needs the sorted order above. With 601 samples this takes index 300, the middle one.
    bench.Report("speed_median_mps", speeds[speeds.size() / 2]);
    // A share of samples, not of seconds: 90 of 600 below 2 gives 0.15.
    bench.Report("time_stopped_share",
                 static_cast<double>(std::ranges::count_if(speeds, [](double speed) { return speed < 2.0; })) /
                     static_cast<double>(speeds.size()));
    bench.Report("still_at_the_wheel", bench.Hub().InTheCar ? 1 : 0);
    bench.Report("wanted_level", bench.Hub().wantedLevel);
    bench.Report("police_on_foot", static_cast<double>(police.alivePolice.size()));
    bench.Report("police_vehicles", static_cast<double>(police.popoCars.size()));
    bench.Report("helicopters", static_cast<double>(police.activeHelis.size()));
    bench.Report("traffic", static_cast<double>(police.aiCars.size()));
    bench.Report("crowd", static_cast<double>(police.alivePeople.size()));
}

const Scenario kChase("chase", Bench::Drawing::On, PlayChase);

} // namespace
} // namespace vex
