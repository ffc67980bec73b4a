#include "scenario.h"

#include "content/models/weapons/weapon_models.h"
#include "content/scenes/city/places.h"
#include "content/templates/loose_props.h"
#include "game/core/game_manager.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

/// The spin-up gun held on a heap of crates on the runway, with a rocket into the heap every two seconds: shells,
/// smoke, dust, holes, blasts and tumbling crates all at once.
void PlayFirefight(Bench& bench)
{
    constexpr float kCycle = 2.0f;
    const Spot range = SpotOf(Place::RunwayStart).Moved(kForward * 30.0f);
    bench.StartInCity();
    bench.Teleport(range.position, range.yaw);
    for (int row = 0; row < 4; ++row) {
        for (int column = -3; column <= 3; ++column)
            NewLooseProp(LooseProp::Crate, range.Moved({static_cast<float>(column), kCrateSize * row, 25}).position);
    }
    // The rack then holds the hand, the pistol, the launcher and the heavy gun, so Q and E step between the last two.
    Shooter& shooter = *bench.Hub().shooter;
    for (const int unlocked : {slot::kLauncher, slot::kHeavyGun})
        shooter.Guns[unlocked]->IsLocked = false;
    while (shooter.currGunId != slot::kHeavyGun)
        bench.Press(Key::E);
    bench.LookAt(range.Moved({0, 1, 25}).position);
    bench.RunFor(1);

    const std::pair<float, std::function<void()>> steps[] = {
        {0.0f, [&] { bench.Hold(Key::MouseLeft); }}, {1.15f, [&] { bench.Release(Key::MouseLeft); }},
        {1.2f, [&] { bench.Hold(Key::Q); }},         {1.25f, [&] { bench.Release(Key::Q); }},
        {1.7f, [&] { bench.Hold(Key::MouseLeft); }}, {1.75f, [&] { bench.Release(Key::MouseLeft); }},
        {1.8f, [&] { bench.Hold(Key::E); }},         {1.85f, [&] { bench.Release(Key::E); }},
    };
    int cycle = -1;
    size_t next = 0;
    bench.Measure(6 * kCycle, [&](float seconds) {
        if (const int now = static_cast<int>(seconds / kCycle); now != cycle) {
            cycle = now;
            next = 0;
        }
        const float phase = seconds - static_cast<float>(cycle) * kCycle;
        for (; next < std::size(steps) && phase >= steps[next].first; ++next)
            steps[next].second();
    });
    bench.Release(Key::MouseLeft);
    bench.Report("rockets_left", shooter.Guns[slot::kLauncher]->ammo);
}

const Scenario kFirefight("firefight", Bench::Drawing::On, PlayFirefight);

} // namespace
} // namespace vex
