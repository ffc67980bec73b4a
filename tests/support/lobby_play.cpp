#include "game/multiplayer/net/room_service.h"
#include "support/play_test.h"

#include <unistd.h>

namespace vex {

LobbyPlay::LobbyPlay()
{
    // Tests run side by side, each in a process of its own; these ports lie below those that the system hands out.
    constexpr int kFirstPort = 10000;
    constexpr int kPorts = 20000;
    RoomService::localPort = static_cast<std::uint16_t>(kFirstPort + getpid() % kPorts);
}

LobbyPlay::~LobbyPlay()
{
    RoomService::Reset();
}

} // namespace vex
