/*
 * Plays the multiplayer lobby as a player would, by clicks and keys, and checks what the screen,
 * the stored settings, the costume file and the room service then hold. Two of the tests start
 * this program again as a second process, which runs the PeerGame test in a given role. The two
 * games trade named words through Tell and Await, so a word awaited on one side has to be told on
 * the other, or the test stalls there. The remaining tests need one process; some bind a loopback
 * server of their own, and some plant settings before the game starts.
 */
#include "content/sounds/interface_sounds.h"
#include "content/sounds/voice_sounds.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/figure.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "services/ads/ad_network.h"
#include "services/config/configuration.h"
#include "services/config/version.h"
#include "services/rooms/room_server.h"
#include "support/peer_game.h"
#include "support/play_test.h"

#include <fstream>
#include <thread>

namespace vex {
namespace {

constexpr float kGlide = 1.5f; ///< The camera's time to reach a station.
// Half a second past the advert's own length, so a test that runs this long looks only after the
// advert has had its full time.
constexpr float kWholeAdvert = AdNetwork::kAdvertLength + 0.5f;

/// Where the prize chest shows on the screen. The avatar has a chest too.
Vec2 ChestOnScreen(const Playthrough& play)
{
    // The point holds only for the camera's present view, so ask for it again once the camera has
    // moved.
    return Camera::Main()->WorldToScreen(play.Find("Podium").FindChild("Chest")->Position() + kUp * 0.4f);
}

/// Each player's nickname in the room, in join order, with commas.
std::string NicknamesInRoom()
{
    std::vector<std::string> names;
    for (const NetPlayer& player : RoomService::Client().Players())
        names.push_back(player.nickName);
    // Players A and B give "A,B" with no space, the form that CheckTheMeeting compares with.
    return fmt::format("{}", fmt::join(names, ","));
}

/// Waits for the match scene and for the avatar of the other player in it.
void AwaitTheOtherAvatar(Playthrough& play)
{
    // The instance is tested before its list, as it may still be null while the scene loads. A
    // timeout throws instead of failing an expectation, because PictureTheOther takes the front of
    // that list and must not go on with an empty one.
    if (!RunUntilOnline(play, [] {
            return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance &&
                   MPGameManager::Instance->otherPlayers.size() == 1;
        }))
        throw std::runtime_error("The other player's avatar never came into the match.");
}

/// The other player's avatar, as this one would see it on turning round to it.
void PictureTheOther(Playthrough& play)
{
    // Call this only after AwaitTheOtherAvatar: the instance and the front of otherPlayers are
    // used unchecked.
    const MPGameManager& hub = *MPGameManager::Instance;
    const Vec3 eye = hub.playerAvatar->Owner().Position() + kUp * 1.6f;
    play.PictureFrom("the-other", eye, hub.otherPlayers.front()->Position() + kUp, true);
}

/// What a game in a room of two tells: whether it hosts the service, its nickname, the room and who is in it.
void TellTheRoom(Playthrough& play)
{
    // Call this once the match is found: the room's name and its players are read at once, without
    // waiting.
    PeerSide::Tell("hosting", RoomService::IsHosting() ? "yes" : "no");
    PeerSide::Tell("nickname", RoomService::Client().Nickname());
    PeerSide::Tell("room", NetManager::Instance->GetRoomName());
    PeerSide::Tell("players", NicknamesInRoom());
    AwaitTheOtherAvatar(play);
    EXPECT_TRUE(RunUntilOnline(play, [&] { return play.SeesText("Waiting for players"); }));
    play.Picture("met");
    PictureTheOther(play);
    // Told after the pictures, so that the host, which waits for this word, knows that this game
    // has seen the avatar.
    PeerSide::Tell("met");
}

/// The game that hosts checks what the other tells against what it sees itself.
void CheckTheMeeting(Playthrough& play, PeerGame& other)
{
    EXPECT_EQ(other.Await("hosting"), "no") << "the second game joins the copy that hosts the service";
    EXPECT_EQ(other.Await("room"), NetManager::Instance->GetRoomName());
    // The nickname is fetched first because the joining message and both lists of players are
    // checked against it.
    const std::string nickname = other.Await("nickname");
    EXPECT_TRUE(RunUntilOnline(play, [&] { return play.SeesText(nickname + " has joined the game."); }));
    // Join order puts the host first: with host A and joiner B, both games must read "A,B".
    EXPECT_EQ(other.Await("players"), fmt::format("{},{}", RoomService::Client().Nickname(), nickname));
    EXPECT_TRUE(RunUntilOnline(play, [] { return RoomService::Client().Players().size() == 2; }));
    EXPECT_EQ(NicknamesInRoom(), fmt::format("{},{}", RoomService::Client().Nickname(), nickname));
    other.Await("met");
    AwaitTheOtherAvatar(play);
    play.Picture("met");
    PictureTheOther(play);
    // The other game stays in the room until this word, so its avatar is still there for the
    // picture above. Waiting for its end before telling it would leave each game waiting for the
    // other.
    other.Tell("done");
    EXPECT_TRUE(other.AwaitEnd()) << "the other game's own checks failed";
}

/// The other copy of the game: this program again, on `LobbyPlay.PeerGame`, on the service that this one hosts.
PeerRole OtherGame(std::string name, std::map<std::string, std::string> details = {})
{
    // The address carries this process's localPort, and PeerGame sets its own localPort from the
    // role, so both games use the same port.
    return {.name = std::move(name),
            .server = fmt::format("127.0.0.1:{}", RoomService::localPort),
            .details = std::move(details)};
}

// Picks the same map and mode as the host does in TwoGamesMeetByRandomJoin, so that Play can bring
// it into the host's room.
void PlayTheRandomJoiner(Playthrough& play, const PeerRole&)
{
    EnterLobby(play);
    play.Click("Jack's Street");
    play.Click("Free for all");
    play.Click("Play");
    EXPECT_TRUE(RunUntilOnline(play, [&] { return play.SeesText("Match Found!"); }));
    TellTheRoom(play);
    PeerSide::Await(play, "done");
}

// Joins in two tries. After the wrong code it stops and waits, which gives the host time to check
// that its room still holds one player; only then does it type the right one.
void PlayTheCodeJoiner(Playthrough& play, const PeerRole& role)
{
    EnterLobby(play);
    play.Click("Private match");
    play.RunFor(0.5f);
    play.Click("Room code");
    // Six characters, as many as the host's test demands of a real code, so the length alone does
    // not set this one apart.
    play.Type("111111");
    play.Press(Key::Return);
    play.Click("Join code");
    EXPECT_TRUE(RunUntilOnline(play, [&] { return play.Sees("Error window"); }));
    play.Picture("wrong-code");
    // Read before the second try, which would put this game in a room and hide what the first one
    // did.
    PeerSide::Tell("after-wrong-code", RoomService::InRoom() ? "in a room" : "in no room");
    play.Click("Error window OK");
    PeerSide::Await(play, "try-the-code");

    play.Click("Room code");
    // One Backspace for each character of the wrong code; the count has to follow its length, or
    // the right code would be typed after leftovers.
    for (int i = 0; i < 6; ++i)
        play.Press(Key::Backspace);
    play.Type(role.Detail("code"));
    play.Press(Key::Return);
    play.Picture("private-match");
    play.Click("Join code");
    EXPECT_TRUE(RunUntilOnline(play, [&] { return play.SeesText("Match Found!"); }));
    TellTheRoom(play);
    PeerSide::Await(play, "done");
}

/// The parts that the other game can play, by the name of its role.
const std::map<std::string, void (*)(Playthrough&, const PeerRole&)> kPeerParts{
    {"random-joiner", PlayTheRandomJoiner},
    {"code-joiner", PlayTheCodeJoiner},
};

/// The other game of the tests below, in a process of its own. It runs only in the role they start it in: the test
/// program's main leaves it out of any other run.
TEST_F(LobbyPlay, PeerGame)
{
    // Without a role there is nothing to play, and the assertion ends the test before the empty
    // optional is used.
    const std::optional<PeerRole> role = PeerRole::Mine();
    ASSERT_TRUE(role) << "started without a role";
    // Set before the part begins, since its first step, EnterLobby, already connects.
    RoomService::localPort = role->Port();
    // A role name missing from kPeerParts makes at() throw, so it fails the test instead of
    // passing with nothing played.
    kPeerParts.at(role->name)(*this, *role);
}

TEST_F(LobbyPlay, TwoGamesMeetByRandomJoin)
{
    EnterLobby(*this);
    EXPECT_TRUE(RoomService::IsHosting()) << "with nothing set up, the first game hosts the service";
    Picture("home");
    Click("Name");
    // The word has another inside it for the filter to catch. The name is checked in capitals
    // below: let through whole, it would hold "SASSY" and so "ASS".
    Type(" sassy");
    Press(Key::Return);
    Click("Jack's Street");
    Click("Free for all");
    Click("Play");
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return SeesText("Match Found!"); }));
    Picture("match-found");
    const std::string name = RoomService::Client().Nickname();
    EXPECT_TRUE(name.starts_with("ZORP")) << name;
    EXPECT_EQ(name.find("ASS"), std::string::npos) << "the word filter lets " << name << " through";
    EXPECT_EQ(Settings().GetString("NAME"), name);

    // Started only now that this game is in its room, so the joiner has a room to find and the
    // host comes first in join order.
    PeerGame other(*this, "LobbyPlay.PeerGame", OtherGame("random-joiner"));
    CheckTheMeeting(*this, other);
}

TEST_F(LobbyPlay, TwoGamesMeetByCodeAndAWrongCodeMakesNoRoom)
{
    EnterLobby(*this);
    Click("Private match");
    RunFor(0.5f);
    Click("Create room");
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return SeesText("Match Found!"); }));
    // A private room's name is its code, which is handed to the other game as a detail of its
    // role.
    const std::string code = NetManager::Instance->GetRoomName();
    ASSERT_EQ(code.size(), 6) << code;
    Picture("private-room");

    PeerGame other(*this, "LobbyPlay.PeerGame", OtherGame("code-joiner", {{"code", code}}));
    EXPECT_EQ(other.Await("after-wrong-code"), "in no room") << "a failed join by code must create nothing";
    // The other game is held at "try-the-code" here, so a count of one cannot be upset by its
    // second try.
    EXPECT_EQ(RoomService::Client().Players().size(), 1);
    other.Tell("try-the-code");
    CheckTheMeeting(*this, other);
}

TEST_F(LobbyPlay, ARegionLastsUntilTheMenuLoadsAgain)
{
    EnterLobby(*this);
    EXPECT_EQ(TextOf("Region text"), "Europe");
    Click("Region");
    Picture("regions");
    Click("Asia");
    Picture("changing-region");
    // Both conditions are awaited together, so the check for a disconnect looks at the finished
    // switch and not at its middle.
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return TextOf("Region text") == "ASIA" && !Sees("Server loading"); }));
    EXPECT_FALSE(Sees("Disconnect window")) << "a region switch is no failure";
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return TextOf("Ping text").ends_with("ms - asia"); }));
    Picture("asia");

    // Back to the main menu and in again: the menu moves the client to Europe.
    Click("Main menu");
    WaitForScene(kMenuScene);
    Click("Multiplayer");
    WaitForLobby(*this);
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return TextOf("Region text") == "Europe"; }));
}

TEST_F(LobbyPlay, AClickOnTheMainMenuButtonUnderTheAdvertAfterAMatchStillLeaves)
{
    Settings().SetInt("CNST", 1);
    Launch();
    // As a match leaves it, on the way back to the multiplayer menu.
    ProgressManager::Instance->show_menu_ad = true;
    Click("Multiplayer");
    WaitForLobby(*this);
    ASSERT_TRUE(Sees("Advert"));
    Picture("advert-over-the-menu");
    // Clicks a place on the screen and not a named button, since the advert lies over the button.
    ClickAt(PointOn("Main menu"));
    WaitForScene(kMenuScene);
    EXPECT_FALSE(Sees("Advert"));
    // Leaving has to bring the time scale back to 1, or the menu would run on at the advert's
    // pace.
    EXPECT_EQ(TimeScale(), 1.0f);

    // A click on the poster itself is for the advert, and a video is not given up by a stray click.
    AdManager::Instance->network.Show(AdKind::RewardedVideo, "test");
    RunFrames(2);
    // Neither click may end the video or reach a menu button beneath it, so both the advert and
    // the active scene are checked afterwards.
    ClickAt(PointOn("Multiplayer"));
    ClickAt(PointOn("Advert", {0.02f, 0.02f}));
    RunFrames(2);
    EXPECT_TRUE(Sees("Advert"));
    EXPECT_EQ(scenes::ActiveIndex(), kMenuScene);
}

TEST_F(LobbyPlay, WhenTheServerGoesTheRetryButtonBringsItBack)
{
    const auto serve = [](std::string_view address) {
        // Bind gives null when it fails. The lambda returns a server that is already started, or
        // throws, as nothing after it could work without one.
        std::unique_ptr<RoomServer> server = RoomServer::Bind(address, [](std::string_view) {});
        if (!server)
            throw std::runtime_error("no room for a server on loopback");
        server->Start();
        return server;
    };
    // Port 0 lets the system pick a free port. Port() then tells which, and the address is kept so
    // that the second server can come up in the same place.
    std::unique_ptr<RoomServer> server = serve("127.0.0.1:0");
    const std::string address = fmt::format("127.0.0.1:{}", server->Port());
    Settings().SetInt("CNST", 1);
    Launch();
    Config().servers["default"] = address;
    Click("Multiplayer");
    WaitForLobby(*this);
    RunFor(kEuropeDelay);
    // Without a connection to begin with, the disconnect window below would prove nothing about
    // losing the server.
    ASSERT_TRUE(NetManager::Instance->IsConnected());

    server->Stop();
    // The object goes too, so that its port can be bound again below.
    server.reset();
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return Sees("Disconnect window"); }));
    Picture("disconnected");
    // Pressed while no server is there, so the game has to keep trying until the new one is up.
    Click("Retry");
    RunFor(1.0f);
    EXPECT_TRUE(TextOf("Connection words").starts_with("Connecting To Server.")) << TextOf("Connection words");
    Picture("retrying");

    // The network keeps its own time: give it real seconds to find the server again.
    server = serve(address);
    EXPECT_TRUE(RunUntil(
        [&] {
            // The sleep is part of the condition, so each check takes at least 5 ms of real time,
            // however fast the game's own frames run.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !Sees("Disconnect window");
        },
        60));
    EXPECT_TRUE(NetManager::Instance->IsConnected());
    // A match on the new server shows more than a closed window does: rooms work again as well.
    Click("Play");
    EXPECT_TRUE(RunUntilOnline(*this, [&] { return SeesText("Match Found!"); }));
    // The client leaves before the server stops, so it does not end by losing its connection.
    RoomService::Disconnect();
    server->Stop();
}

TEST_F(LobbyPlay, EveryStationLooksFinished)
{
    EnterLobby(*this);
    Click("Loadout");
    // The camera needs this time to arrive; the other stations are given the same before they are
    // used or pictured.
    RunFor(kGlide);
    Click("Shotgun");
    Picture("loadout");
    EXPECT_EQ(TextOf("Type value"), "ShotGun");
    EXPECT_EQ(TextOf("Damage value"), "112");
    EXPECT_EQ(TextOf("Choose weapon"), "Unlock");
    Click("Secondary slot");
    // The chosen slot grows to 1.2 and the other goes back to 1.
    EXPECT_EQ(Find("Secondary slot").LocalScale().x, 1.2f);
    EXPECT_EQ(Find("Primary slot").LocalScale().x, 1.0f);
    // The ring hangs under the entry of the equipped weapon, so its parent's name tells which one
    // that is.
    EXPECT_EQ(Find("Equipped ring").Parent()->name, "Popper");
    Click("Close loadout");

    Click("Wardrobe");
    RunFor(kGlide);
    Picture("wardrobe");
    // Shuffling draws locked accessories too, and those are refused.
    for (int draw = 0; draw < 10; ++draw) {
        // One draw might miss the locked items, hence ten. After each, the hat may only be 0 or
        // 42, the id that ACostumeAndALoadoutSurviveARelaunch gets from the Royal headphones.
        Click("Shuffle");
        const Costume& costume = ProgressManager::Instance->myCostume;
        EXPECT_TRUE(costume.hatId == 0 || costume.hatId == 42) << costume.hatId;
        EXPECT_EQ(costume.eyewearId, 0);
        EXPECT_EQ(costume.facialHair, 0);
    }
    Click("Close wardrobe");

    Click("Voice");
    RunFor(kGlide);
    Picture("voice");
    Click("Word 3");
    Picture("words");
    Click("Bonk");
    EXPECT_TRUE(Audio::IsPlaying(sounds::Spoken("Bonk")));
    EXPECT_EQ(TextOf("Word 3 text"), "Bonk");
    // The keys count from zero while the labels count from one, so Word 3 is stored as W2.
    EXPECT_EQ(Settings().GetInt("W2"), 19);
    // Lets the "Bonk" of the choice die away, so that the one heard below belongs to the whole
    // phrase.
    RunFor(1.0f);
    Click("Say it");
    EXPECT_TRUE(Audio::IsPlaying(sounds::Spoken("Hello")));
    // The words are spoken in turn, Hello, Get, Bonk, and each of the later two has up to two
    // seconds to begin.
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying(sounds::Spoken("Get")); }, 2));
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying(sounds::Spoken("Bonk")); }, 2));
    Click("Close voice");
    RunFor(kGlide);

    Click("Team deathmatch");
    EXPECT_EQ(Find("Mode frame").LocalPosition().y, 0.0f);
    Click("Sandbox");
    EXPECT_TRUE(Sees("Sandbox details"));
    EXPECT_FALSE(Sees("Map ring"));
    Picture("sandbox");
    Click("Noob Town");
    EXPECT_TRUE(Sees("Map ring")) << "another map after the sandbox brings the ring back";
    EXPECT_EQ(NetManager::Instance->selected_game_mode, kFreeForAll) << "the sandbox mode goes with its own map";

    // A drag across the avatar turns it round.
    const Object& avatar = *Find("Podium").FindChild("Avatar");
    const float yaw = avatar.EulerAngles().y;
    const Vec2 middle = Camera::Main()->WorldToScreen(avatar.Position() + kUp);
    Drag(middle, middle - Vec2{200, 0}, 0.5f);
    RunFor(0.5f);
    // DeltaAngle goes the short way round: from 350 to 10 degrees is 20, not 340. Either direction
    // of turning counts.
    EXPECT_GT(std::abs(DeltaAngle(yaw, avatar.EulerAngles().y)), 20.0f);

    ClickAt(ChestOnScreen(*this));
    RunFor(kGlide);
    Picture("chest");
    Click("Open chest");
    RunFor(kWholeAdvert);
    EXPECT_TRUE(RunUntil([&] { return Sees("Prize"); }));
    // Which prize comes out is left open; the test asks only that it has a name.
    EXPECT_NE(TextOf("Prize name"), "");
    EXPECT_TRUE(Audio::IsPlaying(sounds::Jingle()));
    Picture("prize");
    Click("Close chest");
    RunFor(kGlide);
    EXPECT_TRUE(Sees("Play"));
}

TEST_F(LobbyPlay, ACostumeAndALoadoutSurviveARelaunch)
{
    EnterLobby(*this);
    Click("Wardrobe");
    RunFor(kGlide);
    // Swatches are numbered from one and ids from zero: "Skin 4" gives skinId 3 and "Shirt 6"
    // gives shirtId 5, as checked below.
    for (const auto& [tab, swatch] :
         {std::pair{"Skin", "Skin 4"}, {"Shirt", "Shirt 6"}, {"Trousers", "Trousers 3"}, {"Shoes", "Shoes 2"}}) {
        Click(tab);
        Click(swatch);
    }
    Click("Hats");
    Click("Cap");
    EXPECT_EQ(ProgressManager::Instance->myCostume.hatId, 0) << "a locked hat is refused";
    EXPECT_TRUE(Audio::IsPlaying(sounds::Error()));
    // Scrolling acts where the mouse is, so the pointer has to be over the list first.
    MoveMouseTo(PointOn("Hats list"));
    Scroll(-30);
    Picture("scrolled");
    Click("Royal headphones");
    Picture("dressed");
    Click("Close wardrobe");
    // Measured after the wardrobe closes, which is when the costume is saved. A second save with
    // only another skin must have the same length: it replaces the file and does not add to it.
    const auto savedLength = std::filesystem::file_size(PersistentFolder() / "Animation.anm");
    Click("Wardrobe");
    RunFor(kGlide);
    Click("Skin");
    Click("Skin 2");
    Click("Close wardrobe");
    EXPECT_EQ(std::filesystem::file_size(PersistentFolder() / "Animation.anm"), savedLength);
    Click("Wardrobe");
    RunFor(kGlide);
    Click("Skin 4");
    Click("Close wardrobe");
    // A copy, not a reference: it is compared with the costume loaded after Relaunch, when the
    // manager it came from may be gone.
    const Costume dressed = ProgressManager::Instance->myCostume;
    EXPECT_EQ(dressed.hatId, 42);
    EXPECT_EQ(dressed.skinId, 3);
    EXPECT_EQ(dressed.shirtId, 5);

    Click("Loadout");
    RunFor(kGlide);
    Click("Woodpecker");
    EXPECT_EQ(TextOf("Choose weapon"), "Unlock");
    Click("Choose weapon");
    // Unlocking is paid for with a whole advert; only then does the button turn from "Unlock" to
    // "Selected".
    RunFor(kWholeAdvert);
    EXPECT_TRUE(RunUntil([&] { return TextOf("Choose weapon") == "Selected"; }));
    RunFor(1.0f);
    Picture("unlocked");
    EXPECT_EQ(ProgressManager::Instance->primaryWeapon, 4);
    Click("Close loadout");

    Relaunch();
    EnterLobby(*this);
    const Costume& kept = ProgressManager::Instance->myCostume;
    EXPECT_EQ(kept.hatId, dressed.hatId);
    EXPECT_EQ(kept.skinId, dressed.skinId);
    EXPECT_EQ(kept.pantId, dressed.pantId);
    EXPECT_EQ(kept.shoesId, dressed.shoesId);
    const Object& hatMount = *Find("Podium").FindChild("Avatar")->Get<Figure>()->hat;
    // Exactly one child: none would mean the hat was not put back, and two that it was put on
    // twice. The assertion also guards Child(0).
    ASSERT_EQ(hatMount.ChildCount(), 1);
    EXPECT_TRUE(hatMount.Child(0)->name.starts_with("Royal headphones")) << "the avatar wears the saved hat again";
    EXPECT_EQ(ProgressManager::Instance->primaryWeapon, 4);
    Click("Loadout");
    RunFor(kGlide);
    Picture("kept");
    const std::string timeLeft = Find("Woodpecker").FindBelow("Time left")->Get<Label>()->text;
    // The unlock lasts an hour and goes on running across the relaunch. Twenty seconds after it
    // began the label reads 00:59:40, so the check holds while less than a minute has passed.
    EXPECT_TRUE(timeLeft.starts_with("00:59:")) << timeLeft;
}

TEST_F(LobbyPlay, StoredValuesThatMakeNoSenseGiveWayToTheDefaults)
{
    // A rifle unlocked for an hour that ran out while the game was closed, in the primary slot.
    Settings().SetInt("g4", 1);
    // The flag g4 marks the unlock and g4t holds its expiry. All of these values are planted
    // before EnterLobby, so the game meets them as it starts.
    Settings().SetString("g4t", "2026-05-31 12:00:00");
    Settings().SetInt("PGUN", 4);
    Settings().SetInt("SGUN", 99); // No such weapon.
    Settings().SetInt("MELEE", 2); // A grenade in the melee slot.
    Settings().SetInt("g9", 1);    // An expiry that is no date.
    Settings().SetString("g9t", "next Tuesday");
    Settings().SetInt("W1", 500); // No such word.
    const std::filesystem::path costume = PersistentFolder() / "Animation.anm";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(costume, std::ios::binary) << "not a costume";

    EnterLobby(*this);
    EXPECT_EQ(Settings().GetInt("PGUN"), 1);
    EXPECT_EQ(Settings().GetInt("g4"), 0) << "the run-out unlock is forgotten";
    EXPECT_EQ(Settings().GetInt("g9"), 0);
    EXPECT_EQ(Settings().GetInt("SGUN"), 6);
    EXPECT_EQ(Settings().GetInt("MELEE"), 0);
    // This slot was not planted, and shows that weapon 2, refused in the melee slot, is the
    // default in its own.
    EXPECT_EQ(Settings().GetInt("MPNADE"), 2);
    EXPECT_EQ(ProgressManager::Instance->myCostume.hatId, 0);
    EXPECT_TRUE(std::filesystem::exists(PersistentFolder() / "Animation.anm.damaged")) << "set aside, not lost";

    // The chest pays out before the wardrobe has ever been opened.
    ClickAt(ChestOnScreen(*this));
    RunFor(kGlide);
    Click("Open chest");
    RunFor(kWholeAdvert);
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying(sounds::Jingle()); }));
    Click("Close chest");
    RunFor(kGlide);

    Click("Voice");
    RunFor(kGlide);
    EXPECT_EQ(TextOf("Word 1 text"), "Hello");
    // Word 2 is stored as W1, so "Get" is the default that took the place of 500. The other two
    // words were not planted.
    EXPECT_EQ(TextOf("Word 2 text"), "Get");
    EXPECT_EQ(TextOf("Word 3 text"), "Wrecked");
}

TEST_F(LobbyPlay, AnUnlockThatRunsOutInTheMenuPutsTheDefaultBack)
{
    EnterLobby(*this);
    Click("Loadout");
    RunFor(kGlide);
    Click("Six Pack");
    Click("Choose weapon");
    RunFor(1.0f);
    Press(Key::Escape); // An advert left early pays nothing.
    // Runs on for a whole advert's time, so that a reward paid in spite of the Escape would have
    // come by now.
    RunFor(kWholeAdvert);
    EXPECT_EQ(TextOf("Choose weapon"), "Unlock");
    EXPECT_EQ(Settings().GetInt("g7"), 0);

    Click("Choose weapon");
    RunFor(kWholeAdvert);
    EXPECT_TRUE(RunUntil([&] { return TextOf("Choose weapon") == "Selected"; }));
    EXPECT_EQ(ProgressManager::Instance->secondaryWeapon, 7);
    Object& badge = *Find("Six Pack").FindChild("Badge");
    EXPECT_EQ(badge.Child(0)->Get<Label>()->text.substr(0, 3), "00:");

    // The clock jumps past the end of this unlock, and the short run after it gives the menu time
    // to notice.
    PassWallTime(std::chrono::minutes(31));
    RunFor(1.5f);
    EXPECT_EQ(ProgressManager::Instance->secondaryWeapon, 6);
    EXPECT_EQ(TextOf("Name value"), "Popper") << "the details show the default again";
    // Looked up afresh, because the object behind the badge reference is gone by now and must not
    // be touched.
    EXPECT_EQ(Find("Six Pack").FindChild("Badge"), nullptr);
    Picture("ran-out");
}

TEST_F(LobbyPlay, WithNoServerTheMainMenuSaysSoAndTheNextTryWorks)
{
    // A port where nobody answers.
    std::string address;
    {
        // Bound only to learn a free port and never started. It is destroyed at the end of the
        // block, which leaves an address with no server behind it.
        const std::unique_ptr<RoomServer> gone = RoomServer::Bind("127.0.0.1:0", [](std::string_view) {});
        ASSERT_TRUE(gone);
        address = fmt::format("127.0.0.1:{}", gone->Port());
    }
    Settings().SetInt("CNST", 1);
    Launch();
    Config().servers["default"] = address;
    Click("Multiplayer");
    RunFor(1.0f);
    EXPECT_TRUE(TextOf("Connecting").starts_with("Connecting To Server.")) << TextOf("Connecting");
    // The network keeps its own time: give it real seconds to give up.
    EXPECT_TRUE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return TextOf("Connecting").starts_with("Could not Connect to server.");
        },
        120));
    Picture("no-server");
    // The message stays up for a while before its window closes by itself, leaving the player in
    // the main menu.
    RunFor(2.1f);
    EXPECT_FALSE(Sees("Connection window"));
    EXPECT_EQ(scenes::ActiveIndex(), kMenuScene);

    // With no address set, the game hosts the service itself again, so the next try can succeed.
    Config().servers.clear();
    Click("Multiplayer");
    WaitForLobby(*this);
}

TEST_F(LobbyPlay, TheSandboxIsPlayedFromTheMenuOnTheCity)
{
    EnterLobby(*this);
    Click("Sandbox");
    Click("Play");
    ASSERT_TRUE(RunUntilOnline(
        *this,
        [] {
            // The instance is tested before its avatar is read, as both may be null while the
            // scene loads. The sandbox's own manager has to be there too, which tells this match
            // from an ordinary one.
            return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance &&
                   MPGameManager::Instance->playerAvatar && !scenes::FindAll<SandBoxManager>().empty();
        },
        90));
    // No map was clicked: choosing the sandbox brings its own.
    EXPECT_EQ(NetManager::Instance->selectedMapId, static_cast<int>(MapName::ZorpCity));
    EXPECT_TRUE(RunUntilOnline(*this, [this] { return SeesText("Police $500"); }));
    RunFor(1.0f);
    Picture("sandbox from the menu");
}

} // namespace
} // namespace vex
