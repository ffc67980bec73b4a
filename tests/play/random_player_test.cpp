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
#include "game/multiplayer/net/map_info.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "support/match_game.h"
#include "support/match_join.h"
#include "support/peer_game.h"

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
/// Real seconds elsewhere before the player is taken back.
constexpr float kLookRound = 30.0f;
/// How often, before an act in a match under way, the online player turns on another.
constexpr float kShootChance = 0.2f;
constexpr float kShootingDistance = 4.0f;
constexpr int kShotsAtAnother = 6;
/// Longer than the pistol takes to be ready again.
constexpr int kFramesBetweenShots = 20;
/// Escapes and clicks that a player tries before giving up on leaving a match, half a second apart: enough for the
/// end screen of a sandbox round, which comes two seconds into the end's slow motion, to come up and take the pointer.
constexpr int kLeaveAttempts = 24;
/// Times as long, paused, slowed or elsewhere, before a soak gives up.
constexpr float kMostIdle = 10.0f;
/// Real seconds more than that which the other game of an online soak is given to live.
constexpr int kPeerGrace = 300;

/// A line of the soak's story, told at once.
template <class... Args>
void Say(fmt::format_string<Args...> format, Args&&... args)
{
    fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
    std::fflush(stdout);
}

/// The scene, the time scale and whether the loading screen is up.
std::string WhatHolds()
{
    return fmt::format("scene {} at speed {:.2f}{}", scenes::ActiveIndex(), TimeScale(),
                       Loader::Instance && Loader::Instance->IsLoading ? " behind the loading screen" : "");
}

/// Where a soak is played, and how the player is brought back there.
struct Ground {
    std::function<bool()> isThere;
    std::function<void()> goBack;
    /// The characters that must stay above the world while the player is there.
    std::function<std::vector<Vec3>()> characters;
    /// Runs before each act.
    std::function<void()> beforeAct = [] {};
    /// Whether the soak may end, once its minutes are played.
    std::function<bool()> isEnough = [] { return true; };
    /// Whether it must end now, whatever it has played.
    std::function<bool()> isOver = [] { return false; };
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

    /// Turns up a few metres from the nearest of the other players, facing them, and fires the pistol at them, so
    /// that shots land, players die and come back, and team matches are seldom tied.
    void ShootAnother()
    {
        // Held by a handle: the frames below may end the match and take the avatar with its scene.
        const Ref<MPPlayerController> mine = MPGameManager::Instance->playerAvatar;
        if (!mine->IsAlive || !mine->look)
            return;
        std::optional<Vec3> nearest;
        for (const Ref<MPPlayerController>& other : scenes::FindAll<MPPlayerController>())
            if (!other->IsMine() && (!nearest || Distance(mine->Owner().Position(), other->Owner().Position()) <
                                                     Distance(mine->Owner().Position(), *nearest)))
                nearest = other->Owner().Position();
        if (!nearest)
            return;
        const float side = rng.Range(0.0f, 2.0f * kPi);
        const Vec3 from = *nearest + Vec3(std::sin(side), 0, std::cos(side)) * kShootingDistance;
        const float yaw = glm::degrees(std::atan2(nearest->x - from.x, nearest->z - from.z));
        // The avatar is held there while it settles and between the shots, as the other's copy slips about.
        const auto hold = [&] {
            for (int frame = 0; frame < kFramesBetweenShots && mine; ++frame) {
                mine->Owner().SetPose(from, Euler(0, yaw, 0));
                mine->look->SetPitchYaw(0, yaw);
                RunFrames();
            }
            return static_cast<bool>(mine);
        };
        if (!hold())
            return;
        Press(Key::Digit2);
        for (int shot = 0; shot < kShotsAtAnother && hold() && mine->IsAlive; ++shot)
            Press(Key::MouseLeft);
    }

    /// Leaves the match and its room as a player does: by the result's Leave, the sandbox's Leave round at the end,
    /// or the pause menu's Leave match, after closing the phone's camera if it is up. The first of them that a click
    /// reaches is taken: the end of a round lies over the camera's close button. Escape closes whatever else covers
    /// them.
    void LeaveTheMatch()
    {
        constexpr const char* kWaysOut[] = {"Close camera", "Leave", "Leave round", "Main menu", "Leave match"};
        std::string refused; ///< Why the last click on a way out went nowhere.
        for (int attempt = 0; attempt < kLeaveAttempts && RoomService::InRoom(); ++attempt) {
            const auto* wayOut = std::ranges::find_if(kWaysOut, [&](const char* way) {
                if (!Sees(way))
                    return false;
                try {
                    Click(way);
                    return true;
                } catch (const std::runtime_error& error) {
                    // Something lies over it, or the pointer is still captured.
                    refused = error.what();
                    return false;
                }
            });
            if (wayOut == std::end(kWaysOut) || wayOut == std::begin(kWaysOut)) {
                if (wayOut == std::end(kWaysOut))
                    Press(Key::Escape);
                RunFor(0.5f);
                continue;
            }
            if (RunUntilReal(
                    *this, [] { return !RoomService::InRoom(); }, kSceneLoadSeconds))
                return;
        }
        if (!RoomService::InRoom())
            return;
        std::vector<std::string> shown;
        for (const Ref<Control>& control : scenes::FindAll<Control>())
            if (IsOnScreen(*control->Get<Widget>()))
                shown.push_back(control->Owner().name);
        throw std::runtime_error(fmt::format("No way out of the match from {}; it shows {}; the last click: {}",
                                             WhatHolds(), fmt::join(shown, ", "), refused));
    }
    void Soak(float minutes, const Ground& ground);
    void SoakOnline(MapName map, int mode, float minutes);

    /// What a player online went through.
    struct Online {
        int rounds = 0;     ///< Rounds that it saw end.
        int joins = 0;      ///< Times it came into a match through the menus.
        int kills = 0;      ///< Kills in the rounds that it saw end.
        int extraTimes = 0; ///< Times that a tied team match was given extra time.
    };
    /// What else an online soak asks of its player.
    struct OnlineGround {
        std::function<bool(const Online&)> isEnough = [](const Online&) { return true; };
        std::function<bool()> isOver = [] { return false; };
        std::function<void()> eachAct = [] {};
    };
    Online PlayOnline(const MatchSetup& setup, const std::string& nickname, const std::string& server, float minutes,
                      const OnlineGround& ground);

    /// Game minutes: `otherwise`, or those that VEXMOOR_SOAK_MINUTES asks for.
    static float Minutes(float otherwise)
    {
        const char* value = std::getenv("VEXMOOR_SOAK_MINUTES");
        return value ? std::stof(value) : otherwise;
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

/// Where the match stands, as this game sees it, and what the screen offers.
std::string WhatTheMatchIs()
{
    const MPGameManager& hub = *MPGameManager::Instance;
    std::vector<std::string> shown;
    for (const Ref<Control>& control : scenes::FindAll<Control>())
        if (IsOnScreen(*control->Get<Widget>()))
            shown.push_back(control->Owner().name);
    const RoomClient& client = RoomService::Client();
    std::vector<int> actors;
    for (const NetPlayer& player : client.Players())
        actors.push_back(player.actorNumber);
    return fmt::format("{}; room {}, players {}, master {}, this one {}{}; waiting {}, in progress {}, started {}, "
                       "ended {}, {:.0f} s left; it shows {}",
                       WhatHolds(), client.CurrentRoom().name, fmt::join(actors, " "), client.MasterActor(),
                       client.LocalPlayer().actorNumber, hub.playerManager ? "" : ", with no player manager",
                       hub.waitingForPlayers, hub.MatchInProgress, hub.gameStarted, hub.gameEnded, hub.decTimer,
                       fmt::join(shown, ", "));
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
    for (int act = 0; !ground.isOver() && (timeThere < 60.0f * minutes || !ground.isEnough()); ++act) {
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
    // This soak is the city's: back there after a look round elsewhere, the way the game's own buttons load it.
    const auto goBack = [&] {
        (void)RunUntil([] { return !Loader::Instance->IsLoading; });
        Loader::Instance->StartLoading(kCityScene, 0);
        WaitForScene(kCityScene);
    };
    Soak(Minutes(4), {.isThere = [&] { return IsInCity(); },
                      .goBack = goBack,
                      .characters = [&] { return std::vector<Vec3>{Player().Position()}; }});
}

/// Seconds of the server's clock that a round of the online soaks lasts: short, so that even a short soak sees the
/// end, the result and the winners' dance, the way back to the menu and the next round.
constexpr int kRoundSeconds = 16;
/// Game minutes of a short online soak, after which it plays on to the end of a round and into the next.
constexpr float kShortOnline = 0.25f;
/// Stepped seconds in a match without a round's end or its extra time, after which the soak fails: longer than a
/// round, its countdown and the wait for a second player.
constexpr float kLongestRound = 180.0f;
/// Stepped seconds from the end of a round until the result and the winner's dance are up.
constexpr float kResultShown = 3.0f;
/// Stepped seconds that a player looks at the result before leaving for the next round.
constexpr float kAfterTheEnd = 5.0f;

/// Whether the player is in a match scene with an avatar.
bool InMatch()
{
    return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance && MPGameManager::Instance->playerAvatar;
}

/// The avatars of the match, the player's own and the copies of the others'.
std::vector<Vec3> Avatars()
{
    std::vector<Vec3> all;
    for (const Ref<MPPlayerController>& avatar : scenes::FindAll<MPPlayerController>())
        all.push_back(avatar->Owner().Position());
    return all;
}

/// Plays online at random on `setup`'s arena in its mode, through the room service at `server` or one of its own,
/// for `minutes` of game time in the match and then until the ground's `isEnough`, or until its `isOver`. Comes back
/// through the menus whenever the player has been elsewhere a while, and leaves for the next round when one has been
/// over a while.
RandomPlayer::Online RandomPlayer::PlayOnline(const MatchSetup& setup, const std::string& nickname,
                                              const std::string& server, float minutes, const OnlineGround& ground)
{
    Online played;
    float lastNews = 0.0f;    ///< When the player last joined, or saw a round end or its extra time.
    Ref<MPGameManager> match; ///< That of the match scene that the player last came into.
    const auto join = [&] {
        // A join under way ends in the match.
        if (RoomService::InRoom() && !InMatch())
            RunUntilReal(*this, InMatch, kSceneLoadSeconds);
        if (InMatch())
            LeaveTheMatch();
        JoinAMatch(*this, setup, nickname, server);
        ++played.joins;
        lastNews = RealTime();
        match = MPGameManager::Instance;
        Say("{} joins a match at {:.0f} s, {}", nickname, RealTime(),
            RoomService::IsMasterClient() ? "as its master" : "as a guest");
    };
    // The server's clock, which ends the rounds, is the wall's: the game is held to its pace.
    const auto wallStart = std::chrono::steady_clock::now();
    const double steppedStart = Stage::SteppedSeconds();
    const auto keepPace = [&] {
        std::this_thread::sleep_until(wallStart +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(Stage::SteppedSeconds() - steppedStart)));
    };
    bool wasOver = false;
    bool wasExtra = false;
    bool pictured = false;
    float overSince = 0.0f;
    const auto beforeAct = [&] {
        ground.eachAct();
        // Whichever way the player comes to make a room, its rounds are as short.
        setup.Apply();
        // Random clicks lead through the menus into other matches too, whose rounds are timed from their arrival.
        if (InMatch() && match != MPGameManager::Instance.Ptr()) {
            match = MPGameManager::Instance;
            lastNews = RealTime();
            Say("{} comes into a match by the keys at {:.0f} s, {}, on map {} in mode {}", nickname, RealTime(),
                RoomService::IsMasterClient() ? "as its master" : "as a guest", NetManager::Instance->selectedMapId,
                NetManager::Instance->selected_game_mode);
        }
        const bool extra = InMatch() && MPGameManager::Instance->playingExtraTime;
        if (extra && !wasExtra) {
            ++played.extraTimes;
            lastNews = RealTime();
        }
        wasExtra = extra;
        if (InMatch() && RealTime() - lastNews > kLongestRound) {
            // Alone, the player has waited long enough, as when both made rooms at once or chose other regions, and
            // looks for a match again; with company, the round should have come to something.
            if (RoomService::Client().Players().size() < 2)
                join();
            else
                throw std::runtime_error(fmt::format("{}'s round has not moved on in {:.0f} s: {}", nickname,
                                                     kLongestRound, WhatTheMatchIs()));
        }
        const bool over = InMatch() && MPGameManager::Instance->gameEnded;
        if (over && !wasOver) {
            lastNews = RealTime();
            ++played.rounds;
            played.kills += MPGameManager::Instance->playerAvatar->l_ks;
            overSince = RealTime();
            Say("{} sees round {} end at {:.0f} s, with {} kills", nickname, played.rounds, RealTime(),
                MPGameManager::Instance->playerAvatar->l_ks);
        }
        wasOver = over;
        if (over && !pictured && RealTime() - overSince > kResultShown) {
            Picture(fmt::format("round-{}-result", played.rounds));
            pictured = true;
        }
        if (over && RealTime() - overSince > kAfterTheEnd) {
            pictured = false;
            join();
        }
        keepPace();
        if (InMatch() && MPGameManager::Instance->gameStarted && !MPGameManager::Instance->gameEnded &&
            rng.Chance(kShootChance))
            ShootAnother();
    };
    join();
    Soak(minutes, {.isThere = InMatch,
                   .goBack = join,
                   .characters = Avatars,
                   .beforeAct = beforeAct,
                   .isEnough = [&] { return ground.isEnough(played); },
                   .isOver = ground.isOver});
    return played;
}

/// Rounds of `mode` on `map` between this game, which hosts the room service on loopback, and a second game in a
/// process of its own that plays at random as well, so that each side's shots, kills, departures and returns meet the
/// other's code. This game plays `minutes` and at least one whole round and the next join; then the other stops, and
/// must have passed its own checks.
void RandomPlayer::SoakOnline(MapName map, int mode, float minutes)
{
    const int seed = FromEnvironment("VEXMOOR_SOAK_SEED", 1);
    rng = Rng(seed);
    const MatchSetup setup{.map = static_cast<int>(map), .mode = mode, .players = 2, .seconds = kRoundSeconds};
    std::map<std::string, std::string> details = setup.Details();
    details["seed"] = std::to_string(seed + 1);
    // The service that this game hosts goes with the soak, after the other game.
    const struct ServiceGoes {
        ~ServiceGoes() { RoomService::Reset(); }
    } serviceGoes;
    std::optional<PeerGame> other;
    const auto watchTheOther = [&] {
        // The other game comes once this one hosts the service, and must last the soak.
        if (!other) {
            const auto limit = std::chrono::seconds(static_cast<int>(60.0f * minutes * kMostIdle) + kPeerGrace);
            other.emplace(*this, "RandomPlayer.PeerGame",
                          PeerRole{.name = "random",
                                   .server = fmt::format("127.0.0.1:{}", RoomService::localPort),
                                   .details = details},
                          "other", limit);
        }
        if (other->HasEnded())
            throw std::runtime_error("The other game ended in the middle of the soak.");
        (void)other->Fact("rounds"); // Keeps its output flowing.
    };
    details["minutes"] = std::to_string(minutes * kMostIdle);
    const Online played =
        PlayOnline(setup, "ANNA", {}, minutes,
                   // A tied team match plays on for as long as it stays tied: its time-up is enough.
                   {.isEnough = [](const Online& so) { return (so.rounds > 0 && so.joins > 1) || so.extraTimes > 0; },
                    .eachAct = watchTheOther});
    other->Tell("done");
    EXPECT_TRUE(other->AwaitEnd(kSceneLoadSeconds)) << "the other game's own checks";
    fmt::print("{} rounds ended here, {} there; {} joins here, {} there; {} kills here, {} there; {} extra times\n",
               played.rounds, other->Fact("rounds").value_or("?"), played.joins, other->Fact("joins").value_or("?"),
               played.kills, other->Fact("kills").value_or("?"), played.extraTimes);
}

/// The other game of an online soak: it plays at random until it is told it is done.
TEST_F(RandomPlayer, PeerGame)
{
    const std::optional<PeerRole> role = PeerRole::Mine();
    ASSERT_TRUE(role) << "started without a role";
    ASSERT_EQ(role->name, "random");
    RoomService::localPort = role->Port();
    rng = Rng(std::stoi(role->Detail("seed")));
    // It plays on, however long, until the word comes.
    const Online played = PlayOnline(MatchSetup::From(*role), "BORIS", role->server, std::stof(role->Detail("minutes")),
                                     {.isOver = [] { return PeerSide::Heard("done").has_value(); }});
    PeerSide::Tell("rounds", std::to_string(played.rounds));
    PeerSide::Tell("joins", std::to_string(played.joins));
    PeerSide::Tell("kills", std::to_string(played.kills));
}

TEST_F(RandomPlayer, BreaksNothingInAFreeForAll)
{
    HostOnAPortOfOurOwn();
    SoakOnline(MapName::NoobTown, kFreeForAll, Minutes(kShortOnline));
}

TEST_F(RandomPlayer, BreaksNothingInATeamMatch)
{
    HostOnAPortOfOurOwn();
    SoakOnline(MapName::JackStreet, kTeamDeathMatch, Minutes(kShortOnline));
}

TEST_F(RandomPlayer, BreaksNothingInTheSandbox)
{
    HostOnAPortOfOurOwn();
    SoakOnline(MapName::ZorpCity, kSandboxMode, Minutes(kShortOnline));
}

} // namespace
} // namespace vex
