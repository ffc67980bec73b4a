#include "scenario.h"

#include "engine/scene/scenes.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/look/look.h"
#include "services/config/configuration.h"
#include "services/config/version.h"
#include "services/rooms/room_client.h"
#include "services/rooms/room_server.h"

#include <chrono>
#include <cmath>
#include <memory>

namespace vex {
namespace {

constexpr int kPlayers = 10;
constexpr int kMap = 0; // The town square, the arena with the most in it.
constexpr Vec3 kArena{1000, 0, 1000};
constexpr float kStreamPeriod = 0.05f; ///< 20 Hz, as a game streams its avatar.
constexpr float kShotPeriod = 0.35f;
constexpr int kRifle = 1;

/// One of the other nine: a bare client on the room service that brings an avatar, runs round the square firing,
/// and streams what its owner's game would.
struct Fighter {
    RoomClient client{std::string(GameVersion())};
    int avatar = 0;
    float phase = 0.0f;

    int Create(std::string_view name, Vec3 at)
    {
        const int id = client.NewObjectId();
        const int me = client.LocalPlayer().actorNumber;
        client.SendCreate({id, std::string(name), me, false, me, at, Quat{}});
        return id;
    }

    void Service()
    {
        client.Service();
        while (client.NextEvent()) {
        }
    }

    /// Where it runs at `seconds`: a loop of its own round the square's centre.
    Vec3 At(float seconds) const
    {
        const float angle = phase + seconds * 0.4f;
        const float radius = 9.0f + 5.0f * std::sin(phase * 3.0f);
        return kArena + Vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    }

    void Stream(float seconds, Vec3 towards)
    {
        const Vec3 at = At(seconds);
        const float yaw = YawOf(towards - at);
        NetStream stream;
        stream.Write(at);
        stream.Write(Quat(Euler(0, yaw, 0)));
        for (const float value : {1.0f, 0.3f, 5.0f, 100.0f, yaw})
            stream.Write(value);
        client.SendStream(avatar, stream.Bytes());
    }
};

/// Serves everyone until `condition` holds, or fails after `seconds` of real time.
void Wait(Bench& bench, std::vector<std::unique_ptr<Fighter>>& fighters, const std::function<bool()>& condition,
          std::string_view what, float seconds = 90.0f)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("Never: {}", what));
        for (auto& fighter : fighters)
            fighter->Service();
        bench.RunFrames();
    }
}

/// Ten players in a free-for-all on the town square: the game's own, seen through its eyes, and nine others that
/// stream in over the room service, run round the square and fire; the game's player fires back.
void PlayMatch(Bench& bench)
{
    const std::unique_ptr<RoomServer> server = RoomServer::Bind("127.0.0.1:0", {});
    server->Start();
    RoomService::Reset();
    bench.Launch();
    const std::string address = fmt::format("127.0.0.1:{}", server->Port());
    Config().servers = {{"default", address}};

    std::vector<std::unique_ptr<Fighter>> fighters;
    for (int i = 0; i < kPlayers - 1; ++i) {
        auto& fighter = *fighters.emplace_back(std::make_unique<Fighter>());
        fighter.phase = static_cast<float>(i) * 0.7f;
        fighter.client.SetNickname(fmt::format("RIVAL {}", i + 1));
        fighter.client.Connect(address, "eu");
    }
    Wait(
        bench, fighters, [&] { return std::ranges::all_of(fighters, [](auto& f) { return f->client.IsConnected(); }); },
        "the others' connections");

    // The first of them makes the room and starts the match; the rest join it.
    RoomClient& host = fighters.front()->client;
    host.CreateRoom("", {.maxPlayers = kPlayers, .customProperties = {{"mp", kMap}, {"gm", kFreeForAll}}});
    Wait(
        bench, fighters, [&] { return host.InRoom(); }, "the room");
    for (std::size_t i = 1; i < fighters.size(); ++i)
        fighters[i]->client.JoinRoom(host.CurrentRoom().name);
    Wait(
        bench, fighters, [&] { return std::ranges::all_of(fighters, [](auto& f) { return f->client.InRoom(); }); },
        "the others in the room");
    for (auto& fighter : fighters) {
        const int manager = fighter->Create("NET_PLAYER_MANAGER", {});
        fighter->avatar = fighter->Create("MP_Player_Controller", fighter->At(0));
        fighter->client.SendCall(fighter->avatar, "SwitchWeaponRPC", std::vector<NetValue>{kRifle},
                                 RpcTarget::OthersBuffered);
        if (fighter.get() == fighters.front().get()) {
            const int now = static_cast<int>(host.ServerTime());
            host.SetRoomProperties(
                {{NetPlayerManager::kRoomStartTime, now - 40000}, {NetPlayerManager::kMatchStartTime, now - 10000}});
            host.SendCall(manager, "StartMatch", {}, RpcTarget::AllBuffered);
        }
    }

    NetManager& net = *NetManager::Instance;
    for (MPMapInfo& info : net.mapInfos) {
        info.maxPlayers = kPlayers;
        info.matchTime = 600;
    }
    net.SetNickName("PLAYER");
    net.selectedMapId = kMap;
    net.selected_game_mode = kFreeForAll;
    net.ConnectToServer();
    Wait(
        bench, fighters, [] { return scenes::ActiveIndex() == kMultiplayerMenuScene && !Loader::Instance->IsLoading; },
        "the multiplayer menu");
    net.JoinRandomSelectedMap();
    Wait(
        bench, fighters,
        [] {
            const MPGameManager* hub = MPGameManager::Instance.Ptr();
            return scenes::ActiveIndex() == kMatchScene && hub && hub->playerAvatar && hub->gameStarted &&
                   hub->otherPlayers.size() == kPlayers - 1;
        },
        "the match with all ten");

    // The game's player stands at the edge of the square, facing the fight, rifle in hand.
    MPPlayerController& me = *MPGameManager::Instance->playerAvatar;
    const Vec3 stand = kArena + Vec3(0, 0, -22);
    me.Owner().SetPose(stand, Euler(0, 0, 0));
    me.look->SetPitchYaw(0, 0);
    bench.Press(Key::Digit2);
    bench.RunFor(1);

    float nextStream = 0.0f;
    float nextShot = 0.0f;
    std::size_t shooter = 0;
    bool firing = false;
    bench.Measure(12.0f, [&](float seconds) {
        for (auto& fighter : fighters)
            fighter->Service();
        if (seconds >= nextStream) {
            nextStream += kStreamPeriod;
            for (auto& fighter : fighters)
                fighter->Stream(seconds, me.Owner().Position());
        }
        if (seconds >= nextShot) {
            nextShot += kShotPeriod / static_cast<float>(fighters.size());
            Fighter& fighter = *fighters[shooter++ % fighters.size()];
            fighter.client.SendCall(fighter.avatar, "ShootRPC", {}, RpcTarget::Others);
        }
        // Bursts of a second, a second apart, at the nearest of them.
        const bool burst = static_cast<int>(seconds) % 2 == 0;
        if (burst != firing) {
            firing = burst;
            firing ? bench.Hold(Key::MouseLeft) : bench.Release(Key::MouseLeft);
        }
        const Fighter& target = *fighters[static_cast<std::size_t>(seconds / 2.0f) % fighters.size()];
        const Vec3 aim = target.At(seconds) + Vec3(0, 1.2f, 0) - me.look->Owner().Position();
        me.look->SetPitchYaw(0, YawOf(aim));
    });
    bench.Release(Key::MouseLeft);
    bench.Picture("fight");
    bench.Report("players", static_cast<double>(MPGameManager::Instance->otherPlayers.size() + 1));
    RoomService::Reset();
    server->Stop();
}

const Scenario kMatch("match", Bench::Drawing::On, PlayMatch);

} // namespace
} // namespace vex
