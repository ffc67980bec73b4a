#include "support/match_join.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "services/config/configuration.h"
#include "support/play_test.h"

#include <chrono>
#include <thread>

namespace vex {
namespace {

constexpr float kSceneSeconds = 90.0f; ///< Real seconds for a scene to build on a busy machine.

} // namespace

std::map<std::string, std::string> MatchSetup::Details() const
{
    return {{"map", std::to_string(map)},
            {"mode", std::to_string(mode)},
            {"players", std::to_string(players)},
            {"seconds", std::to_string(seconds)}};
}

void MatchSetup::Apply() const
{
    if (!NetManager::Instance)
        return;
    for (MPMapInfo& info : NetManager::Instance->mapInfos) {
        info.maxPlayers = static_cast<std::uint8_t>(players);
        info.matchTime = seconds;
    }
}

MatchSetup MatchSetup::From(const PeerRole& role)
{
    return {std::stoi(role.Detail("map")), std::stoi(role.Detail("mode")), std::stoi(role.Detail("players")),
            std::stoi(role.Detail("seconds"))};
}

bool RunUntilReal(Playthrough& play, const std::function<bool()>& condition, float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        play.RunFrames();
    }
    return false;
}

void JoinAMatch(Playthrough& play, const MatchSetup& setup, const std::string& nickname, const std::string& server)
{
    Settings().SetString("NAME", nickname);
    // A player who has just left a match is back in the multiplayer menu, once it has come, and picks again there;
    // one who went to another region's rooms starts afresh, where the menu takes them to Europe.
    (void)RunUntilReal(
        play, [] { return !Loader::Instance || !Loader::Instance->IsLoading; }, kSceneSeconds);
    const bool inLobby = scenes::ActiveIndex() == kMultiplayerMenuScene && RoomService::Client().IsConnected() &&
                         !RoomService::InRoom() && RoomService::Client().Region() == RoomService::kDefaultRegion;
    if (inLobby) {
        play.WaitForScene(kMultiplayerMenuScene);
    } else if (Loader::Instance) {
        // The game is under way: back to the main menu as its own buttons for it go, off the room service, and in
        // again. Launching once more would build a second boot object beside the first, with a second connection
        // manager answering every callback and a second advert screen, which could leave the game stopped.
        NetManager::Instance->DisconnectFromServer();
        Loader::Instance->StartLoading(kMenuScene, 0);
        play.WaitForScene(kMenuScene);
        if (!server.empty())
            Config().servers = {{"default", server}};
        play.Click("Multiplayer");
        WaitForLobby(play);
        play.RunFor(kEuropeDelay);
    } else {
        EnterLobby(play, server);
    }
    // An advert may come between a match and the menu; the player closes it once it lets them.
    if (!RunUntilReal(
            play,
            [&] {
                // Its close button answers to Escape too.
                if (play.Sees("Close advert"))
                    play.Press(Key::Escape);
                return !play.Sees("Advert");
            },
            kSceneSeconds))
        throw std::runtime_error("The advert never went.");
    // Random clicks may have left the voice lines open over the arenas.
    if (play.Sees("Close voice"))
        play.Click("Close voice");
    setup.Apply();
    // The city, which has no arena's name, is shown by its own.
    const std::string_view map = MapDisplayName(setup.map);
    play.Click(map.empty() ? "Zorp City" : map);
    constexpr const char* kModes[] = {"Free for all", "Team deathmatch", "Sandbox"};
    play.Click(kModes[setup.mode - kFreeForAll]);
    play.Click("Play");
    if (!RunUntilReal(
            play,
            [] {
                return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance &&
                       MPGameManager::Instance->playerAvatar;
            },
            kSceneSeconds))
        throw std::runtime_error(fmt::format("The match scene never came: scene {}{}, {}, {}", scenes::ActiveIndex(),
                                             Loader::Instance->IsLoading ? " loading" : "",
                                             RoomService::Client().IsConnected() ? "connected" : "not connected",
                                             RoomService::InRoom() ? "in a room" : "in no room"));
    play.RunFor(0.5f);
}

} // namespace vex
