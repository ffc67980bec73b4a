// Whole matches between real games: this one, which hosts the room service, and others in processes of their own,
// each driven by input and telling what it sees.
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/look/look.h"
#include "services/config/configuration.h"
#include "support/loopback_relay.h"
#include "support/match_join.h"
#include "support/peer_game.h"
#include "support/play_test.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <thread>

namespace vex {
namespace {

constexpr int kSettleFrames = 10;
constexpr auto kRealFrame = std::chrono::milliseconds(16);
constexpr float kSceneSeconds = 90.0f; ///< Real seconds for a scene to build on a busy machine.
constexpr float kShotSeconds = 25.0f;  ///< Real seconds for a shooter to bring its target down.
/// Stepped seconds that a player may wait for its next order: longer than it lives, since its time limit ends it.
constexpr float kLongestWait = 3600.0f;

MPGameManager& MatchHub()
{
    return *MPGameManager::Instance;
}

int MyActor()
{
    return RoomService::LocalPlayer().actorNumber;
}

/// The avatar of `actor` in this game, its own or a copy; found among all avatars, since a team-mate is not among
/// the hub's others.
MPPlayerController* AvatarOf(int actor)
{
    for (const Ref<MPPlayerController>& avatar : scenes::FindAll<MPPlayerController>(Inactive::Include))
        if (avatar->pv && avatar->pv->OwnerActorNr() == actor)
            return avatar.Ptr();
    return nullptr;
}

/// The yaw that turns the avatar from `from` towards `to`.
float YawTowards(Vec3 from, Vec3 to)
{
    return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / std::numbers::pi_v<float>;
}

/// Holds the avatar at `spot`, turned to `yaw`, while it settles.
void Stand(Playthrough& play, Vec3 spot, float yaw)
{
    // The dead stand nowhere until they are back, which Space brings about as soon as the respawn menu allows.
    if (!RunUntilReal(
            play,
            [&] {
                if (MatchHub().playerAvatar->IsAlive)
                    return true;
                if (play.Sees("Respawn menu") && play.TextOf("Respawn words") == "Respawn")
                    play.Press(Key::Space);
                // The menu's wait keeps the clock of the world, as a player's does.
                std::this_thread::sleep_for(kRealFrame);
                return false;
            },
            kShotSeconds))
        throw std::runtime_error("The avatar never came back to life.");
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        MatchHub().playerAvatar->Owner().SetPose(spot, Euler(0, yaw, 0));
        MatchHub().playerAvatar->look->SetPitchYaw(0, yaw);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        play.RunFrames();
    }
}

/// Waits for `actor`'s avatar to stand near `spot`, then stands four metres from it, on the side that `side` turns
/// to, facing it, with the rifle in hand. Gives where it stands.
Vec3 Aim(Playthrough& play, int actor, Vec3 spot, float side)
{
    MPPlayerController* target = nullptr;
    if (!RunUntilReal(
            play,
            [&] {
                target = AvatarOf(actor);
                return target && target->Owner().IsActive() && Distance(target->Owner().Position(), spot) < 0.5f;
            },
            kShotSeconds)) {
        const Vec3 at = target ? target->Owner().Position() : Vec3{};
        throw std::runtime_error(fmt::format("Player {} never stood at the spot to be shot; they are seen at {} {} {}.",
                                             actor, at.x, at.y, at.z));
    }
    const Vec3 from = spot + Vec3(std::sin(side), 0, std::cos(side)) * 4.0f;
    const float yaw = YawTowards(from, spot);
    Stand(play, from, yaw);
    play.Press(Key::Digit2);
    return from;
}

/// Aims at `actor` as Aim does, and fires until the kill is confirmed.
void Shoot(Playthrough& play, int actor, Vec3 spot, float side)
{
    const Vec3 from = Aim(play, actor, spot, side);
    const float yaw = YawTowards(from, spot);
    const int kills = MatchHub().playerAvatar->l_ks;
    if (!RunUntilReal(
            play,
            [&] {
                if (MatchHub().playerAvatar->l_ks > kills)
                    return true;
                MatchHub().playerAvatar->Owner().SetPose(from, Euler(0, yaw, 0));
                MatchHub().playerAvatar->look->SetPitchYaw(0, yaw);
                play.Press(Key::MouseLeft);
                // A player's trigger keeps the clock of the world: the game fires no faster than the kill can come
                // back over the network.
                std::this_thread::sleep_for(kRealFrame);
                return false;
            },
            kShotSeconds)) {
        play.Picture("never-shot-dead");
        throw std::runtime_error(fmt::format("Player {} was never shot dead.", actor));
    }
}

/// The moment, in seconds of the server's clock, that the HUD's clock counts down to. It is read as the clock next
/// changes, when what it shows has just been worked out, however seldom a busy machine lets the game's frames come.
double ShownEnd(Playthrough& play)
{
    const std::string before = play.TextOf("Timer");
    if (!RunUntilReal(
            play, [&] { return play.TextOf("Timer") != before; }, kShotSeconds))
        throw std::runtime_error("The clock stands still.");
    const std::string shown = play.TextOf("Timer");
    return MPGameManager::ServerNow() / 1000.0 + std::stoi(shown) * 60 + std::stoi(shown.substr(shown.find(':') + 1));
}

/// Waits for the end and the result list, and tells how it ended as this game sees it: each player's kills and
/// deaths by nickname, the team scores, the winner's line and the message.
std::map<std::string, std::string> TheEnd(Playthrough& play, float seconds)
{
    if (!RunUntilReal(
            play, [&] { return MatchHub().gameEnded && play.Sees("Result"); }, seconds))
        throw std::runtime_error("The match never ended.");
    std::vector<std::string> scores;
    for (const NetPlayer& player : RoomService::Client().Players())
        scores.push_back(fmt::format("{} {}/{}", player.nickName,
                                     NetPlayerManager::GetValueFromPlayer(player, NetManager::kKills),
                                     NetPlayerManager::GetValueFromPlayer(player, NetManager::kDeaths)));
    std::ranges::sort(scores);
    int team1 = 0;
    int team2 = 0;
    NetManager::Instance->GetTDMScores(team1, team2);
    return {{"scores", fmt::format("{}", fmt::join(scores, ","))},
            {"teams", fmt::format("{}:{}", team1, team2)},
            {"winner", play.TextOf("Winner")},
            {"message", play.Find("Message").Get<Label>()->PlainText()},
            {"won", MatchHub().we_won ? "yes" : "no"}};
}

/// Carries out one order of the game that runs the match, and gives what it has to tell back.
std::string Obey(Playthrough& play, const std::string& order)
{
    std::istringstream words(order);
    std::string verb;
    words >> verb;
    // The countdown ends by each game's own clock.
    if ((verb == "stand" || verb == "aim" || verb == "shoot" || verb == "team") &&
        !RunUntilReal(
            play, [] { return MatchHub().gameStarted && !MatchHub().waitingForPlayers; }, kSceneSeconds))
        throw std::runtime_error("The match never started here.");
    if (verb == "stand") {
        Vec3 spot;
        float yaw = 0;
        words >> spot.x >> spot.y >> spot.z >> yaw;
        Stand(play, spot, yaw);
        return "ok";
    }
    if (verb == "aim" || verb == "shoot") {
        int actor = 0;
        Vec3 spot;
        float side = 0;
        words >> actor >> spot.x >> spot.y >> spot.z >> side;
        if (verb == "aim") {
            Aim(play, actor, spot, side);
            return "ok";
        }
        Shoot(play, actor, spot, side);
        return std::to_string(MatchHub().playerAvatar->l_ks);
    }
    if (verb == "gun") {
        std::string key;
        words >> key;
        play.Press(key == "3" ? Key::Digit3 : Key::Digit2);
        return std::to_string(MatchHub().shooter->currentGun);
    }
    if (verb == "gun-of") {
        // The gun that `actor`'s copy holds, once it is `expected` or `seconds` (three unless given) have passed: the
        // owner's last switch may still be on its way.
        int actor = 0;
        int expected = 0;
        float seconds = 3;
        words >> actor >> expected;
        words >> seconds;
        const auto held = [&] {
            const MPPlayerController* avatar = AvatarOf(actor);
            return avatar && avatar->shooter ? avatar->shooter->currentGun : -1;
        };
        RunUntilReal(
            play, [&] { return held() == expected; }, seconds);
        return std::to_string(held());
    }
    if (verb == "team") {
        // The master's answer to the request for a team may still be on its way.
        RunUntilReal(
            play, [] { return MatchHub().localTeam_Id != 0; }, 5);
        return std::to_string(MatchHub().localTeam_Id);
    }
    if (verb == "master") {
        // Whether this game is the master, once it is what is `expected` or a few seconds have passed: the news of
        // the last master's departure may still be on its way.
        std::string expected;
        words >> expected;
        const auto answer = [] { return std::string(RoomService::IsMasterClient() ? "yes" : "no"); };
        RunUntilReal(
            play, [&] { return answer() == expected; }, 5);
        return answer();
    }
    if (verb == "leave") {
        play.Press(Key::Escape);
        if (!RunUntilReal(
                play, [&] { return play.Sees("Leave match"); }, 5))
            throw std::runtime_error("No way out of the match.");
        play.Click("Leave match");
        if (!RunUntilReal(
                play, [] { return !RoomService::InRoom(); }, 10))
            throw std::runtime_error("Still in the room.");
        return "ok";
    }
    if (verb == "picture") {
        std::string name;
        words >> name;
        play.RunFor(3.0f); // The HUD's clock, which first ticks 2.5 s after arrival, and its bars catch up.
        play.Picture(name);
        return play.TextOf("Timer");
    }
    if (verb == "clock") {
        return fmt::format("{:.3f}", ShownEnd(play));
    }
    if (verb == "end") {
        float seconds = 0;
        words >> seconds;
        for (const auto& [key, value] : TheEnd(play, seconds))
            PeerSide::Tell(key, value);
        play.Picture("the-end");
        return "ok";
    }
    throw std::runtime_error(fmt::format("No such order: \"{}\"", order));
}

/// A player in a match: it joins, says who it is and what it found, then carries out the orders that come, in turn,
/// until it is told it is done.
void PlayAMatch(Playthrough& play, const PeerRole& role)
{
    JoinAMatch(play, MatchSetup::From(role), role.Detail("nickname"),
               role.details.contains("relay") ? role.Detail("relay") : std::string());
    PeerSide::Tell("actor", std::to_string(MyActor()));
    PeerSide::Tell("arrived", fmt::format("{} {} {}", MatchHub().gameStarted ? "playing" : "waiting",
                                          MatchHub().MatchInProgress, MatchHub().waitingForPlayers));
    PeerSide::Tell("countdown-seen", play.SeesText("Starting in") ? "yes" : "no");
    for (int turn = 1;; ++turn) {
        const std::string order = PeerSide::Await(play, fmt::format("order{}", turn), kLongestWait);
        if (order == "done")
            return;
        PeerSide::Tell(fmt::format("did{}", turn), Obey(play, order));
    }
}

TEST_F(MatchPlay, PeerGame)
{
    const std::optional<PeerRole> role = PeerRole::Mine();
    ASSERT_TRUE(role) << "started without a role";
    RoomService::localPort = role->Port();
    ASSERT_EQ(role->name, "player");
    PlayAMatch(*this, *role);
}

/// The game that runs a match and the other players' games, each in a process of its own.
class Games {
public:
    Games(Playthrough& play, const MatchSetup& setup) : play(play), setup(setup) { HostOnAPortOfOurOwn(); }
    /// The other games first, then the service that this one hosts.
    ~Games()
    {
        peers.clear();
        RoomService::Reset();
    }
    Games(const Games&) = delete;
    Games& operator=(const Games&) = delete;

    /// This game joins first, and so makes the room and hosts the service.
    void JoinFirst(const std::string& nickname = "ANNA")
    {
        JoinAMatch(play, setup, nickname);
        nicknames[MyActor()] = nickname;
    }

    /// Another player's game, which comes into the match; through `relay` if one is given. Gives its actor number.
    int Join(const std::string& nickname, const LoopbackRelay* relay = nullptr)
    {
        std::map<std::string, std::string> details = setup.Details();
        details["nickname"] = nickname;
        if (relay)
            details["relay"] = relay->Address();
        auto game = std::make_unique<PeerGame>(play, "MatchPlay.PeerGame",
                                               PeerRole{.name = "player",
                                                        .server = fmt::format("127.0.0.1:{}", RoomService::localPort),
                                                        .details = std::move(details)},
                                               nickname);
        const int actor = std::stoi(game->Await("actor", kSceneSeconds));
        peers[actor] = {std::move(game), 0};
        nicknames[actor] = nickname;
        return actor;
    }

    PeerGame& Of(int actor) { return *peers.at(actor).game; }

    /// Gives `actor` an order and waits for what it tells back. For this game's own actor, carries it out here.
    std::string Order(int actor, const std::string& order, float seconds = 60.0f)
    {
        if (actor == MyActor() && RoomService::InRoom())
            return Obey(play, order);
        Peer& peer = peers.at(actor);
        ++peer.turn;
        peer.game->Tell(fmt::format("order{}", peer.turn), order);
        return peer.game->Await(fmt::format("did{}", peer.turn), seconds);
    }

    /// Runs until every game in the room has its match under way.
    void AwaitTheStart()
    {
        if (!RunUntilReal(
                play,
                [&] {
                    const std::size_t players = RoomService::Client().Players().size();
                    return MatchHub().gameStarted && players == peers.size() + 1 &&
                           scenes::FindAll<MPPlayerController>(Inactive::Include).size() == players;
                },
                kSceneSeconds))
            throw std::runtime_error("The match never started with everyone in it.");
    }

    /// `victim` stands at `spot` and `shooter` brings them down from the side `side` turns to. Before the shot, the
    /// victim takes the picture `picture`, if it is given, of the shooter aiming at them.
    void Kill(int shooter, int victim, Vec3 spot, float side, std::string_view picture = {})
    {
        const std::string target = fmt::format("{} {} {} {} {}", victim, spot.x, spot.y, spot.z, side);
        Order(victim,
              fmt::format("stand {} {} {} {}", spot.x, spot.y, spot.z, side * 180.0f / std::numbers::pi_v<float>));
        if (!picture.empty()) {
            Order(shooter, fmt::format("aim {}", target), kShotSeconds + 30);
            Order(victim, fmt::format("picture {}", picture));
        }
        Order(shooter, fmt::format("shoot {}", target), kShotSeconds + 30);
        AwaitTheLastShots(shooter, victim);
    }

    /// The shooter fires until its kill comes back, so shots fired after the fatal one may still be on their way to
    /// the victim, and would land on its next life. The shooter draws another gun and the victim waits until it sees
    /// that: calls keep their order, so every shot before it has then arrived.
    void AwaitTheLastShots(int shooter, int victim)
    {
        const std::string drawn = Order(shooter, "gun 3");
        if (Order(victim, fmt::format("gun-of {} {} {}", shooter, drawn, kShotSeconds), kShotSeconds + 30) != drawn)
            throw std::runtime_error(fmt::format("Player {} never saw player {} draw another gun.", victim, shooter));
    }

    /// Each game left tells how the match ended; all of them must agree, with `expected` for the scores.
    std::map<int, std::map<std::string, std::string>> AllAgree(const std::string& expectedScores)
    {
        // Real seconds: the whole match at most, and the result after it.
        const float seconds = static_cast<float>(setup.seconds) + 30.0f;
        std::map<int, std::map<std::string, std::string>> ends;
        for (auto& [actor, peer] : peers) {
            if (peer.game->HasEnded())
                continue;
            ++peer.turn;
            peer.game->Tell(fmt::format("order{}", peer.turn), fmt::format("end {}", seconds));
        }
        if (RoomService::InRoom()) {
            ends[MyActor()] = TheEnd(play, seconds);
            play.Picture("the-end");
        }
        for (auto& [actor, peer] : peers) {
            if (peer.game->HasEnded())
                continue;
            peer.game->Await(fmt::format("did{}", peer.turn), seconds + 30);
            for (const char* key : {"scores", "teams", "winner", "message", "won"})
                ends[actor][key] = *peer.game->Fact(key);
        }
        for (const auto& [actor, end] : ends) {
            SCOPED_TRACE(nicknames[actor]);
            EXPECT_EQ(end.at("scores"), expectedScores);
            // A team match tells each side its own words.
            if (setup.mode == kFreeForAll) {
                EXPECT_EQ(end.at("winner"), ends.begin()->second.at("winner"));
            }
            EXPECT_EQ(end.at("teams"), ends.begin()->second.at("teams"));
            EXPECT_EQ(end.at("message"), end.at("won") == "yes" ? "Victory!" : "Defeat!");
        }
        return ends;
    }

    /// Every game left ends its case, having passed its own checks.
    void Finish()
    {
        for (auto& [actor, peer] : peers) {
            if (peer.game->HasEnded())
                continue;
            ++peer.turn;
            peer.game->Tell(fmt::format("order{}", peer.turn), "done");
        }
        for (auto& [actor, peer] : peers)
            EXPECT_TRUE(peer.game->AwaitEnd()) << nicknames[actor] << "'s own checks failed";
    }

    std::map<int, std::string> nicknames;

private:
    struct Peer {
        std::unique_ptr<PeerGame> game;
        int turn = 0;
    };
    Playthrough& play;
    MatchSetup setup;
    std::map<int, Peer> peers;
};

constexpr Vec3 kTownSquare{1000, 0, 1000};
constexpr Vec3 kStreet{0, 0, 1508};

TEST_F(MatchPlay, ThreeGamesPlayAWholeFreeForAllAndAgreeOnEveryScoreAndTheWinner)
{
    Games games(*this, {.map = 0, .mode = kFreeForAll, .players = 3, .seconds = 60});
    games.JoinFirst("ANNA");
    const int anna = MyActor();
    Press(Key::Digit3);
    const int boris = games.Join("BORIS");
    const int clara = games.Join("CLARA");
    games.AwaitTheStart();
    // Both newcomers, who came within two seconds of each other, see the gun in Anna's hand.
    const std::string inHand = std::to_string(MatchHub().shooter->currentGun);
    EXPECT_EQ(games.Order(boris, fmt::format("gun-of {} {}", anna, inHand)), inHand);
    EXPECT_EQ(games.Order(clara, fmt::format("gun-of {} {}", anna, inHand)), inHand);
    const Vec3 spot = kTownSquare + Vec3(-20, 0.1f, 2);
    games.Order(boris, "stand 980 0.1 990 0");
    EXPECT_EQ(games.Order(boris, "picture arena-town-square").find(':'), 1U) << "the clock runs";

    // Anna shoots Boris, Clara shoots Boris, and Anna shoots Clara.
    games.Kill(anna, boris, spot, 1.5f);
    Picture("a-kill");
    games.Kill(clara, boris, spot + Vec3(0, 0, 6), -1.5f, "another-player-aiming");
    games.Order(boris, "picture death-camera");
    games.Kill(anna, clara, spot + Vec3(4, 0, -6), 1.5f);

    const auto ends = games.AllAgree("ANNA 2/0,BORIS 0/2,CLARA 1/1");
    EXPECT_EQ(ends.at(anna).at("won"), "yes");
    EXPECT_EQ(ends.at(boris).at("won"), "no") << "a loser is not told \"Victory!\"";
    EXPECT_EQ(ends.at(clara).at("won"), "no");
    EXPECT_EQ(ends.at(boris).at("winner"), "ANNA is the best zorp");
    RunFor(1.0f);
    Picture("victory");
    games.Finish();
}

TEST_F(MatchPlay, FourGamesPlayAWholeTeamMatchAndAgreeOnTheTeamsTheScoresAndTheWinner)
{
    Games games(*this, {.map = 1, .mode = kTeamDeathMatch, .players = 4, .seconds = 60});
    games.JoinFirst("ANNA");
    for (const char* nickname : {"BORIS", "CLARA", "DMITRI"})
        games.Join(nickname);
    games.AwaitTheStart();

    // Each game tells its own team: two against two, as the master, who is not alone, counts them too.
    std::map<int, std::vector<int>> teams;
    for (const auto& [actor, nickname] : games.nicknames) {
        const int team = std::stoi(games.Order(actor, "team"));
        teams[team].push_back(actor);
        const auto teamInTheRoom = [&, actor = actor]() -> std::optional<int> {
            for (const NetPlayer& each : RoomService::Client().Players())
                if (each.actorNumber == actor)
                    return RoomService::TeamOf(each);
            return std::nullopt;
        };
        RunUntilReal(
            *this, [&] { return teamInTheRoom() == team; }, 5);
        EXPECT_EQ(teamInTheRoom(), team) << nickname;
    }
    ASSERT_EQ(teams[1].size(), 2U);
    ASSERT_EQ(teams[2].size(), 2U);
    EXPECT_EQ(MatchHub().team_1_player_count, 2);
    EXPECT_EQ(MatchHub().team_2_player_count, 2);
    EXPECT_EQ(games.Order(teams[2][0], "picture arena-street").find(':'), 1U) << "the clock runs";

    // Team 1 scores twice and team 2 once.
    const float ahead = 0.0f;
    const float behind = std::numbers::pi_v<float>;
    games.Kill(teams[1][0], teams[2][0], kStreet, ahead);
    games.Kill(teams[1][1], teams[2][1], kStreet + Vec3(0, 0, 14), behind);
    games.Kill(teams[2][0], teams[1][0], kStreet + Vec3(0, 0, -6), ahead);

    std::map<int, std::string> scores;
    scores[teams[1][0]] = "1/1";
    scores[teams[1][1]] = "1/0";
    scores[teams[2][0]] = "1/1";
    scores[teams[2][1]] = "0/1";
    std::vector<std::string> expected;
    expected.reserve(scores.size());
    for (const auto& [actor, score] : scores)
        expected.push_back(fmt::format("{} {}", games.nicknames[actor], score));
    std::ranges::sort(expected);
    const auto ends = games.AllAgree(fmt::format("{}", fmt::join(expected, ",")));
    for (const auto& [team, members] : teams)
        for (const int actor : members) {
            EXPECT_EQ(ends.at(actor).at("teams"), "2:1");
            EXPECT_EQ(ends.at(actor).at("won"), team == 1 ? "yes" : "no") << games.nicknames[actor];
        }
    RunFor(1.0f);
    Picture("team-result");
    games.Finish();
}

TEST_F(MatchPlay, ALateJoinerComesStraightIntoTheFightKnowsTheGunsAndCounts)
{
    const Vec3 playground{1620, 0.1f, 1560};
    Games games(*this, {.map = 2, .mode = kFreeForAll, .players = 3, .seconds = 50});
    games.JoinFirst("ANNA");
    const int anna = MyActor();
    // The master waits a few seconds for a full room, not a minute, before two start, and keeps the room open to
    // newcomers until ten seconds before the end, not two minutes.
    MatchHub().waitTime = MatchHub().countdownTime + 2;
    MatchHub().roomClosingTime = 10;
    const int boris = games.Join("BORIS");
    games.AwaitTheStart();
    Press(Key::Digit3);
    const int pistol = MatchHub().shooter->currentGun;

    const int clara = games.Join("CLARA");
    // The newcomer tells these just after its actor number, which is all that joining waits for.
    EXPECT_EQ(games.Of(clara).Await("arrived"), "playing true false") << "straight into the match";
    EXPECT_EQ(games.Of(clara).Await("countdown-seen"), "no");
    games.AwaitTheStart();
    EXPECT_EQ(games.Order(clara, fmt::format("gun-of {} {}", anna, pistol)), std::to_string(pistol))
        << "the newcomer is told the gun in hand";
    games.Order(clara, "stand 1620 0.1 1540 0");
    const std::string clock = games.Order(clara, "picture arena-playground");
    EXPECT_EQ(clock.find(':'), 1U) << "the late joiner's clock runs: " << clock;
    // It shows the time left of the match that was under way, as the master's does: both point to one end.
    EXPECT_NEAR(std::stod(games.Order(clara, "clock")), ShownEnd(*this), 2.0);

    games.Kill(clara, boris, playground, 0.0f);
    games.Kill(anna, clara, playground + Vec3(6, 0, 0), 0.0f);
    games.Kill(anna, boris, playground + Vec3(-6, 0, 0), 0.0f);
    const auto ends = games.AllAgree("ANNA 2/0,BORIS 0/2,CLARA 1/1");
    EXPECT_EQ(ends.at(clara).at("winner"), "ANNA is the best zorp");
    games.Finish();
}

TEST_F(MatchPlay, WhenTheMasterLeavesMidMatchTheOthersPlayOnToTheEnd)
{
    Games games(*this, {.map = 0, .mode = kFreeForAll, .players = 3, .seconds = 50});
    games.JoinFirst("ANNA");
    const int anna = MyActor();
    const int boris = games.Join("BORIS");
    const int clara = games.Join("CLARA");
    games.AwaitTheStart();
    const Vec3 spot = kTownSquare + Vec3(-20, 0.1f, 2);
    games.Kill(anna, boris, spot, 1.5f);

    games.Order(anna, "leave");
    EXPECT_EQ(games.Order(boris, "master yes"), "yes") << "the longest present takes over";
    EXPECT_EQ(games.Order(clara, "master no"), "no");
    games.Kill(clara, boris, spot + Vec3(0, 0, 6), -1.5f);
    // The new master's clock ends the match for both.
    const auto ends = games.AllAgree("BORIS 0/2,CLARA 1/0");
    EXPECT_EQ(ends.size(), 2U);
    EXPECT_EQ(ends.at(clara).at("won"), "yes");
    EXPECT_EQ(ends.at(boris).at("winner"), "CLARA is the best zorp");
    games.Finish();
}

TEST_F(MatchPlay, AMatchThroughALinkThatDelaysAndLosesPacketsEndsAsEverywhereElse)
{
    // Three kills over a slow link take most of a minute on a busy machine; the match must outlast them.
    Games games(*this, {.map = 1, .mode = kFreeForAll, .players = 3, .seconds = 90});
    const LoopbackRelay relay(RoomService::localPort,
                              {.delay = std::chrono::milliseconds(150), .loss = 0.05, .seed = 7});
    games.JoinFirst("ANNA");
    const int anna = MyActor();
    const int boris = games.Join("BORIS");
    const int clara = games.Join("CLARA", &relay);
    games.AwaitTheStart();

    const float ahead = 0.0f;
    games.Kill(anna, clara, kStreet, ahead);
    games.Kill(clara, boris, kStreet + Vec3(0, 0, 14), std::numbers::pi_v<float>, "aimed-at-over-a-poor-link");
    games.Kill(anna, boris, kStreet + Vec3(0, 0, -6), ahead);
    games.AllAgree("ANNA 2/0,BORIS 0/2,CLARA 1/1");
    EXPECT_GT(relay.Lost(), 0);
    EXPECT_GT(relay.Relayed(), 20 * relay.Lost()) << "about one in twenty lost";
    games.Finish();
}

} // namespace
} // namespace vex
