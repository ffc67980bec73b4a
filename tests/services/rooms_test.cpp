// The room service over real UDP on loopback: a server thread and several clients in one process.
#include "services/rooms/room_limits.h"
#include "support/room_clients.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace vex {
namespace {

using namespace room_events;
using namespace std::chrono_literals;

// Full with two players. Its mp 1 and gm 2 are what the filters below match or miss.
const RoomOptions kTwoPlayerRoom{
    .maxPlayers = 2, .lobbyProperties = {"mp", "gm"}, .customProperties = {{"mp", 1}, {"gm", 2}}};
// Roomy enough for a whole test's clients. Its mp of 0 is the value that a refused write must
// leave in place.
const RoomOptions kOpenRoom{.maxPlayers = 8, .customProperties = {{"mp", 0}}};

// Only describes a new object; nobody hears of it until it is passed to SendCreate. Each call
// takes a fresh id from the client, so two calls describe two objects. A room object carries 0
// where a player's object carries its player's number.
NetObjectState Object(RoomClient& client, std::string name, bool isRoomObject = false)
{
    return {client.NewObjectId(),
            std::move(name),
            isRoomObject ? 0 : client.LocalPlayer().actorNumber,
            isRoomObject,
            client.LocalPlayer().actorNumber,
            {1, 2, 3},
            Quat{}};
}

// Adds to the common fixture the opening that most of these tests share, a room with its players
// already inside.
class RoomsPlay : public RoomsTest {
public:
    /// `host` makes a room that the others join, in order.
    void Gather(RoomClient& host, std::initializer_list<RoomClient*> others, const RoomOptions& options = kOpenRoom)
    {
        // The empty name leaves the naming to the service, so the others can only join once the
        // host has its JoinedRoom and knows what the room is called.
        host.CreateRoom("", options);
        Await<JoinedRoom>(host);
        for (RoomClient* other : others) {
            other->JoinRoom(host.CurrentRoom().name);
            Await<JoinedRoom>(*other);
        }
        // A join is answered to the one who joins, while news of it may reach the others later.
        // The pause lets that news arrive, and the clearing then covers every client of the test,
        // so that a later Await cannot be met by an event from the gathering.
        Settle(50ms);
        for (auto& seat : clients)
            seat->seen.clear();
    }
};

TEST_F(RoomsPlay, PlayersMeetByRandomJoinAndByNameAndAreToldApartWhenRefused)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");
    RoomClient& asia = Connected("D", "asia");

    ASSERT_TRUE(a.CreateRoom("", kTwoPlayerRoom));
    EXPECT_TRUE(Await<JoinedRoom>(a).created);

    // A filter that does not match finds nothing, nor does another region; the right one finds A's room.
    b.JoinRandomRoom({{"mp", 0}, {"gm", 2}}, 2);
    EXPECT_EQ(Await<JoinFailed>(b).failure, JoinFailure::NoMatch);
    // The properties match this time, but the room is for two players and three are asked for.
    b.JoinRandomRoom({{"mp", 1}, {"gm", 2}}, 3);
    EXPECT_EQ(Await<JoinFailed>(b).failure, JoinFailure::NoMatch);
    // This is a looser request than B's, with one property and no particular size, and it would
    // fit A's room; only the region stands in the way.
    asia.JoinRandomRoom({{"mp", 1}}, 0);
    EXPECT_TRUE(Await<JoinFailed>(asia).wasRandom);
    b.JoinRandomRoom({{"mp", 1}, {"gm", 2}}, 2);
    EXPECT_FALSE(Await<JoinedRoom>(b).created);
    EXPECT_EQ(Await<PlayerEntered>(a).player.nickName, "B");
    // Stops the test here if the list is short, since the next lines index into it.
    ASSERT_EQ(b.Players().size(), 2U);
    EXPECT_EQ(b.Players()[0].nickName, "A");
    EXPECT_TRUE(b.Players()[1].isLocal);
    EXPECT_EQ(b.MasterActor(), a.LocalPlayer().actorNumber);
    EXPECT_EQ(b.CurrentRoom().customProperties.at("mp"), 1);

    // The comma operator sends the request first and then waits, so the answer can start out as a
    // const value.
    const JoinFailed full = (c.JoinRoom(a.CurrentRoom().name), Await<JoinFailed>(c));
    EXPECT_EQ(full.failure, JoinFailure::Full);
    EXPECT_FALSE(full.wasRandom);
    const JoinFailed missing = (c.JoinRoom("000000"), Await<JoinFailed>(c));
    EXPECT_EQ(missing.failure, JoinFailure::Missing);
    c.CreateRoom(a.CurrentRoom().name, kTwoPlayerRoom);
    const JoinFailed taken = Await<JoinFailed>(c);
    EXPECT_EQ(taken.failure, JoinFailure::NameTaken);
    EXPECT_TRUE(taken.wasCreating);
    // A refused join or creation leaves the client on the master, which is what let C try three
    // times on one connection.
    EXPECT_EQ(c.GetState(), RoomClient::State::OnMaster);
}

TEST_F(RoomsPlay, TwoPlayersLookingAtOnceMeetInTheRoomThatTheFirstOfThemMakes)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");
    const NetProperties filter{{"mp", 1}, {"gm", 2}};
    // Both ask before either hears back: a join that fails and a creation after it would make two rooms.
    ASSERT_TRUE(a.JoinRandomRoom(filter, 2, kTwoPlayerRoom));
    // Nothing is awaited between the two requests. The third argument holds the options for the
    // room to make if none matches.
    ASSERT_TRUE(b.JoinRandomRoom(filter, 2, kTwoPlayerRoom));
    const JoinedRoom first = Await<JoinedRoom>(a);
    const JoinedRoom second = Await<JoinedRoom>(b);
    EXPECT_EQ(first.room.name, second.room.name);
    // Exactly one of the two may have made the room: if both had, there would be two rooms, and if
    // neither had, there would be none to meet in.
    EXPECT_NE(first.created, second.created);
    EXPECT_EQ(first.room.customProperties, kTwoPlayerRoom.customProperties);
    EXPECT_EQ(a.Players().size(), 2U);

    // The room made in its place is refused as a creation would be.
    RoomOptions none = kTwoPlayerRoom;
    // A and B fill the only matching room, so C's request goes on to making one, and a room for 0
    // players is refused. That wasCreating is set tells this apart from a search that found
    // nothing.
    none.maxPlayers = 0;
    c.JoinRandomRoom(filter, 2, none);
    const JoinFailed refused = Await<JoinFailed>(c);
    EXPECT_EQ(refused.failure, JoinFailure::BadRequest);
    EXPECT_TRUE(refused.wasCreating);
    EXPECT_EQ(c.GetState(), RoomClient::State::OnMaster);
}

TEST_F(RoomsPlay, HiddenAndClosedRoomsAreSkippedByRandomJoinButHiddenOnesJoinByName)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");
    RoomClient& d = Connected("D");
    RoomOptions hidden = kOpenRoom;
    hidden.isVisible = false;
    a.CreateRoom("123456", hidden);
    Await<JoinedRoom>(a);
    // No properties and a size of 0 accept any room, so being hidden is the only thing that can
    // keep this one from being found.
    b.JoinRandomRoom({}, 0);
    EXPECT_EQ(Await<JoinFailed>(b).failure, JoinFailure::NoMatch);
    b.JoinRoom("123456");
    Await<JoinedRoom>(b);

    // Only the master makes a hidden room public; then a random join finds it.
    b.MakeRoomPublic();
    // B's request is ignored without an answer to wait for, so the test gives it time and then
    // lets C's failed search show that the room is still hidden.
    Settle(100ms);
    c.JoinRandomRoom({}, 0);
    EXPECT_EQ(Await<JoinFailed>(c).failure, JoinFailure::NoMatch);
    a.MakeRoomPublic();
    // The master's own copy changes at once; the pause after it is for the server, which answers
    // C's search.
    EXPECT_TRUE(a.CurrentRoom().isVisible);
    Settle(100ms);
    c.JoinRandomRoom({}, 0);
    EXPECT_EQ(Await<JoinedRoom>(c).room.name, "123456");

    // Any member may close a room.
    b.CloseRoom();
    Settle(100ms);
    // Three of eight places are taken and the name is right, so only the closing can refuse D.
    d.JoinRoom("123456");
    EXPECT_EQ(Await<JoinFailed>(d).failure, JoinFailure::Closed);
}

TEST_F(RoomsPlay, PropertiesEchoToTheirWriterWithOnlyTheChangedKeysAndTravelIntoTheRoom)
{
    RoomClient& a = Connected("A");
    // Created without connecting, so that the properties and nickname are set beforehand and have
    // to travel with B into the room.
    RoomClient& b = NewClient("B");
    b.SetLocalPlayerProperties({{"Kills", 3}});
    b.SetNickname("Bee");
    b.Connect(address, "eu");
    Await<ConnectedToMaster>(b);
    Gather(a, {&b});
    // FindPlayer gives null for an unknown number, and the next lines read through the pointer.
    ASSERT_NE(a.FindPlayer(b.LocalPlayer().actorNumber), nullptr);
    EXPECT_EQ(a.FindPlayer(b.LocalPlayer().actorNumber)->nickName, "Bee");
    EXPECT_EQ(a.FindPlayer(b.LocalPlayer().actorNumber)->customProperties.at("Kills"), 3);

    // A key with no value is removed, so {Kills 3} becomes {KS 2}. The echo lists both keys, Kills
    // without a value, so that a listener can tell a removed key from one that was not touched.
    b.SetLocalPlayerProperties({{"Kills", std::nullopt}, {"KS", 2}});
    const auto echoed = Await<PlayerPropertiesChanged>(b);
    EXPECT_EQ(echoed.changes.size(), 2U);
    EXPECT_FALSE(echoed.changes.at("Kills").has_value());
    // A's copy is only up to date once the event has reached A, so it is awaited before the copy
    // is read.
    Await<PlayerPropertiesChanged>(a);
    EXPECT_EQ(a.FindPlayer(b.LocalPlayer().actorNumber)->customProperties, (NetProperties{{"KS", 2}}));

    a.SetRoomProperties({{"RoomStartTime", 42}});
    // The writer is told as well, so it can act on the event as everyone else does.
    EXPECT_EQ(Await<RoomPropertiesChanged>(a).changes.at("RoomStartTime"), 42);
    Await<RoomPropertiesChanged>(b);
    EXPECT_EQ(b.CurrentRoom().customProperties.at("RoomStartTime"), 42);
}

TEST_F(RoomsPlay, ALateJoinerIsToldThePastInOrderWithoutWhatWentAway)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    a.CreateRoom("", kOpenRoom);
    Await<JoinedRoom>(a);

    const NetObjectState avatar = Object(a, "MP_Player_Controller");
    a.SendCreate(avatar);
    a.SendCall(avatar.id, "ShowMyCostume", std::vector<NetValue>{1, 2, 3, 4, 5, 6, 7, 8}, RpcTarget::OthersBuffered);
    a.SendCall(avatar.id, "Jump", {}, RpcTarget::Others); // Not buffered: gone.
    const NetObjectState rocket = Object(a, "Rocket");
    a.SendCreate(rocket);
    a.SendCall(rocket.id, "Fly", {}, RpcTarget::AllBuffered);
    a.SendDestroy(rocket.id); // Its creation and buffered call go with it.
    const NetObjectState car = Object(a, "Jeep", true);
    a.SendCreate(car);
    a.SendCall(car.id, "RPC_SetSpawnPoint", std::vector<NetValue>{4}, RpcTarget::OthersBuffered);
    // Sent on the first object after the second was made: it must come back after the Jeep's call,
    // which shows that the past keeps its overall order and is not grouped by object.
    a.SendCall(avatar.id, "StartMatch", {}, RpcTarget::AllBuffered);
    a.SendStream(car.id, "last pose");
    // Everything above must have reached the server before B joins, or B would get some of it live
    // and not as the past.
    Settle(100ms);

    b.JoinRoom(a.CurrentRoom().name);
    Await<JoinedRoom>(b);
    std::vector<std::string> past;
    // Read straight after JoinedRoom with no further wait, so the past has to come along with the
    // join. Events of other kinds are passed over.
    for (const RoomEvent& event : Seen(b)) {
        if (auto* made = std::get_if<ObjectCreated>(&event))
            past.push_back("create " + made->object.templateName);
        else if (auto* call = std::get_if<CallReceived>(&event))
            past.push_back("call " + call->call.method);
        else if (auto* stream = std::get_if<StreamReceived>(&event))
            past.push_back("stream " + stream->data);
    }
    // Six of the ten messages are left: the unbuffered Jump is gone, and so are the rocket's
    // creation, its call and its destruction.
    EXPECT_EQ(past, (std::vector<std::string>{"create MP_Player_Controller", "call ShowMyCostume", "create Jeep",
                                              "call RPC_SetSpawnPoint", "call StartMatch", "stream last pose"}));
    const auto firstCall = std::find_if(Seen(b).begin(), Seen(b).end(),
                                        [](const RoomEvent& e) { return std::holds_alternative<CallReceived>(e); });
    // Refers into B's list of seen events, so that list must not be cleared while costume is in
    // use.
    const NetCall& costume = std::get<CallReceived>(*firstCall).call;
    EXPECT_EQ(costume.sender.actorNumber, a.LocalPlayer().actorNumber);
    // The sender is kept as it was when the call was made, including that it came from the master.
    EXPECT_TRUE(costume.sender.wasMaster);
    EXPECT_EQ(std::get<int>(costume.args[7]), 8);
}

TEST_F(RoomsPlay, WhenTheMasterLeavesTheLongestPresentTakesOverAndTheRoomKeepsItsObjects)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");
    RoomClient& d = Connected("D");
    // D is connected but left out, to join at the end and see what the room still holds.
    Gather(a, {&b, &c});

    const NetObjectState avatar = Object(a, "MP_Player_Controller");
    a.SendCreate(avatar);
    const NetObjectState car = Object(a, "Jeep", true);
    a.SendCreate(car);
    a.SendCall(car.id, "RPC_SetSpawnPoint", std::vector<NetValue>{2}, RpcTarget::OthersBuffered);
    Settle(100ms);
    // C takes over the car that A made, so that it has a driver who can leave.
    c.SendOwner(car.id, c.LocalPlayer().actorNumber);
    EXPECT_EQ(Await<OwnerChanged>(b).owner, c.LocalPlayer().actorNumber);

    a.LeaveRoom();
    Await<LeftRoom>(a);
    // Leaving a room is not disconnecting: the client is back on the master and could join again.
    Await<ConnectedToMaster>(a);
    EXPECT_EQ(Await<PlayerLeft>(b).player.nickName, "A");
    // B joined before C, so B has been there longest now that A is gone.
    EXPECT_EQ(Await<MasterSwitched>(b).newMaster, b.LocalPlayer().actorNumber);
    EXPECT_TRUE(b.IsMasterClient());
    EXPECT_EQ(Await<MasterSwitched>(c).newMaster, b.LocalPlayer().actorNumber);

    // The car that C drives goes back to the room when C leaves too.
    c.Disconnect();
    Await<Disconnected>(c);
    Await<PlayerLeft>(b);
    // The master has not changed, so the departure of another player must not announce a new one.
    EXPECT_FALSE(Gets<MasterSwitched>(b, 50ms));

    d.JoinRoom(b.CurrentRoom().name);
    Await<JoinedRoom>(d);
    // The first object D hears of is the Jeep: A's avatar went with A, while the room object
    // outlived both its maker and its driver, and its owner is 0 again.
    const ObjectCreated kept = Await<ObjectCreated>(d);
    EXPECT_EQ(kept.object.templateName, "Jeep");
    EXPECT_EQ(kept.object.owner, 0);
    // A sent this call and has long gone, but it belongs to the car and is kept as long as the car
    // is.
    EXPECT_EQ(Await<CallReceived>(d).call.method, "RPC_SetSpawnPoint");
    EXPECT_EQ(d.MasterActor(), b.LocalPlayer().actorNumber);
}

TEST_F(RoomsPlay, TheServerStampsTheTrueSenderAndEnforcesWhoMayDoWhat)
{
    RoomClient& master = Connected("Master");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");
    Gather(master, {&b, &c});

    const NetObjectState avatar = Object(master, "MP_Player_Controller");
    master.SendCreate(avatar);
    const NetObjectState crate = Object(master, "Crate", true);
    master.SendCreate(crate);
    Settle(100ms);
    // Drops the news of the two creations, so that the checks for silence below look only at what
    // B's attempts cause.
    Seen(b).clear();
    Seen(c).clear();

    // Only the master writes room properties; a player writes only their own.
    b.SetRoomProperties({{"mp", 3}});
    // Refusals are watched from C, a bystander: an event there would mean that the server had
    // passed the attempt on.
    EXPECT_FALSE(Gets<RoomPropertiesChanged>(c));
    EXPECT_EQ(c.CurrentRoom().customProperties.at("mp"), 0);
    EXPECT_TRUE(ServerLogged("refused room properties"));

    // Only the master creates room objects, and nobody creates in another's id range.
    NetObjectState roomObject = Object(b, "Crate", true);
    // The id is B's own and in order, so only the rule about room objects can stop this creation.
    b.SendCreate(roomObject);
    EXPECT_FALSE(Gets<ObjectCreated>(c));

    // Only the controller streams or destroys; a room object's controller is the master until someone takes it.
    b.SendStream(avatar.id, "spoofed");
    // The crate belongs to the room, and until it is taken over its streams are the master's to
    // send.
    b.SendStream(crate.id, "spoofed");
    EXPECT_FALSE(Gets<StreamReceived>(c));
    b.SendDestroy(avatar.id);
    EXPECT_FALSE(Gets<ObjectDestroyed>(c));

    // Only room objects change owner.
    b.SendOwner(avatar.id, b.LocalPlayer().actorNumber);
    EXPECT_FALSE(Gets<OwnerChanged>(c));
    b.SendOwner(crate.id, b.LocalPlayer().actorNumber);
    EXPECT_EQ(Await<OwnerChanged>(c).owner, b.LocalPlayer().actorNumber);
    // The same call that was refused before is now passed on, because B owns the crate.
    b.SendStream(crate.id, "driven");
    EXPECT_EQ(Await<StreamReceived>(c).sender.actorNumber, b.LocalPlayer().actorNumber);
    // Now the master may still destroy the room's object.
    master.SendDestroy(crate.id);
    EXPECT_EQ(Await<ObjectDestroyed>(c).id, crate.id);

    // A call carries its true sender, and whether that sender was the master.
    b.SendCall(avatar.id, "StartMatch", {}, RpcTarget::Others);
    const NetCall call = Await<CallReceived>(c).call;
    EXPECT_EQ(call.sender.actorNumber, b.LocalPlayer().actorNumber);
    EXPECT_FALSE(call.sender.wasMaster);
    // Takes StartMatch out of the master's events; otherwise the next wait would return it in
    // place of Naani.
    Await<CallReceived>(master);

    // "Master" and "one player" may be oneself.
    master.SendCall(avatar.id, "Naani", {}, RpcTarget::MasterClient);
    EXPECT_EQ(Await<CallReceived>(master).call.method, "Naani");
    b.SendCall(avatar.id, "Naani", {}, RpcTarget::Player, b.LocalPlayer().actorNumber);
    EXPECT_EQ(Await<CallReceived>(b).call.sender.actorNumber, b.LocalPlayer().actorNumber);
    // C shares the room but was not the one addressed, so nothing may arrive.
    EXPECT_FALSE(Gets<CallReceived>(c, 50ms));
}

TEST_F(RoomsPlay, CallsIntoAnotherRoomGoNowhere)
{
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    RoomClient& c = Connected("C");
    Gather(a, {&b});
    const NetObjectState avatar = Object(a, "MP_Player_Controller");
    a.SendCreate(avatar);
    // C gets a room of its own, so it is an ordinary player in every way except that the avatar is
    // elsewhere.
    c.CreateRoom("", kOpenRoom);
    Await<JoinedRoom>(c);
    Settle(50ms);
    Seen(b).clear();

    // The id is real, but in another room. Even a call to All must stay within the caller's room.
    c.SendCall(avatar.id, "TakeDmgMP", std::vector<NetValue>{100, avatar.id, Vec3{}, 1, true}, RpcTarget::All);
    c.SendDestroy(avatar.id);
    EXPECT_FALSE(Gets<CallReceived>(b));
    EXPECT_FALSE(Gets<ObjectDestroyed>(b, 50ms));
    // Naming an object the room does not have is ignored and not counted as a breach, so C keeps
    // its connection.
    EXPECT_TRUE(c.IsConnected());
}

TEST_F(RoomsPlay, ABreakingPeerIsDroppedWithAReasonAndTheRoomCarriesOn)
{
    // One way of breaking the rules: what the client does, and a piece of the reason it must then
    // be given.
    struct Case {
        const char* name;
        std::function<void(RoomClient& breaker, int objectId)> breach;
        const char* reason;
    };
    const Case cases[] = {
        {"oversized",
         [](RoomClient& p, int) {
             NetPropertyChanges many;
             // Each key is a number padded with zeros to 200 characters, so the thirty keys differ
             // and come to 6000 bytes before any value is counted.
             for (int i = 0; i < 30; ++i)
                 many[fmt::format("{:0>200}", i)] = i;
             p.SetLocalPlayerProperties(many);
         },
         "too large"},
        {"not finite",
         [](RoomClient& p, int id) {
             p.SendCall(id, "ShootHitRPC", std::vector<NetValue>{Vec3{NAN, 0, 0}, Vec3{}, 1}, RpcTarget::Others);
         },
         "not finite"},
        {"flood",
         [](RoomClient& p, int id) {
             // The <= sends one message more than a second allows.
             for (int i = 0; i <= room_limits::kMaxMessagesPerSecond; ++i)
                 p.SendCall(id, "Jump", {}, RpcTarget::Others);
         },
         "too many messages"},
        {"spoofed id",
         [](RoomClient& p, int) {
             // The id is written by hand and not taken from NewObjectId, so it does not come from
             // the range given to this player.
             p.SendCreate({1, "MP_Player_Controller", 1, false, 1, {}, Quat{}});
         },
         "outside the player's own"},
        {"too many objects",
         [](RoomClient& p, int) {
             // Each object gets a proper id of its own, so only their number, one over the limit,
             // is at fault.
             for (std::size_t i = 0; i <= room_limits::kMaxObjectsPerPlayer; ++i)
                 p.SendCreate(Object(p, "Rocket"));
         },
         "too many objects"},
        {"guessing codes",
         [](RoomClient& p, int) {
             // Joins are made from the master, so the room is left first. Each attempt then waits
             // for the last refusal by running the client itself, as no Await is doing so here,
             // and the codes count up from 000000 until one more has failed than a minute allows.
             p.LeaveRoom();
             for (int i = 0; i <= room_limits::kMaxFailedJoinsPerMinute; ++i) {
                 while (p.GetState() != RoomClient::State::OnMaster)
                     p.Service();
                 p.JoinRoom(fmt::format("{:06}", i));
             }
         },
         "too many failed joins"},
    };
    RoomClient& a = Connected("A");
    RoomClient& b = Connected("B");
    Gather(a, {&b});
    const NetObjectState avatar = Object(a, "MP_Player_Controller");
    a.SendCreate(avatar);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case needs a new client, since the one before it has been thrown out.
        RoomClient& breaker = Connected(test.name);
        breaker.JoinRoom(a.CurrentRoom().name);
        Await<JoinedRoom>(breaker);
        test.breach(breaker, avatar.id);
        const Disconnected dropped = Await<Disconnected>(breaker);
        EXPECT_EQ(dropped.cause, DisconnectCause::Refused);
        EXPECT_NE(dropped.reason.find(test.reason), std::string::npos) << dropped.reason;

        // Nobody else notices more than a player leaving.
        a.SendCall(avatar.id, "Jump", {}, RpcTarget::Others);
        // The call goes out after the drop, so its arrival shows that the room still works for the
        // two who stayed.
        EXPECT_EQ(Await<CallReceived>(b).call.method, "Jump");
        EXPECT_TRUE(b.IsConnected());
    }
}

TEST_F(RoomsPlay, StringsOverTheServersLimitAreCutBetweenCharactersAndTheSenderStays)
{
    RoomClient& a = Connected(std::string(300, 'N'));
    RoomClient& b = Connected("B");
    Gather(a, {&b});
    // The nickname of 300 letters arrives cut to the limit, and the connection goes on.
    EXPECT_EQ(b.Players().front().nickName, std::string(room_limits::kMaxStringBytes, 'N'));
    const NetObjectState avatar = Object(a, "MP_Player_Controller");
    a.SendCreate(avatar);
    // 255 bytes of letters, then a two-byte letter that would end past the limit.
    const std::string line = std::string(255, 'x') + "\u00e9" + std::string(50, 'y');
    a.SendCall(avatar.id, "RecieveChatMessage", std::vector<NetValue>{line, std::string("hi")}, RpcTarget::Others);
    const NetCall call = Await<CallReceived>(b).call;
    // The accented letter takes bytes 256 and 257. Keeping half of it would leave broken UTF-8, so
    // the whole letter is dropped with all that follows, and 255 bytes remain.
    EXPECT_EQ(std::get<std::string>(call.args[0]), std::string(255, 'x'));
    // The next argument arrives whole, so shortening one string does not upset the reading of
    // those after it.
    EXPECT_EQ(std::get<std::string>(call.args[1]), "hi");
    EXPECT_TRUE(a.IsConnected());
}

TEST_F(RoomsPlay, AnotherReleaseIsRefusedInWords)
{
    RoomClient& old = NewClient("Old", "0.0.1");
    old.Connect(address, "eu");
    // A refused release ends in the same event and cause as a broken rule, so the wording of the
    // reason is what tells the player which it was.
    const Disconnected refused = Await<Disconnected>(old);
    EXPECT_EQ(refused.cause, DisconnectCause::Refused);
    EXPECT_NE(refused.reason.find("same release"), std::string::npos) << refused.reason;
}

TEST_F(RoomsPlay, GarbageAndTooManyConnectionsFromOneAddressLeaveTheServerServing)
{
    // Random datagrams straight at the port.
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // Port and address go into the structure in network byte order; without the conversion the
    // datagrams would miss the server on a little-endian machine.
    to.sin_port = htons(server->Port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A fixed seed sends the same junk on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 1399, so empty datagrams are possible too.
        std::string junk(random() % 1400, '\0');
        for (char& byte : junk)
            byte = static_cast<char>(random());
        ::sendto(socket, junk.data(), junk.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    ::close(socket);

    // A transport peer that says nothing readable: no hello, a truncated one, or garbage on the stream channel.
    for (const std::string_view junk : {std::string_view("\x0a\x10\x08", 3), std::string_view("hello"), {}}) {
        RawPeer peer(server->Port());
        ASSERT_TRUE(peer.Open());
        peer.Send(junk, !junk.empty());
        // The peer learns that it was closed only while it is serviced. The loop gives the server
        // at least three seconds and ends early once that has happened.
        for (int i = 0; i < 3000 && !peer.isClosed; ++i) {
            peer.Service();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(peer.isClosed);
    }

    std::vector<std::unique_ptr<RawPeer>> crowd;
    crowd.reserve(room_limits::kMaxConnectionsPerAddress + 2);
    // Two more than the limit, all from a loopback address of their own, so that they count
    // together.
    for (int i = 0; i < room_limits::kMaxConnectionsPerAddress + 2; ++i)
        crowd.push_back(std::make_unique<RawPeer>(server->Port(), "127.0.0.9"));
    int open = 0;
    for (auto& peer : crowd)
        open += peer->Open() ? 1 : 0;
    // The connections over the limit are accepted and then closed by the server, which a busy machine may take a
    // while to deliver.
    const auto stillOpen = [&] {
        return std::count_if(crowd.begin(), crowd.end(), [](const auto& p) { return p->isOpen; });
    };
    Settle(200ms);
    // Stops as soon as the number is down to the limit. Every peer is serviced in each round,
    // since a peer that is not would go on counting as open.
    for (int i = 0; i < 5000 && stillOpen() > room_limits::kMaxConnectionsPerAddress; ++i) {
        for (auto& peer : crowd)
            peer->Service();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_LE(stillOpen(), room_limits::kMaxConnectionsPerAddress);

    // The point of all the above: an ordinary client can still connect and make a room.
    RoomClient& fine = Connected("Fine");
    EXPECT_TRUE(fine.CreateRoom("", kOpenRoom));
    EXPECT_TRUE(Await<JoinedRoom>(fine).created);
    (void)open;
}

TEST_F(RoomsPlay, ADisconnectIsReportedLaterAndConnectingStraightAfterWorks)
{
    RoomClient& a = Connected("A");
    a.Disconnect();
    // Disconnect does not report from within the call. The client counts as disconnected at once,
    // but the event comes later.
    EXPECT_TRUE(Seen(a).empty());
    EXPECT_FALSE(a.IsConnected());
    a.Connect(address, "us");
    // The report of the first connection's end still arrives, and before the news of the second,
    // although Connect was called in between.
    EXPECT_EQ(Await<Disconnected>(a).cause, DisconnectCause::ClientRequest);
    Await<ConnectedToMaster>(a);
    EXPECT_EQ(a.Region(), "us");

    // A server that goes away is told apart from one that never answers.
    server->Stop();
    // The connection was up when the server stopped, so it is reported as gone; the next attempt
    // finds nothing there and is reported as unable to connect.
    EXPECT_EQ(Await<Disconnected>(a).cause, DisconnectCause::ServerGone);
    a.Connect(address, "eu");
    EXPECT_EQ(Await<Disconnected>(a).cause, DisconnectCause::CannotConnect);
}

TEST_F(RoomsPlay, TheClockIsTheServersAndThePlayerCountTheServices)
{
    RoomClient& a = Connected("A");
    Connected("B");
    Settle(1200ms);
    const std::uint32_t before = a.ServerTime();
    Settle(100ms);
    const std::uint32_t after = a.ServerTime();
    // Unsigned subtraction stays right even if the clock passes its top between the readings: from
    // 4294967290 to 100 gives 106.
    EXPECT_GE(after - before, 90U);
    EXPECT_LT(after - before, 1000U);
    // Neither client is in a room, so this counts the players connected to the service.
    EXPECT_EQ(a.PlayerCount(), 2);
    EXPECT_LT(a.Ping(), 100);
}

} // namespace
} // namespace vex
