#include "scenario.h"

#include "content/scenes/city/city_plan.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

/// Posing on a busy corner with the background blurred, turning slowly so that the whole street passes behind.
void PlaySelfie(Bench& bench)
{
    constexpr Vec3 kCorner = OnStreet(-130, 50);
    constexpr float kTurnSpeed = 30.0f;
    bench.StartInCity();
    bench.Teleport(kCorner);
    bench.Press(Key::Tab);
    bench.RunFor(0.5f);
    bench.Click("Camera app");
    bench.Press(Key::B);
    bench.RunFor(2);
    bench.Measure(360 / kTurnSpeed, [&](float seconds) { bench.Player().look->SetPitchYaw(0, seconds * kTurnSpeed); });
}

const Scenario kSelfie("selfie", Bench::Drawing::On, PlaySelfie);

} // namespace
} // namespace vex
