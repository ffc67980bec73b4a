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

/// Through every streamed part at the speed of a fast car, down the middle of the road, where no traffic drives.
void PlayTour(Bench& bench)
{
    constexpr float kSpeed = 40.0f;
    constexpr Vec3 kRoute[] = {
        OnStreet(280, -180),        OnStreet(280, 140),
        OnStreet(120, 140),         OnStreet(120, 60),
        OnStreet(-360, 60),         OnStreet(-360, -180),
        OnStreet(-200, -180),       OnStreet(-200, -410),
        OnStreet(kCausewayX, -410), OnStreet(kCausewayX, kBaseGrounds.north),
    };
    bench.StartInCity();
    bench.Teleport(kRoute[0]);
    for (size_t i = 1; i < std::size(kRoute); ++i) {
        const Vec3 from = kRoute[i - 1];
        const Vec3 to = kRoute[i];
        bench.Measure(Distance(from, to) / kSpeed, [&](float seconds) {
            PutPlayer(bench, MoveTowards(from, to, seconds * kSpeed), YawOf(to - from));
        });
    }
}

const Scenario kStreet("street", Bench::Drawing::On, PlayStreet);
const Scenario kTour("tour", Bench::Drawing::On, PlayTour);

} // namespace
} // namespace vex
