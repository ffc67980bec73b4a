#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/net/room_service.h"
#include "services/config/configuration.h"
#include "support/peer_game.h"
#include "support/play_test.h"

#include <stdexcept>

#include <unistd.h>

namespace vex {

void HostOnAPortOfOurOwn()
{
    // Tests run side by side, each in a process of its own; these ports lie below those that the system hands out.
    constexpr int kFirstPort = 10000;
    constexpr int kPorts = 20000;
    RoomService::localPort = static_cast<std::uint16_t>(kFirstPort + getpid() % kPorts);
}

void WaitForLobby(Playthrough& play)
{
    if (!RunUntilOnline(play, [] { return scenes::ActiveIndex() == kMultiplayerMenuScene; }))
        throw std::runtime_error("The multiplayer menu did not come up.");
    play.WaitForScene(kMultiplayerMenuScene);
}

void EnterLobby(Playthrough& play, const std::string& server)
{
    Settings().SetInt("CNST", 1);
    play.Launch();
    if (!server.empty())
        Config().servers = {{"default", server}};
    play.Click("Multiplayer");
    play.Picture("connecting");
    WaitForLobby(play);
    play.RunFor(kEuropeDelay);
}

LobbyPlay::LobbyPlay()
{
    HostOnAPortOfOurOwn();
}

LobbyPlay::~LobbyPlay()
{
    RoomService::Reset();
}

} // namespace vex
