#include "support/play_test.h"

#include "content/scenes/city/places.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "support/match_game.h"

#include <cstdlib>
#include <map>
#include <thread>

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

constexpr float kUnderTheWorld = -30.0f;
constexpr float kFullHealth = 100.0f;
constexpr int kTownMap = 0;
constexpr int kStreetMap = 1;
constexpr int kCityMap = 3;
/// Real seconds elsewhere before the player is taken back.
constexpr float kLookRound = 30.0f;
/// Times as long, paused, slowed or elsewhere, before a soak gives up.
constexpr float kMostIdle = 10.0f;

/// Where a soak is played, and how the player is brought back there.
struct Ground {
    std::function<bool()> isThere;
    std::function<void()> goBack;
    /// The characters that must stay above the world while the player is there.
    std::function<std::vector<Vec3>()> characters;
    /// Runs before each act.
    std::function<void()> beforeAct = [] {};
};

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
    void Soak(float minutes, const Ground& ground);
    void SoakOnline(int map, int mode, float minutes);

    /// Game minutes: `otherwise`, or those that VEXMOOR_SOAK_MINUTES asks for.
    static float Minutes(int otherwise)
    {
        return static_cast<float>(FromEnvironment("VEXMOOR_SOAK_MINUTES", otherwise));
    }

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

/// The scene, the time scale and whether the loading screen is up.
std::string WhatHolds()
{
    return fmt::format("scene {} at speed {:.2f}{}", scenes::ActiveIndex(), TimeScale(),
                       Loader::Instance && Loader::Instance->IsLoading ? " behind the loading screen" : "");
}

/// The three that took longest, with their seconds.
std::string Longest(const std::map<std::string, float>& seconds)
{
    std::vector<std::pair<float, std::string>> longest;
    longest.reserve(seconds.size());
    for (const auto& [what, time] : seconds)
        longest.emplace_back(time, what);
    std::ranges::sort(longest, std::greater{});
    longest.resize(std::min<std::size_t>(longest.size(), 3));
    std::vector<std::string> said;
    said.reserve(longest.size());
    for (const auto& [time, what] : longest)
        said.push_back(fmt::format("{} ({:.0f} s)", what, time));
    return fmt::format("{}", fmt::join(said, ", "));
}

/// Plays at random for `minutes` of game time on the ground, of which only time there with the game running counts;
/// the menus and pauses that the keys reach do not. Fails on a logged error, a body at a NaN position or anybody under
/// the world.
void RandomPlayer::Soak(float minutes, const Ground& ground)
{
    float timeThere = 0.0f;
    float lastThere = 0.0f;
    std::map<std::string, float> idleBy; ///< Real seconds not at full speed there, by what the game showed.
    for (int act = 0; timeThere < 60.0f * minutes; ++act) {
        const float before = GameTime();
        const float realBefore = RealTime();
        const bool wasThere = ground.isThere();
        ground.beforeAct();
        Act();
        if (!wasThere || !ground.isThere() || TimeScale() < 1.0f)
            idleBy[WhatHolds()] += RealTime() - realBefore;
        if (wasThere && ground.isThere())
            timeThere += std::max(GameTime() - before, 0.0f);
        else if (!ground.isThere() && RealTime() - lastThere > kLookRound)
            ground.goBack();
        if (ground.isThere()) {
            lastThere = RealTime();
            for (const Vec3 at : ground.characters())
                ASSERT_GT(at.y, kUnderTheWorld) << "after " << RealTime() << " s";
        }
        ASSERT_LT(RealTime(), 60.0f * minutes * kMostIdle)
            << "only " << timeThere << " s of it in the running game; the rest went to " << Longest(idleBy);
        if (act % 50 == 0) {
            for (const Ref<Body>& body : scenes::FindAll<Body>()) {
                const Vec3 at = body->Owner().Position();
                ASSERT_FALSE(glm::any(glm::isnan(at))) << body->Owner().name << " after " << RealTime() << " s";
            }
        }
    }
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors logged, the first: " << errors.front();
    fmt::print("{:.1f} game minutes in {:.0f} s of stepped time; held longest by {}\n", timeThere / 60.0f, RealTime(),
               Longest(idleBy));
}

// For a longer soak, set VEXMOOR_SOAK_MINUTES and VEXMOOR_SOAK_SEED; they serve the online soaks too.
TEST_F(RandomPlayer, BreaksNothingInTheCity)
{
    rng = Rng(FromEnvironment("VEXMOOR_SOAK_SEED", 1));
    StartInCity({.money = 5000});
    // This soak is the city's: back there after a look round elsewhere.
    Soak(Minutes(4), {.isThere = [&] { return IsInCity(); },
                      .goBack = [&] { StartInCity(); },
                      .characters = [&] { return std::vector<Vec3>{Player().Position()}; }});
}

/// A long round on `map` in `mode` between this game and a bare client on a server of the test's own, over loopback;
/// the other player walks round this one, and a fresh round starts whenever this game has left for long.
void RandomPlayer::SoakOnline(int map, int mode, float minutes)
{
    rng = Rng(FromEnvironment("VEXMOOR_SOAK_SEED", 1));
    // Seconds of the server's clock, which is real time: longer than the soak takes.
    const int roundTime = static_cast<int>(minutes * 60.0f * kMostIdle);
    std::optional<Match> match;
    const auto join = [&] {
        match.reset();
        match.emplace(*this);
        match->ConnectGame(map, mode);
        match->Net().mapInfos[map].matchTime = roundTime;
        match->Net().CreateRoom();
        match->EnterMatchScene();
        match->GuestJoins();
        match->GuestArrives(match->Me() + Vec3(3, 0, 0));
        match->Require([&] { return match->Hub().gameStarted; }, "the start of the round", kSceneLoadSeconds);
    };
    const auto inMatch = [] {
        return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance && MPGameManager::Instance->playerAvatar;
    };
    float heading = 0.0f;
    const auto guestWalks = [&] {
        match->guest.Service();
        if (!inMatch() || !match->guest.client.InRoom() || match->guest.avatar == 0)
            return;
        heading += 0.2f;
        const Vec3 at = match->Me() + Vec3(std::sin(heading), 0, std::cos(heading)) * 4.0f;
        const float yaw = glm::degrees(heading);
        match->guest.Moves(at, Euler(0, yaw, 0), {1, 0, 0, kFullHealth, yaw});
        // The network keeps the clock of the wall.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    const auto characters = [] {
        std::vector<Vec3> all;
        for (const Ref<MPPlayerController>& avatar : scenes::FindAll<MPPlayerController>())
            all.push_back(avatar->Owner().Position());
        return all;
    };
    join();
    Soak(minutes, {.isThere = inMatch, .goBack = join, .characters = characters, .beforeAct = guestWalks});
}

TEST_F(RandomPlayer, BreaksNothingInAFreeForAll)
{
    HostOnAPortOfOurOwn();
    SoakOnline(kTownMap, kFreeForAll, Minutes(2));
}

TEST_F(RandomPlayer, BreaksNothingInATeamMatch)
{
    HostOnAPortOfOurOwn();
    SoakOnline(kStreetMap, kTeamDeathMatch, Minutes(2));
}

TEST_F(RandomPlayer, BreaksNothingInTheSandbox)
{
    HostOnAPortOfOurOwn();
    SoakOnline(kCityMap, kSandboxMode, Minutes(2));
}

} // namespace
} // namespace vex
