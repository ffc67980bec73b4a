#include "scenario.h"

#include "content/scenes/city/city_plan.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

void PutPlayer(Bench& bench, Vec3 position, float yaw)
{
    bench.Player().look->SetPitchYaw(0, yaw);
    bench.Player().Owner().SetPose(position, Euler(0, yaw, 0));
}

/// Turning about where the towers, the plaza and the shops by the park are all in sight.
void PlayStreet(Bench& bench)
{
    constexpr Vec3 kCorner = OnStreet(-130, 50);
    constexpr float kTurnSpeed = 45.0f;
    bench.StartInCity();
    bench.Teleport(kCorner);
    bench.RunFor(3);
    bench.Measure(2 * 360 / kTurnSpeed, [&](float seconds) { PutPlayer(bench, kCorner, seconds * kTurnSpeed); });
}

/// At the speed of a fast car, down the middle of the road, where no traffic drives.
void Travel(Bench& bench, const std::vector<Vec3>& route)
{
    constexpr float kSpeed = 40.0f;
    bench.Teleport(route.front());
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec3 from = route[i - 1];
        const Vec3 to = route[i];
        bench.Measure(Distance(from, to) / kSpeed, [&](float seconds) {
            PutPlayer(bench, MoveTowards(from, to, seconds * kSpeed), YawOf(to - from));
        });
    }
}

/// Across every streamed part. Most of the causeway is skipped: its empty miles would flatter the median.
void PlayTour(Bench& bench)
{
    constexpr float kApproach = 250.0f;
    bench.StartInCity();
    Travel(bench, {OnStreet(280, -100), OnStreet(280, 60), OnStreet(-360, 60), OnStreet(-360, -180),
                   OnStreet(-200, -180), OnStreet(-200, -410), OnStreet(kCausewayX, -410), OnStreet(kCausewayX, -500)});
    Travel(bench, {OnStreet(kCausewayX, kBaseGrounds.north + kApproach), OnStreet(kCausewayX, kBaseGrounds.north)});
}

const Scenario kStreet("street", Bench::Drawing::On, PlayStreet);
const Scenario kTour("tour", Bench::Drawing::On, PlayTour);

} // namespace
} // namespace vex
