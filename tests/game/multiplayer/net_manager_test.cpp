/*
 * Drives the connection manager and the multiplayer menu from connecting to a region, through
 * nicknames, matchmaking and private codes, to the property reset that follows arrival. The tests
 * act through `net`, `menu` or `RoomService` and then poll with Until, since the answers come in
 * over later frames. A second client, `other`, plays the opposite player where a room needs one.
 * The region list is left out of the fixture and added where a test wants it, because a connected
 * client is moved to Europe about a second after the list is added.
 */
#include "content/hud/kit.h"
#include "content/scenes/boot/match_maps.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/core/state/my_player_prefs.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/menu/region_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net_fixture.h"

namespace vex {
namespace {

using namespace room_events;
using namespace ui;

/// The connection manager, and a bare multiplayer menu with its region list, as content would make them.
class NetManagerTest : public NetTest {
public:
    NetManagerTest()
    {
        // The map table has to be there before a search, since a room's size is taken from the
        // entry of the selected map.
        net = NewObject("Boot").Add<NetManager>();
        net->mapInfos = MatchMaps();
        Canvas& canvas = AddScreen(NewObject("Menu"));
        menu = canvas.Owner().Add<MPMenuUI>();
        menu->namefield = Field(canvas, "Name", Centered({0, 200}, {300, 50}), "Name");
        menu->privateRoomName = Field(canvas, "Code", Centered({0, 100}, {300, 50}), "Code");
        menu->joinProg = Shape(canvas, "Progress", Centered({0, 0}, {300, 50}), kBlue).Owner();
        menu->joinProgText = Text(*menu->joinProg, "Progress text", Fill(), "", 20);
        menu->errorWindow = Shape(canvas, "Error", Centered({0, -100}, {300, 50}), kRed).Owner();
        menu->disconnectWIndow = Shape(canvas, "Lost", Centered({0, -200}, {300, 50}), kRed).Owner();
        // The three windows start hidden, so a window found open later was opened by the menu
        // itself.
        menu->joinProg->SetActive(false);
        menu->errorWindow->SetActive(false);
        menu->disconnectWIndow->SetActive(false);
        // Lets the new components start before a test body acts on them.
        RunFrames();
    }

    /// A region list of the five entries, started.
    RegionManager& AddRegions()
    {
        // The order of children matters: Label() reads child 0 of the drop-down and EntryColor()
        // looks in child 1, so the label has to be added before the list.
        Object& dropDown = menu->Owner().AddChild("Regions");
        Text(dropDown, "Label", Fill(), "", 20);
        Object& list = dropDown.AddChild("List");
        // Entries stand 40 apart and are 36 high, so the last one sits at 160. Their texts are
        // empty here, so a name read later was written by the region list.
        for (int i = 0; i < 5; ++i)
            Text(Shape(list, fmt::format("Entry {}", i), Centered({0, i * 40.0f}, {200, 36}), kWhite), "Text", Fill(),
                 "", 20);
        // The fields are filled in before a frame runs, so that the component finds its names and
        // its list when it starts.
        RegionManager& regions = menu->Owner().Add<RegionManager>();
        regions.regions = {"USA", "Europe", "Asia", "Russia", "India"};
        regions.dropDown = dropDown;
        return regions;
    }

    // The type is written as vex::Label because this method's own name hides it inside the class.
    std::string Label(RegionManager& regions) { return regions.dropDown->Child(0)->Get<vex::Label>()->text; }
    Color EntryColor(RegionManager& regions, int i)
    {
        return regions.dropDown->Child(1)->Child(i)->Get<Image>()->color;
    }

    // Checks the region along with the connection, because after a switch has been asked for the
    // link to the old region may still be up.
    bool ConnectedTo(std::string_view region)
    {
        return Until([&] { return net->IsConnected() && net->GetRegion() == region; });
    }

    Ref<NetManager> net;
    Ref<MPMenuUI> menu;
};

TEST_F(NetManagerTest, ThePingLampAndTheRegionLabel)
{
    // Both sides of each limit: up to 120 is green, 121 to 300 is yellow, and 301 is the first
    // red.
    EXPECT_EQ(NetManager::PingColor(120), (Color{0, 1, 0, 1}));
    EXPECT_EQ(NetManager::PingColor(121), (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    EXPECT_EQ(NetManager::PingColor(300), (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    EXPECT_EQ(NetManager::PingColor(301), (Color{1, 0, 0, 1}));

    // The read-out shows on arrival, with its lamp the first child of its parent, and goes with the link.
    Image& readOut = Shape(menu->Owner(), "Ping", Centered({0, 300}, {200, 40}), kInk);
    Image& lamp = Shape(readOut, "Lamp", Centered({-90, 0}, {20, 20}), kWhite);
    net->SetPingText(Text(readOut, "Ping text", Fill(), "", 20));
    // Hidden by hand, so that arrival has to be what shows it.
    readOut.Owner().SetActive(false);
    RoomService::Connect();
    ASSERT_TRUE(ConnectedTo("eu"));
    EXPECT_TRUE(readOut.Owner().IsActiveSelf());
    // Gives the text time to be written. The check covers just its ending, as the measured ping
    // differs from run to run; the green lamp does ask for a ping of at most 120.
    RunFor(1.6f);
    EXPECT_TRUE(net->ping->text.ends_with("ms - eu")) << net->ping->text;
    EXPECT_EQ(lamp.color, (Color{0, 1, 0, 1}));
    net->DisconnectFromServer();
    EXPECT_TRUE(Until([&] { return !readOut.Owner().IsActiveSelf(); }));

    RegionManager& regions = AddRegions();
    RunFrames();
    EXPECT_EQ(regions.dropDown->Child(1)->Child(2)->Child(0)->Get<vex::Label>()->text, "Asia");
    // What SetLabel should give for a region code. "asia" gives an upper-case label although the
    // entry itself reads "Asia". The unknown "xx" gives an empty label and marks entry 0; as it
    // follows the round for Asia, this also shows that the mark does not stay on entry 2.
    struct Case {
        const char* region;
        const char* label;
        int selected;
    };
    for (const Case& test : {Case{"us-west", "USA", 0}, Case{"asia", "ASIA", 2}, Case{"xx", "", 0}}) {
        SCOPED_TRACE(test.region);
        RoomService::Connect(test.region);
        ASSERT_TRUE(ConnectedTo(test.region));
        // Called after the wait, because the result depends on the region the client is in at that
        // moment.
        regions.SetLabel();
        EXPECT_EQ(Label(regions), test.label);
        // Goes through the five entries, so a mark left over from the round before would fail as
        // well as a missing one.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(EntryColor(regions, i) == RegionManager::kSelectedColor, i == test.selected);
    }
}

TEST_F(NetManagerTest, TheMenuMovesToEuropeASecondAfterItStartsAndAnyIndexAboveFourIsEurope)
{
    // Starts in Russia, since a client already in Europe would not show the move.
    RoomService::Connect("ru");
    ASSERT_TRUE(ConnectedTo("ru"));
    RegionManager& regions = AddRegions();
    RunFor(0.9f);
    EXPECT_EQ(net->GetRegion(), "ru");
    EXPECT_TRUE(ConnectedTo("eu"));
    // A switch that succeeds lowers the flag again and leaves the lost-connection window shut,
    // unlike the failing switch in the next test.
    EXPECT_FALSE(net->changingServer);
    EXPECT_FALSE(menu->disconnectWIndow->IsActiveSelf());

    regions.ConnectToRegion(2);
    ASSERT_TRUE(ConnectedTo("asia"));
    regions.ConnectToRegion(2); // Already there: nothing.
    EXPECT_FALSE(net->changingServer);
    // The list ends at index 4, so 7 falls through to Europe. The flag goes up within the call,
    // before a frame has run.
    regions.ConnectToRegion(7);
    EXPECT_TRUE(net->changingServer);
    EXPECT_TRUE(ConnectedTo("eu"));
}

TEST_F(NetManagerTest, ARegionSwitchThatFailsIsReportedLikeAnyDisconnection)
{
    Config().servers["in"] = "127.0.0.1:9"; // Nobody serves India.
    RoomService::Connect("eu");
    ASSERT_TRUE(ConnectedTo("eu"));
    // The manager takes a region code, where the region list takes an index.
    net->ConnectToRegion("in");
    // The window is still shut after a few frames, while the attempt is under way; it opens once
    // the attempt has failed.
    Settle(5);
    EXPECT_FALSE(menu->disconnectWIndow->IsActiveSelf());
    EXPECT_TRUE(Until([&] { return menu->disconnectWIndow->IsActiveSelf(); }));
    // A failed switch has to lower the flag as well, just as arrival does.
    EXPECT_FALSE(net->changingServer);

    // The retry connects again, with the stored settings.
    menu->TryReconnecting();
    EXPECT_TRUE(ConnectedTo("eu"));
    EXPECT_TRUE(Until([&] { return !menu->disconnectWIndow->IsActiveSelf(); }));
}

TEST_F(NetManagerTest, TheNicknameIsAZorpUntilChosenAndIsStoredFiltered)
{
    RoomService::Connect();
    ASSERT_TRUE(ConnectedTo("eu"));
    // The made-up name is shown in the field and used as the nickname, but the stored setting
    // stays empty until the player confirms a name with SetNetName.
    EXPECT_TRUE(menu->namefield->Text().starts_with("Zorp"));
    EXPECT_EQ(RoomService::Client().Nickname(), menu->namefield->Text());
    EXPECT_EQ(Settings().GetString(MyPlayerPrefs::myName), "");

    // Blanks count as no name and give "Lazy Zorp", which keeps its lower-case letters, while
    // "bob" becomes "BOB". The nickname and the stored setting have to agree.
    for (const auto& [typed, kept] : {std::pair{"   ", "Lazy Zorp"}, std::pair{"bob", "BOB"}}) {
        menu->namefield->SetText(typed);
        menu->SetNetName();
        EXPECT_EQ(RoomService::Client().Nickname(), kept);
        EXPECT_EQ(Settings().GetString(MyPlayerPrefs::myName), kept);
    }
    // The filter works on part of a name: the offending letters go and the upper-cased ending
    // stays. What takes their place is left open here.
    menu->namefield->SetText("shitty");
    menu->SetNetName();
    EXPECT_EQ(RoomService::Client().Nickname().find("SHIT"), std::string::npos);
    EXPECT_TRUE(RoomService::Client().Nickname().ends_with("TY"));
}

TEST_F(NetManagerTest, TwoPlayersWhoPressPlayWithTheSameMapAndModeMeetAndPrivateRoomsStayHidden)
{
    RoomService::Connect();
    ASSERT_TRUE(ConnectedTo("eu"));
    // The chosen map and mode become the room's "mp" and "gm" properties, which the other player's
    // search has to match.
    net->selectedMapId = 1;
    net->selected_game_mode = kTeamDeathMatch;
    menu->JoinRoomRandom();
    EXPECT_EQ(menu->joinProgText->text, "Finding Match...");
    ASSERT_TRUE(Until([&] { return RoomService::InRoom(); }));
    const RoomInfo& room = RoomService::Client().CurrentRoom();
    EXPECT_EQ(room.customProperties, (NetProperties{{"mp", 1}, {"gm", kTeamDeathMatch}}));
    EXPECT_EQ(room.maxPlayers, net->mapInfos[1].maxPlayers);

    other.Connect(address, "eu");
    ASSERT_TRUE(Until([&] { return other.IsConnected(); }));
    // Asks for the same properties and size as the menu did, so it lands in the first player's
    // room.
    other.JoinRandomRoom({{"mp", 1}, {"gm", kTeamDeathMatch}}, net->mapInfos[1].maxPlayers);
    EXPECT_TRUE(OtherAwaits<JoinedRoom>().room.name == room.name);
    EXPECT_TRUE(Until([&] { return RoomService::Client().Players().size() == 2; }));
    other.LeaveRoom();
    OtherAwaits<LeftRoom>();
    RoomService::Client().LeaveRoom();
    // Both players have left by now, and the client has to be back on the master before the menu
    // can search again.
    ASSERT_TRUE(Until([&] { return RoomService::Client().GetState() == RoomClient::State::OnMaster; }));

    // With this flag up the same button makes a hidden room, whose name is a code of six digits to
    // pass on to a friend.
    menu->SetPrivateRoomFlag(true);
    menu->JoinRoomRandom();
    ASSERT_TRUE(Until([&] { return RoomService::InRoom(); }));
    const std::string code = net->GetRoomName();
    EXPECT_EQ(code.size(), 6U);
    EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }));
    EXPECT_FALSE(RoomService::Client().CurrentRoom().isVisible);
    // An empty filter sets no condition on map or mode, so finding no match shows that the hidden
    // room is kept out of random searches.
    other.JoinRandomRoom({}, 0);
    EXPECT_EQ(OtherAwaits<JoinFailed>().failure, JoinFailure::NoMatch);
}

TEST_F(NetManagerTest, AWrongCodeShowsTheErrorWindowAndCreatesNothingAndCodesAreUpperCased)
{
    RoomService::Connect();
    ASSERT_TRUE(ConnectedTo("eu"));
    menu->JoinPrivateRoom(); // An empty field does nothing.
    EXPECT_FALSE(menu->joinProg->IsActiveSelf());
    EXPECT_FALSE(net->Join_Private_Room);

    menu->privateRoomName->SetText("abc123");
    menu->JoinPrivateRoom();
    // The text and the flag are set within the call; the refusal arrives frames later and takes
    // both the progress display and the flag down.
    EXPECT_EQ(menu->joinProgText->text, "Joining Private Room...");
    EXPECT_TRUE(net->Join_Private_Room);
    EXPECT_TRUE(Until([&] { return menu->errorWindow->IsActiveSelf(); }));
    EXPECT_FALSE(menu->joinProg->IsActiveSelf());
    EXPECT_FALSE(net->Join_Private_Room);
    EXPECT_TRUE(Logged("Could not join private room"));
    // A room created by mistake would need a few more frames to appear, so the check waits for
    // them.
    Settle();
    EXPECT_FALSE(RoomService::InRoom());

    // The code that was asked for was upper-cased.
    other.Connect(address, "eu");
    ASSERT_TRUE(Until([&] { return other.IsConnected(); }));
    // The field still holds "abc123", so the next attempt finds this room if the code is sent as
    // "ABC123". The room is hidden, which does not stop a player who knows its name.
    other.CreateRoom("ABC123", {.maxPlayers = 2, .isVisible = false, .customProperties = {{"mp", 0}, {"gm", 1}}});
    OtherAwaits<JoinedRoom>();
    menu->JoinPrivateRoom();
    EXPECT_TRUE(Until([&] { return RoomService::InRoom(); }));
    EXPECT_TRUE(Until([&] { return menu->joinProgText->text == "Match Found!"; }));
}

TEST_F(NetManagerTest, ARefusedCreationAndARoomOfAnUnknownMapBothEndInTheErrorWindow)
{
    RoomService::Connect();
    other.Connect(address, "eu");
    ASSERT_TRUE(Until([&] { return net->IsConnected() && other.IsConnected(); }));
    // This room serves both halves of the test: its name is taken, which refuses our own creation,
    // and its map index 9 is unknown to this game.
    other.CreateRoom("654321", {.maxPlayers = 4, .customProperties = {{"mp", 9}, {"gm", 1}}});
    OtherAwaits<JoinedRoom>();

    // Shown by hand, because the creation goes straight to the client and passes the menu by; the
    // failure still has to take it down.
    menu->ShowProgress("Creating Private Room...");
    RoomService::Client().CreateRoom("654321", {.maxPlayers = 4});
    EXPECT_TRUE(Until([&] { return menu->errorWindow->IsActiveSelf(); }));
    EXPECT_FALSE(menu->joinProg->IsActiveSelf());

    // Closed again, so that the window seen next belongs to the second failure.
    menu->errorWindow->SetActive(false);
    menu->privateRoomName->SetText("654321");
    menu->JoinPrivateRoom();
    EXPECT_TRUE(Until([&] { return menu->errorWindow->IsActiveSelf(); }));
    // The room exists and has space, so the join goes through; the client then has to leave it and
    // end up on the master again.
    EXPECT_TRUE(Until([&] { return RoomService::Client().GetState() == RoomClient::State::OnMaster; }));
    EXPECT_TRUE(Logged("map or mode that this game does not have"));
}

TEST_F(NetManagerTest, TheDelayedPropertyResetLeavesAPlayerInARoomAloneAndClearsTheSandboxKeys)
{
    // Set before connecting, as if left over from earlier play. "WL" and "MN" are missing from the
    // result below, so the reset removes them, while the three match scores go to zero.
    RoomService::Client().SetLocalPlayerProperties({{"WL", 3}, {"MN", 500}, {"Kills", 9}});
    RoomService::Connect();
    ASSERT_TRUE(ConnectedTo("eu"));
    RunFor(2.1f);
    EXPECT_EQ(RoomService::LocalPlayer().customProperties, (NetProperties{{"Deaths", 0}, {"KS", 0}, {"Kills", 0}}));

    // Straight into a room after arriving: the reset that was due does not clear the match's scores.
    RoomService::Client().LeaveRoom();
    // A fresh connection makes a fresh arrival, and with it another reset that falls due a little
    // later.
    RoomService::Disconnect();
    RoomService::Connect();
    ASSERT_TRUE(ConnectedTo("eu"));
    RoomService::Client().CreateRoom("", {.maxPlayers = 2, .customProperties = {{"mp", 0}, {"gm", 1}}});
    ASSERT_TRUE(Until([&] { return RoomService::InRoom(); }));
    // Scored in the room before the reset is due; the 2.5 seconds that follow run past the 2.1
    // that were enough for it above.
    RoomService::Client().SetLocalPlayerProperties({{"Kills", 4}});
    RunFor(2.5f);
    Settle();
    EXPECT_EQ(RoomService::Client().FindPlayer(RoomService::LocalPlayer().actorNumber)->customProperties.at("Kills"),
              4);
}

} // namespace
} // namespace vex
