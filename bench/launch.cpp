#include "scenario.h"

#include "engine/storage/storage.h"
#include "game/core/state/scene_index.h"

#include <chrono>

namespace vex {
namespace {

double SecondsOf(const std::function<void()>& wait)
{
    const auto start = std::chrono::steady_clock::now();
    wait();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What a returning player waits through: the launch until the menu is up, and the choice of a character until the
/// city is, less the loading screen's own pause. The menu's frames are then timed as it drifts.
void PlayLaunch(Bench& bench)
{
    constexpr float kLoadingDelay = 2.0f; ///< Game seconds that the loading screen waits before it builds the city.
    Settings().SetInt("CNST", 1);
    bench.Report("menu_s", SecondsOf([&] { bench.Launch(); }));
    bench.Measure(2);
    bench.Click("Play");
    bench.Click("Choose Jack");
    bench.RunFor(kLoadingDelay);
    bench.Report("city_s", SecondsOf([&] { bench.WaitForScene(kCityScene); }));
}

const Scenario kLaunch("launch", Bench::Drawing::On, PlayLaunch);

} // namespace
} // namespace vex
