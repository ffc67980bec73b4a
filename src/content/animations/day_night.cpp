/*
 * Builds the animation of a whole day and the lightning that can play as a one-shot beside it.
 * Keys are written in hours and converted to clip time, and the ambient colours are sampled from
 * the environment's own sky. The same hour constants place both keys and events, so values and
 * calls change together when one is moved.
 */
#include "content/animations/day_night.h"

#include "content/effects/effects.h"
#include "engine/render/environment.h"
#include "game/core/effects/fx_manager.h"

namespace vex {
namespace {

// Hours.
constexpr float kDaybreak = 5.8f;
constexpr float kEvening = 15.8f;
constexpr float kNightfall = 19.4f;
constexpr float kSnowBegins = 1.0f;
constexpr float kSnowEnds = 4.0f;

constexpr Color kDawnLeaves = Color::Hex(0xFFE8DC);
constexpr Color kDuskLeaves = Color::Hex(0xFFDDB8);
constexpr Color kNightLeaves = Color::Hex(0xD8E6FF);
constexpr Color kGlowingEyes = Color::Hex(0xFFE23E);

// Scales an hour to clip time: half of kHoursInDay lands at half of kDayLength.
constexpr float At(float hour)
{
    return hour / FxManager::kHoursInDay * kDayLength;
}

/// Follows the sky's own colours, so that the light always suits them.
Keyframes AmbientLight()
{
    constexpr int kKeys = 120;
    Environment sky;
    Keyframes keys;
    // Samples run from hour 0 to 119/120 of the day; the end of the day itself gets no key.
    for (int key = 0; key < kKeys; ++key) {
        const float hour = FxManager::kHoursInDay * static_cast<float>(key) / kKeys;
        sky.SetHour(hour);
        keys.push_back({At(hour), sky.ambient});
    }
    return keys;
}

Clip DayNight()
{
    // Leaves stay white from 8 until kEvening, then shift through dusk to the night tint at 20.
    const Keyframes leaves{{At(4.5f), kNightLeaves}, {At(6), kDawnLeaves},     {At(8), kWhite},
                           {At(kEvening), kWhite},   {At(18.4f), kDuskLeaves}, {At(20), kNightLeaves}};
    const Keyframes eyes{{At(5), kGlowingEyes}, {At(6), kBlack}, {At(19), kBlack}, {At(20), kGlowingEyes}};
    // Driven in steps, so the full particle count holds from hour 1 until it drops to zero at hour
    // 4.
    const Keyframes flakes{{0, 0}, {At(kSnowBegins), effects::kSnowflakes}, {At(kSnowEnds), 0}};
    // IsDay changes at 5.8 and 19.4, the same hours at which SwitchDay is called. It uses steps
    // because a truth value has nothing in between.
    return Clip::Loop(std::string(FxManager::kDayNight), kDayLength)
        .Drive<&FxManager::MyTime>("", {{0, 0}, {kDayLength, FxManager::kHoursInDay}}, Ease::Linear)
        .Drive<&FxManager::IsDay>("", {{0, false}, {At(kDaybreak), true}, {At(kNightfall), false}}, Ease::Step)
        .Drive<&FxManager::ambientColor>("", AmbientLight(), Ease::Linear)
        .Drive<&FxManager::treeTint>("", leaves)
        .Drive<&FxManager::eyeTint>("", eyes)
        .Drive<&ParticleSystem::maxParticles>("Snow", flakes, Ease::Step)
        .Event(At(kDaybreak), &FxManager::SetTrees_Day)
        .Event(At(kDaybreak), &FxManager::SwitchDay)
        .Event(At(kEvening), &FxManager::SetTrees_Evening)
        .Event(At(kNightfall), &FxManager::SetTrees_Night)
        .Event(At(kNightfall), &FxManager::SwitchDay);
}

/// Two flashes, each long enough for the environment's ten updates a second to catch it.
Clip Lightning()
{
    constexpr float kLength = 0.7f;
    const auto flashes = [](Color dark, Color bright) {
        // Bright until 0.12, dark from 0.14 to 0.26, then bright again at 0.28 and fading until
        // 0.7.
        return Keyframes{{0, bright}, {0.12f, bright}, {0.14f, dark}, {0.26f, dark}, {0.28f, bright}, {kLength, dark}};
    };
    Environment night;
    // The flash falls back to the midnight ambient colour, whatever the hour at which it plays.
    night.SetHour(0);
    return Clip::Once("Lightning", kLength)
        .Drive<&FxManager::ambientColor>("", flashes(night.ambient, Color::Hex(0xD0D8FF)), Ease::Linear)
        .Drive<&FxManager::skyTint>("", flashes(kWhite, {4.0f, 3.2f, 2.0f}), Ease::Linear);
}

} // namespace

StateMachinePtr DayNightMachine()
{
    // Built on the first call and shared by every later one.
    static const StateMachinePtr machine =
        StateMachineBuilder().State(DayNight()).OneShot(std::string(FxManager::kLightning), Lightning()).Build();
    return machine;
}

} // namespace vex
