// The room service over real UDP on loopback: a server thread and several clients in one process.
#include "services/config/version.h"
#include "services/rooms/room_client.h"
#include "services/rooms/room_limits.h"
#include "services/rooms/room_server.h"
#include "support/room_clients.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

using namespace room_events;

TEST_F(RoomsTest, TwoPlayersMeetByRandomJoinAndByName)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");

    RoomOptions options{.maxPlayers = 2, .lobbyProperties = {"mp", "gm"}, .customProperties = {{"mp", 1}, {"gm", 2}}};
    ASSERT_TRUE(a.CreateRoom("", options));
    const auto created = Await<JoinedRoom>(a);
    EXPECT_TRUE(created.created);

    // A filter that does not match finds nothing; the right one finds A's room.
    b.JoinRandomRoom({{"mp", 0}, {"gm", 2}}, 2);
    EXPECT_EQ(Await<JoinFailed>(b).failure, JoinFailure::NoMatch);
    b.JoinRandomRoom({{"mp", 1}, {"gm", 2}}, 2);
    EXPECT_FALSE(Await<JoinedRoom>(b).created);
    EXPECT_EQ(Await<PlayerEntered>(a).player.nickName, "B");
    ASSERT_EQ(b.Players().size(), 2U);
    EXPECT_EQ(b.Players()[0].nickName, "A");
    EXPECT_TRUE(b.Players()[1].isLocal);
    EXPECT_EQ(b.MasterActor(), a.LocalPlayer().actorNumber);

    // Full now.
    c.JoinRoom(a.CurrentRoom().name);
    EXPECT_EQ(Await<JoinFailed>(c).failure, JoinFailure::Full);
}

} // namespace
} // namespace vex
