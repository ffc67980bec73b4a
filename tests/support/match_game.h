#pragma once

#include "engine/scene/scenes.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/look/look.h"
#include "services/config/configuration.h"
#include "support/match_guest.h"
#include "support/playthrough.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vex {

constexpr int kShortMatch = 12; ///< Seconds of the server's clock.
/// Seconds of a match that must outlast all that a playthrough does in it, however slow the machine.
constexpr int kLongMatch = 600;
constexpr Vec3 kTownSquare{1000, 0, 1000};
constexpr int kSettleFrames = 10;

/// Real seconds that a scene may take to build on a machine busy with other tests.
constexpr float kSceneLoadSeconds = 90.0f;

/// The game and a guest on a server of their own; the game makes the room or joins the guest's.
class Match {
public:
    explicit Match(Playthrough& game) : game(game)
    {
        RoomService::Reset();
        game.Launch();
        Config().servers = {{"default", guest.address}};
    }
    ~Match() { RoomService::Reset(); }

    /// Frames run while every side reads the network, until `condition` holds or `seconds` of real time pass.
    bool Until(const std::function<bool()>& condition, float seconds = 20.0f)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            guest.Service();
            for (const std::unique_ptr<MatchGuest>& other : others)
                other->Service();
            if (condition())
                return true;
            game.RunFrames();
        }
        return false;
    }

    void Require(const std::function<bool()>& condition, std::string_view what, float seconds = 20.0f)
    {
        if (!Until(condition, seconds))
            throw std::runtime_error(fmt::format("Never: {}", what));
    }

    NetManager& Net() { return *NetManager::Instance; }
    MPGameManager& Hub() { return *MPGameManager::Instance; }
    Vec3 Me() { return Hub().playerAvatar->Owner().Position(); }

    /// Puts the game's avatar at `spot`, facing `yaw`, and holds it there while it settles.
    void Stand(Vec3 spot, float yaw)
    {
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            Hub().playerAvatar->Owner().SetPose(spot, Euler(0, yaw, 0));
            Hub().playerAvatar->look->SetPitchYaw(0, yaw);
            game.RunFrames();
        }
    }

    /// Connects the game with a match of `seconds` on `map` set up, in rooms of two.
    void ConnectGame(int map, int mode, int seconds = kShortMatch)
    {
        for (MPMapInfo& info : Net().mapInfos) {
            info.maxPlayers = 2;
            info.matchTime = seconds;
        }
        Net().SetNickName("PLAYER");
        Net().selectedMapId = map;
        Net().selected_game_mode = mode;
        Net().ConnectToServer();
        Require([] { return RoomService::Client().IsConnected() && !RoomService::InRoom(); }, "a connection");
        // Arrival brings up the multiplayer menu, from which a player makes or finds a room.
        Require([] { return scenes::ActiveIndex() == kMultiplayerMenuScene && !Loader::Instance->IsLoading; },
                "the multiplayer menu", kSceneLoadSeconds);
    }

    /// Connects the game, makes a room of `map` whose match lasts `seconds`, and enters its scene.
    void OpenRoom(int map, int mode, int seconds = kShortMatch)
    {
        ConnectGame(map, mode, seconds);
        Net().CreateRoom();
        EnterMatchScene();
    }

    void EnterMatchScene()
    {
        Require(
            [] {
                return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance &&
                       MPGameManager::Instance->playerAvatar;
            },
            "the match scene", kSceneLoadSeconds);
        game.RunFor(0.5f);
    }

    void GuestJoins()
    {
        guest.Connect();
        Require([&] { return guest.client.IsConnected(); }, "the guest's connection");
        guest.client.JoinRoom(RoomService::Client().CurrentRoom().name);
        Require([&] { return guest.client.InRoom(); }, "the guest in the room");
    }

    void GuestArrives(Vec3 at)
    {
        guest.Arrive(at);
        Require([&] { return Hub().otherPlayers.size() == 1; }, "the guest's avatar");
    }

    /// The guest joins the game's room and arrives at `at`, which starts the match.
    void BringGuest(Vec3 at)
    {
        GuestJoins();
        GuestArrives(at);
        Require([&] { return Hub().gameStarted; }, "the start of the match");
    }

    /// A long free-for-all on the town square under way, made by the game, with the guest's avatar at `guestAt`.
    void StartWithGuest(Vec3 guestAt = kTownSquare + Vec3(0, 0, 8))
    {
        OpenRoom(0, kFreeForAll, kLongMatch);
        BringGuest(guestAt);
    }

    /// A further player on the guest's server, in the game's room but not yet arrived. Every wait reads its network.
    MatchGuest& AnotherGuest(const std::string& nickname)
    {
        MatchGuest& other = *others.emplace_back(std::make_unique<MatchGuest>(guest.address, nickname));
        other.Connect();
        Require([&] { return other.client.IsConnected(); }, fmt::format("{}'s connection", nickname));
        other.client.JoinRoom(RoomService::Client().CurrentRoom().name);
        Require([&] { return other.client.InRoom(); }, fmt::format("{} in the room", nickname));
        return other;
    }

    Playthrough& game;
    MatchGuest guest;
    std::vector<std::unique_ptr<MatchGuest>> others;
};

} // namespace vex
