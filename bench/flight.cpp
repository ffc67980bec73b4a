#include "scenario.h"

#include "support/flying_steps.h"

namespace vex {
namespace {

/// The length of the island, from the airfield to the towers, with most of it in view.
void PlayFlight(Bench& bench)
{
    constexpr Vec3 kStart{180, 100, -560};
    constexpr float kHeading = -30.0f;
    bench.StartInCity();
    WalkUpAndBoard(bench, "Gun airplane");
    bench.HoldFor(Key::Space, 2.5f);
    bench.Find("Gun airplane").SetPose(kStart, Euler(0, kHeading + 180, 0));
    bench.RunFor(1);
    bench.Measure(18, [](float) {});
}

const Scenario kFlight("flight", Bench::Drawing::On, PlayFlight);

} // namespace
} // namespace vex
