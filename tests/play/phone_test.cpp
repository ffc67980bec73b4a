/*
 * Works the in-game phone and what it sets off: ordering vehicles, buying with coins or by video,
 * cheat words, selfies, and alongside these the zombie round and the switch between characters.
 * The helpers at the top open the phone and its apps by the names of widgets, and the tests click,
 * wait and then read the HUD or the game's own state. Saved settings have to be in place before
 * the city starts. Several tests check what must not happen, and therefore wait past the moment
 * when it would have.
 */
#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/scene_index.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/character/player_controller.h"
#include "game/player/phone/izorp.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/ai_manager.h"
#include "support/play_test.h"

namespace vex {
namespace {

// Half a second more than the advert itself, so that its end has been handled when the wait is
// over.
constexpr float kWholeAdvert = AdNetwork::kAdvertLength + 0.5f;

// Tab closes an open phone as well, so call this only while it is closed. The wait lets the screen
// appear before anything on it is clicked.
void OpenPhone(Playthrough& game)
{
    game.Press(Key::Tab);
    game.RunFor(0.4f);
}

// The phone may be closed or on its home screen. With another app open, go back first, as the
// icons are on the home screen. The icon's name is the app's with " app" after it: "Cars app".
void OpenApp(Playthrough& game, const std::string& app)
{
    if (!game.Sees("Phone screen"))
        OpenPhone(game);
    game.Click(app + " app");
    game.RunFor(0.2f);
}

/// How many vehicles of that name, or of any, stand within reach of the player.
int VehiclesNearby(const Playthrough& game, std::string_view name = "")
{
    // Names are compared by their beginning, so the empty default matches every vehicle.
    return static_cast<int>(std::ranges::count_if(scenes::FindAll<VehicleParent>(), [&](const Ref<VehicleParent>& car) {
        return car->Owner().name.starts_with(name) && Distance(car->Position(), game.Player().Position()) < 20.0f;
    }));
}

void EnterCheat(Playthrough& game, const std::string& word)
{
    game.Click("Cheat word");
    // Empties the field of the previous word; 24 is more than the longest word typed in these
    // tests.
    for (int i = 0; i < 24; ++i)
        game.Press(Key::Backspace);
    game.Type(word);
    game.Press(Key::Return);
    game.RunFor(0.3f);
}

/// Scrolls the list until the row is in view, and clicks it.
void ClickRow(Playthrough& game, const std::string& row)
{
    // A row already in view is clicked without scrolling. The limit keeps a row that does not
    // exist from scrolling for ever, and the click then goes ahead regardless.
    for (int turn = 0; turn < 40 && !game.Sees(row); ++turn) {
        game.MoveMouseTo(game.PointOn("Car list"));
        game.Scroll(-1);
        game.RunFrames(2);
    }
    game.Click(row);
}

TEST_F(PhonePlay, EachAppOpensFromTheHomeScreen)
{
    StartInCity();
    // Announced before the phone is opened, so that the home screen already carries the badge.
    IZorp::instance->OnQuestAvailable(1);
    OpenPhone(*this);
    EXPECT_TRUE(Sees("Messages badge"));
    Picture("home");
    for (const char* app : {"Cars", "Coins", "Cheats", "Messages"}) {
        OpenApp(*this, app);
        EXPECT_TRUE(Sees(app));
        Picture(app);
        Click(std::string(app) + " back");
        RunFor(0.2f);
        EXPECT_FALSE(Sees(app));
    }
    OpenApp(*this, "Messages");
    EXPECT_TRUE(Sees("Vazuz's offer"));
    EXPECT_FALSE(Sees("Max's offer") || Sees("No messages"));
    // A finished quest takes its offer away but leaves the unread mark, which goes only with the
    // cancel below.
    IZorp::instance->OnQuestComplete(1);
    RunFrames(2);
    EXPECT_TRUE(Sees("No messages"));
    EXPECT_TRUE(Sees("Unread badge"));
    IZorp::instance->OnQuestCancel();
    RunFrames(2);
    EXPECT_FALSE(Sees("Unread badge"));
}

TEST_F(PhonePlay, AVehicleComesAtOnceForMoneyOrAfterAVideo)
{
    // The Mud Flea costs 400 and is sold only to someone with more than that, so 401 is the
    // smallest sum that buys it, and leaves 1.
    StartInCity({.money = 401});
    OpenApp(*this, "Cars");
    Picture("car-app");
    Click("Mud Flea order");
    RunFrames(2);
    EXPECT_EQ(TextOf("Money"), "1$");
    EXPECT_EQ(VehiclesNearby(*this, "Mud Flea"), 1);
    // And a second one for watching a video.
    EXPECT_TRUE(Sees("Advert"));
    RunFor(kWholeAdvert);
    RunFor(0.5f);
    EXPECT_EQ(VehiclesNearby(*this, "Mud Flea"), 2);

    // A skipped video delivers nothing, and the next order replaces it.
    ClickRow(*this, "Doorstop order");
    RunFor(0.5f);
    Press(Key::Escape);
    // Waits as long as the skipped video would have lasted, so that a delivery made by mistake
    // would have arrived by the final count.
    RunFor(kWholeAdvert);
    ClickRow(*this, "Up And Over order");
    RunFor(kWholeAdvert);
    RunFor(1.0f);
    Press(Key::Tab);
    RunFor(1.0f);
    Picture("delivered");
    // The order dropped with its video must not turn up along with the later one.
    EXPECT_EQ(VehiclesNearby(*this, "Up And Over"), 1);
    EXPECT_EQ(VehiclesNearby(*this, "Doorstop"), 0);
}

TEST_F(PhonePlay, TheCoinShopSellsOnlyWhatTheBalanceAffords)
{
    StartInCity({.money = 400});
    OpenApp(*this, "Cars");
    Click("Mud Flea order"); // 400 is not more than 400: only the video is offered.
    RunFor(0.5f);
    Press(Key::Escape);
    RunFor(kWholeAdvert);
    // The balance is untouched: the order led only to a video, and that was skipped.
    EXPECT_EQ(TextOf("Money"), "400$");
    Click("Cars back");
    OpenApp(*this, "Coins");
    Picture("coin-app");
    const std::string chair = "Overtime";
    Click(chair + " order");
    RunFrames(2);
    // The chair costs 399, which 400 does cover.
    EXPECT_EQ(TextOf("Money"), "1$");
    EXPECT_EQ(VehiclesNearby(*this, chair), 1);
    // With 1 left neither order can be paid for, so the balance must neither change nor go below
    // zero.
    for (const char* vehicle : {"Pole Position", chair.c_str()})
        Click(std::string(vehicle) + " order");
    RunFrames(2);
    EXPECT_EQ(TextOf("Money"), "1$");

    Click("Free coins");
    RunFor(kWholeAdvert);
    // The free coins add 200 to the 1 that was left.
    EXPECT_EQ(TextOf("Money"), "201$");
}

// One word typed into the cheat app, the remark the HUD should then show, and a check of the
// effect.
struct CheatCase {
    std::string word;
    std::string message;
    std::function<bool(Playthrough&)> took; ///< Whether the effect is seen.
};

TEST_F(PhonePlay, EachCheatWordTakesItsEffect)
{
    // Both settings are made non-zero beforehand, so that the word which clears them has something
    // to clear.
    Settings().SetInt(MyPlayerPrefs::Heros, 1);
    Settings().SetInt(MyPlayerPrefs::Story, 3);
    StartInCity();
    Player().health = PlayerController::kFullHealth;
    const auto hour = [] { return FxManager::Instance->MyTime; };
    // Speaks for the whole crowd when a word changes everyone's size.
    const auto firstPerson = [] { return AIManager::Instance->alivePeople.front()->LocalScale().y; };
    const std::string on = "Cheat Activated!";
    const std::string off = "Cheat DeActivated!";
    const std::string wrong = "错误!";
    // The order matters, because all words act on one running city and their effects carry over.
    // The player's scale goes from 0.45 to 3 and, with the word repeated, back to 1. "crowd"
    // halves its number and rounds down, so 7 gives 3 and 100 gives 50; 101 is refused and leaves
    // the 50 standing. Likewise the number too large to accept must not add a second Gumdrop to
    // the one already there.
    const std::vector<CheatCase> cases{
        {"cashcash30", off, [](auto& g) { return g.Player().health == 70; }},
        {"moonwalk", on, [](auto&) { return Gravity().y == -2.0f; }},
        {"MoonWalk", off, [](auto&) { return Gravity().y == kDefaultGravity.y; }},
        {"shrinkray", on, [](auto& g) { return g.Player().Owner().LocalScale().y == 0.45f; }},
        {"beanstalk", on, [](auto& g) { return g.Player().Owner().LocalScale().y == 3.0f; }},
        {"beanstalk", off, [](auto& g) { return g.Player().Owner().LocalScale().y == 1.0f; }},
        {"zoomies", on, [](auto& g) { return g.Player().controller->m_RunSpeed == 19.0f; }},
        {"hotpalm", on, [](auto& g) { return g.Hub().shooter->Guns[0]->gunDamage == 200; }},
        {"bigfolk", on, [&](auto&) { return firstPerson() == 3.0f; }},
        {"smallfry", on, [&](auto&) { return firstPerson() == 0.4f; }},
        {"smallfry", off, [&](auto&) { return firstPerson() == 1.0f; }},
        {"bigwheels", on, [](auto& g) { return VehiclesNearby(g, "Big Stomper") == 1; }},
        {"nitrous", on, [](auto& g) { return g.Hub().UnlimitedNos; }},
        {"sunnyside", on, [&](auto&) { return std::abs(hour() - 9.0f) < 0.1f; }},
        {"goldenhour", on, [&](auto&) { return std::abs(hour() - 15.84f) < 0.1f; }},
        {"owltime", on, [&](auto&) { return std::abs(hour() - 19.92f) < 0.1f; }},
        {"cleanslate", on,
         [](auto&) { return Settings().GetInt(MyPlayerPrefs::Heros) + Settings().GetInt(MyPlayerPrefs::Story) == 0; }},
        {"chibi", on, [](auto& g) { return g.Player().charCtrl->Height() == 1.0f; }},
        {"ironskin", on, [](auto& g) { return g.Player().hmmm && AIManager::Instance->hmm; }},
        {"crowd7", on, [](auto&) { return AIManager::Instance->maxManCount == 3; }},
        {"crowd 100", on, [](auto&) { return AIManager::Instance->maxManCount == 50; }},
        {"crowd101", wrong, [](auto&) { return AIManager::Instance->maxManCount == 50; }},
        {"gaarhi5", on, [](auto& g) { return VehiclesNearby(g, "Gumdrop") == 1; }},
        {"gaarhi99999999999999", wrong, [](auto& g) { return VehiclesNearby(g, "Gumdrop") == 1; }},
        {"beachball", "Beach ball Spawned", [](auto&) { return !!scenes::Find("Beach ball"); }},
        {"nonsense", wrong, [](auto&) { return true; }},
        {"kaboom", on, [](auto& g) { return g.Logged(" exploded"); }},
        {"mostwanted", on, [](auto& g) { return g.Hub().wantedLevel > 0; }},
    };

    OpenApp(*this, "Cheats");
    Picture("cheat-app");
    // Noted before any typing, as letters in the words are also keys of the game.
    const bool hadCursor = IsCursorVisible();
    for (const CheatCase& cheat : cases) {
        SCOPED_TRACE(cheat.word);
        EnterCheat(*this, cheat.word);
        EXPECT_EQ(TextOf("Remark"), cheat.message);
        EXPECT_TRUE(cheat.took(*this));
        // Cleared after each word, so that the next cannot pass on the remark of the one before.
        UIManager::Instance->actionText->text.clear();
    }
    // The letters typed were words, not keys: the map, the sleep offer and the cursor were left alone.
    EXPECT_FALSE(Sees("Map"));
    EXPECT_EQ(IsCursorVisible(), hadCursor);
    Picture("after-cheats");

    // A number word without a number does nothing at all.
    Click("Cheat word");
    for (int i = 0; i < 24; ++i)
        Press(Key::Backspace);
    Type("crowd");
    // Confirmed with the button this time, where the words above used Return.
    Click("Enter cheat");
    RunFor(0.3f);
    // The remark was cleared after the last word, so any of the three messages here would be a new
    // one.
    for (const std::string& message : {on, off, wrong})
        EXPECT_NE(TextOf("Remark"), message);
}

TEST_F(PhonePlay, InvincibilityLastsAMinuteFromTheFirstTimeItIsAskedFor)
{
    StartInCity();
    OpenApp(*this, "Cheats");
    EnterCheat(*this, "ironskin");
    RunFor(30.0f);
    EnterCheat(*this, "ironskin");
    EXPECT_TRUE(Player().hmmm);
    // A little over a minute has now passed since the first request, but only half of one since
    // the second. Had the second started the minute afresh, both flags would still be set.
    RunFor(30.0f);
    EXPECT_FALSE(Player().hmmm);
    EXPECT_FALSE(AIManager::Instance->hmm);
}

// Gravity belongs to the physics world and not to the city's objects, so it would stay low in the
// menu if nothing put it back.
TEST_F(PhonePlay, LowGravityEndsWithTheCity)
{
    StartInCity();
    OpenApp(*this, "Cheats");
    EnterCheat(*this, "moonwalk");
    ASSERT_EQ(Gravity().y, -2.0f);
    // Closes the phone first, so that Escape brings up the pause menu.
    Press(Key::Tab);
    Press(Key::Escape);
    Click("Main menu");
    WaitForScene(kMenuScene);
    EXPECT_EQ(Gravity(), kDefaultGravity);
}

TEST_F(PhonePlay, TheZombieLeverStartsAHundredSecondRound)
{
    StartInCity();
    Player().hmmm = true; // So that the round can be watched to its end.
    StandFacing("Zombie lever", 2.2f);
    ASSERT_TRUE(RunUntil([&] { return Sees("Interact"); }, 2.0f));
    Press(Key::F);
    RunFor(1.2f);
    EXPECT_TRUE(Sees("Zombie timer"));
    EXPECT_TRUE(Hub().zombieMode);
    // Kept from when the lever is down, to show at the end that it has gone up again.
    const Vec3 lowered = Find("Lever handle").LocalPosition();
    Press(Key::F); // A second pull while the round is on changes nothing.
    RunFor(19.0f);
    // The clock counts down once a second of game time, which slow motion stretches.
    const int left = std::stoi(TextOf("Zombie timer"));
    EXPECT_TRUE(left >= 81 && left < 90) << left;
    EXPECT_GT(Hub().aliveZombies, 3);
    EXPECT_LE(Hub().aliveZombies, 20);
    Picture("zombies");
    PictureFrom("zombie-yard", Player().Position() + Vec3{12, 14, 12}, Player().Position(), true);

    // The limit leaves some room beyond the hundred seconds, for the slow motion that stretches
    // them.
    ASSERT_TRUE(RunUntil([&] { return !Hub().zombieMode; }, 120.0f));
    RunFrames(2);
    EXPECT_FALSE(Sees("Zombie timer"));
    EXPECT_LT(lowered.y, Find("Lever handle").LocalPosition().y);
    // The hidden clock is back at its starting value, ready for another round.
    EXPECT_EQ(UIManager::Instance->zombieTimerTxt->text, "100");
}

TEST_F(PhonePlay, ASelfieIsSavedPreviewedAndShared)
{
    StartInCity();
    OpenApp(*this, "Camera");
    EXPECT_TRUE(Sees("Shutter"));
    EXPECT_FALSE(Sees("Phone screen"));
    const Camera& camera = *Player().selfieCam;
    // Turned by 180 degrees, the camera looks back at the player.
    EXPECT_NEAR(camera.Owner().LocalEulerAngles().y, 180.0f, 0.01f);
    Picture("selfie-camera");

    // Three seconds are enough to reach the end of the zoom either way, 25 degrees close up and 70
    // wide.
    HoldFor(Key::C, 3.0f);
    EXPECT_NEAR(camera.fieldOfView, 25.0f, 0.1f);
    HoldFor(Key::Z, 3.0f);
    EXPECT_NEAR(camera.fieldOfView, 70.0f, 0.1f);
    Press(Key::B);
    RunFor(0.3f);
    EXPECT_TRUE(Sees("Sharpen background"));
    Press(Key::R);
    RunFor(0.3f);
    // Turning the camera round also drops the zoom, which stood at 70, back to 60.
    EXPECT_EQ(camera.fieldOfView, 60.0f);
    Picture("facing-away");
    Press(Key::R);
    RunFor(0.3f);

    Press(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return Sees("Photo"); }, 2.0f));
    // The game stands still behind the preview and must run again once it is closed.
    EXPECT_EQ(TimeScale(), 0.0f);
    Picture("photo-preview");
    // The file is read back and decoded, since a file that merely exists could be empty. If it is
    // missing, the empty text fails to decode and the assertion catches it.
    const std::optional<Bitmap> photo = DecodeBitmap(ReadFile(PersistentFolder() / "ZorpSelfie.jpg").value_or(""));
    ASSERT_TRUE(photo);
    EXPECT_GT(photo->width, 100);

    Click("Send photo");
    RunFrames(2);
    EXPECT_TRUE(SeesText("Saved to your pictures"));
    Click("Share screen");
    RunFrames(3);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(PicturesFolder()))
        kept.push_back(entry.path().extension().string());
    // A directory is listed in no particular order, so the endings are sorted before they are
    // compared. The whole list has to match: one file of each kind and nothing else.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{".jpg", ".png"}));
    Click("Close photo");
    RunFrames(2);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(Sees("Shutter"));
    Press(Key::Tab);
    RunFor(0.3f);
    EXPECT_FALSE(Sees("Shutter"));
    EXPECT_TRUE(Sees("Status"));
}

TEST_F(PhonePlay, EscapeClosesThePhotoPreviewAndGoesBackToTheCamera)
{
    StartInCity();
    OpenApp(*this, "Camera");
    Press(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return Sees("Photo"); }, 2.0f));
    Press(Key::Escape);
    RunFor(0.5f);
    Picture("after-escape");
    EXPECT_FALSE(Sees("Photo"));
    // The one Escape may close the preview only, without also opening the pause menu behind it.
    EXPECT_FALSE(Sees("Pause"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(Sees("Shutter"));
}

TEST_F(PhonePlay, APhotoThatCannotBeSavedIsReportedAndNotPreviewed)
{
    StartInCity();
    std::filesystem::create_directories(PersistentFolder() / "ZorpSelfie.jpg"); // In the way of the file.
    OpenApp(*this, "Camera");
    Press(Key::Space);
    // Longer than the half second a preview takes to appear, so its absence means that none is
    // coming.
    RunFor(1.0f);
    EXPECT_TRUE(SeesText("The photo could not be saved!"));
    EXPECT_FALSE(Sees("Photo"));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PhonePlay, APhotoTakenOnTheWayToTheMenuDoesNotHoldUpTheLoad)
{
    StartInCity();
    OpenApp(*this, "Camera");
    // The preview is due half a second after the shutter, by which time the menu is loading.
    Press(Key::Space);
    Press(Key::Escape);
    Click("Main menu");
    WaitForScene(kMenuScene);
    // A preview opened after all would have stopped the clock in the menu.
    EXPECT_EQ(TimeScale(), 1.0f);
    // The photo itself is not lost by leaving early; only its preview is dropped.
    EXPECT_TRUE(ReadFile(PersistentFolder() / "ZorpSelfie.jpg"));
}

TEST_F(PhonePlay, SwitchingFliesToTheOtherCharacterAndBack)
{
    Settings().SetInt(MyPlayerPrefs::Heros, 1);
    StartInCity();
    const Vec3 jackWasAt = Player().Position();
    // Asks for Jack, who is already being played, before the real switch.
    Press(Key::Digit1);
    RunFor(0.3f);
    // An odd value, to be recognised on coming back: health belongs to each character separately,
    // so Varora starts with 100 and Jack returns with 37.
    Player().health = 37;
    Press(Key::Digit2);
    RunFor(1.5f);
    // Sampled in mid-flight: the other character's health is already in place before the camera
    // has arrived.
    EXPECT_TRUE(Hub().IsSwitching);
    EXPECT_EQ(Player().health, 100);
    Picture("switch-climb");
    RunFor(3.0f);
    Picture("switch-across");
    ASSERT_TRUE(RunUntil([&] { return !Hub().IsSwitching; }, 15.0f));
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Status line"), "Varora");
    EXPECT_GT(Distance(Player().Position(), jackWasAt), 50.0f);
    Picture("as-varora");

    // Varora's own number pressed while playing her must not get in the way of the switch back.
    Press(Key::Digit2);
    RunFor(0.3f);
    Press(Key::Digit1);
    ASSERT_TRUE(RunUntil([&] { return Hub().IsSwitching; }, 2.0f));
    EXPECT_EQ(Player().health, 37);
    ASSERT_TRUE(RunUntil([&] { return !Hub().IsSwitching; }, 15.0f));
    EXPECT_EQ(TextOf("Status line"), "Jack");
    // Jack waits where he was left, while Varora was more than 50 units away.
    EXPECT_LT(Distance(Player().Position(), jackWasAt), 1.0f);
}

} // namespace
} // namespace vex
