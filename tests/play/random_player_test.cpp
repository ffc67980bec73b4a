#include "support/play_test.h"

#include "content/scenes/city/places.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/state/scene_index.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"

#include <cstdlib>

namespace vex {
namespace {

// A key that is listed twice is pressed twice as often.
constexpr Key kHeldKeys[] = {Key::W,         Key::W,         Key::W,     Key::A,         Key::S, Key::D,
                             Key::MouseLeft, Key::MouseLeft, Key::Space, Key::LeftShift, Key::I, Key::J};
constexpr Key kTappedKeys[] = {Key::F,   Key::F,      Key::F,          Key::F,        Key::E,      Key::E,     Key::Q,
                               Key::G,   Key::G,      Key::MouseRight, Key::Return,   Key::Return, Key::X,     Key::C,
                               Key::R,   Key::V,      Key::Z,          Key::B,        Key::K,      Key::M,     Key::T,
                               Key::Tab, Key::Escape, Key::Backspace,  Key::LeftCtrl, Key::Digit1, Key::Digit2};

int FromEnvironment(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Presses keys and buttons at random, and now and then turns up somewhere else with every gun unlocked.
class RandomPlayer : public PlayTest {
protected:
    void Act()
    {
        const float choice = rng.Value();
        if (choice < 0.3f)
            rng.Chance(0.55f) ? Hold(rng.Pick(kHeldKeys)) : Release(rng.Pick(kHeldKeys));
        else if (choice < 0.6f)
            Press(rng.Pick(kTappedKeys));
        else if (choice < 0.97f)
            IsPointerCaptured() ? Glance() : ClickSomething();
        else if (IsInCity() && Player().IsRunning() && TimeScale() > 0.0f)
            TurnUpElsewhere();
        RunFor(rng.Range(0.02f, 0.5f));
    }

    bool IsInCity() const { return scenes::ActiveIndex() == kCityScene; }

    Rng rng;

private:
    void Glance() { MoveMouse({rng.Range(-200, 200), rng.Range(-40, 40)}); }

    void ClickSomething()
    {
        std::vector<Ref<Control>> controls = scenes::FindAll<Control>();
        std::erase_if(controls, [](const Ref<Control>& control) { return !IsOnScreen(*control->Get<Widget>()); });
        if (controls.empty())
            return;
        const Rect rect = rng.Pick(controls)->Get<Widget>()->ScreenRect();
        const Vec2 point = rect.min + (rect.max - rect.min) * Vec2{rng.Value(), rng.Value()};
        Release(Key::MouseLeft);
        MoveMouse(point - MousePosition());
        Press(Key::MouseLeft);
    }

    void TurnUpElsewhere()
    {
        const auto place = static_cast<Place>(rng.Int(0, static_cast<int>(Place::StoryGang) + 1));
        Player().Owner().SetPosition(SpotOf(place).Moved({0, 0.2f, 2}).position);
        for (const Ref<Weapon>& gun : Hub().shooter->Guns)
            gun->IsLocked = false;
    }
};

// For a longer soak, set VEXMOOR_SOAK_MINUTES and VEXMOOR_SOAK_SEED.
TEST_F(RandomPlayer, BreaksNothingInTheCity)
{
    constexpr float kUnderTheWorld = -30.0f;
    rng = Rng(FromEnvironment("VEXMOOR_SOAK_SEED", 1));
    StartInCity({.money = 5000});
    // Only time in the city with the game running counts; the menus and pauses that the keys reach do not.
    const float minutes = static_cast<float>(FromEnvironment("VEXMOOR_SOAK_MINUTES", 4));
    constexpr float kLookRound = 30.0f;
    constexpr float kMostIdle = 10.0f; ///< Times as long, paused, slowed or elsewhere, before the soak gives up.
    float cityTime = 0.0f;
    float lastInCity = 0.0f;
    for (int act = 0; cityTime < 60.0f * minutes; ++act) {
        const float before = GameTime();
        const bool wasInCity = IsInCity();
        Act();
        if (wasInCity && IsInCity())
            cityTime += std::max(GameTime() - before, 0.0f);
        else if (!IsInCity() && RealTime() - lastInCity > kLookRound)
            StartInCity(); // This soak is the city's: back there after a look round elsewhere.
        if (IsInCity())
            lastInCity = RealTime();
        ASSERT_LT(RealTime(), 60.0f * minutes * kMostIdle) << "only " << cityTime << " s of it in the running city";
        ASSERT_TRUE(!IsInCity() || Player().Position().y > kUnderTheWorld) << "after " << RealTime() << " s";
        if (act % 50 == 0) {
            for (const Ref<Body>& body : scenes::FindAll<Body>()) {
                const Vec3 at = body->Owner().Position();
                ASSERT_FALSE(glm::any(glm::isnan(at))) << body->Owner().name << " after " << RealTime() << " s";
            }
        }
    }
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors logged, the first: " << errors.front();
}

} // namespace
} // namespace vex
