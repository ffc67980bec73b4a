/*
 * Works the on-screen interface through keys, clicks, drags and direct calls, and compares what is
 * displayed with the state of the game. It covers the tutorial, status displays, both maps,
 * pausing, game over, dialogue, the character picker and the vehicle controls. Several tests stop
 * game time, yet RunFor goes on producing frames, so menus can still be used and measured. Opening
 * and closing screens must leave time scale and pointer capture as they were, which is checked
 * after the tutorial, the map and the pause screen.
 */
#include "content/scenes/city/places.h"
#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/play_test.h"

namespace vex {
namespace {

// Looks the instance up on each call instead of keeping it, because a restart of the city destroys
// the old one.
UIManager& Hud()
{
    return *UIManager::Instance;
}

TEST_F(CityPlay, TheFirstVisitTeachesTheKeysWithThePointerFree)
{
    StartInCity({.isFirstVisit = true});
    EXPECT_FALSE(IsPointerCaptured());
    // Going back from the first page must stay there rather than wrap round to the last.
    Press(Key::Left);
    EXPECT_TRUE(SeesText("Getting about"));
    Picture("tutorial");
    for (int i = 0; i < 5; ++i)
        Click("Next page");
    EXPECT_TRUE(SeesText("Flying"));

    // One press may only close the tutorial. It must not be taken a second time as a request to
    // pause.
    Press(Key::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(Sees("Tutorial"));
    EXPECT_FALSE(Sees("Pause"));
    EXPECT_TRUE(IsPointerCaptured());

    Relaunch();
    // The options are the same as on the first start, so only a memory that survives the relaunch
    // can keep the tutorial away.
    StartInCity({.isFirstVisit = true});
    EXPECT_FALSE(Sees("Tutorial"));
}

TEST_F(CityPlay, TheHudFollowsThePlayersFortunes)
{
    StartInCity({.money = 900});
    // The time of day is a fraction of a day. A tenth of an hour is six minutes, so 7.1 hours
    // reads 07:06.
    FxManager::Instance->SetTimeOfDay(7.1f / FxManager::kHoursInDay);
    RunFrames(3);
    EXPECT_EQ(TextOf("Clock"), "07:06");
    EXPECT_EQ(TextOf("Status line"), "Jack");
    EXPECT_FALSE(Sees("Frame rate"));
    EXPECT_FALSE(Sees("Fire pad"));
    FxManager::Instance->SetTimeOfDay(0.45f);
    RunFor(0.5f);
    Picture("hud");

    Bank::Instance->CollectMoney(25);
    EXPECT_EQ(TextOf("Money change"), "+ 25");
    Bank::Instance->DeductMoney(50);
    EXPECT_EQ(TextOf("Money change"), "-50");
    // 900 + 25 - 50, while the line for changes shows just the latest one.
    EXPECT_EQ(TextOf("Money"), "875$");
    Player().TakeDamage(30);
    Hud().UpdateWantedText(3, 0.6f);
    Hud().UpdateMissionDescription("Bring the rubber duck to the harbour before it gets cold");
    Hud().UpdateMissionCounter("2/5");
    Hud().ShowMissionStatus(true);
    Hud().ShowActionMessage(true);
    // Contains the word "Complete" without meaning success, so the mission panel has to stay. The
    // message "Mission Complete!" further down does close it.
    Hud().ShowNotice("Complete the quest first!");
    RunFor(0.4f);
    // 30 damage from a health of 100 leaves 0.7 of the bar.
    EXPECT_FLOAT_EQ(Hud().healthBarImg->fill, 0.7f);
    // Level 3 lights the stars at indices 0 to 2, so index 3 is the first that stays dark.
    EXPECT_EQ(Hud().stars[2]->sprite, Hud().starSprites[1]);
    EXPECT_EQ(Hud().stars[3]->sprite, Hud().starSprites[0]);
    EXPECT_TRUE(Sees("Mission")) << "a refusal is no completed mission";
    Picture("hud-busy");

    Hud().ShowMessage("Mission Complete!");
    RunFor(1.0f);
    EXPECT_FALSE(Sees("Mission"));
    EXPECT_TRUE(Sees("Thumb") && Sees("Notification"));
    EXPECT_EQ(Hud().moneyAddedText->text, "");
    Picture("mission-complete");
    Hud().ShowNotification(false);
    RunFor(0.3f);
    EXPECT_FALSE(Sees("Notification"));
}

TEST_F(CityPlay, BothMapsCentreOnThePlayerAndAClickMarksThePlaceUnderIt)
{
    StartInCity();
    const Vec3 here{120, 0.8f, -100};
    Teleport(here, 90.0f);
    RunFor(1.0f);
    const Vec2 middle = PointOn("Minimap");
    const auto onMiniMap = [](Vec3 p) {
        return Hud().miniMap->LocalToScreen(Vec2{p.x, p.z} * UIManager::kMiniMapScale);
    };
    EXPECT_LT(Distance(onMiniMap(here), middle), 1.0f);
    // The player faces east, so a point 20 units to the east lies straight ahead and must appear
    // above the middle, with no sideways shift.
    EXPECT_LT(Distance(onMiniMap(here + kRight * 20.0f), middle + Vec2{0, 25.7f}), 1.0f) << "ahead is up";

    Press(Key::M);
    EXPECT_EQ(TimeScale(), 0.0f);
    const auto player = [] { return Hud().mapPlayerPos->Get<Widget>()->ScreenPosition(); };
    const Vec2 centre{640, 360};
    EXPECT_LT(Distance(player(), centre), 5.0f);
    // The map must follow the pointer by the same number of pixels, and letting go must not count
    // as a click.
    Drag(centre, centre + Vec2{-100, 50});
    EXPECT_LT(Distance(player(), centre + Vec2{-100, 50}), 5.0f);
    EXPECT_FALSE(Hub().ShowMarker) << "a drag places no marker";

    // Puts the player back in the middle after the drag, which the check after zooming out relies
    // on.
    Press(Key::Space);
    ClickAt(player() + Vec2{50, 20} * UIManager::kMapScale * 8.0f);
    // Sideways on the map is world x and upwards is world z, so the click lands 50 east and 20
    // north of the player, at ground height.
    EXPECT_LT(Distance(Hub().worldMarker->Position(), Flat(here) + Vec3{50, 0, 20}), 0.5f);
    Picture("map");
    for (int i = 0; i < 9; ++i)
        Scroll(-1.0f);
    EXPECT_EQ(Hud().mapZSlider->Value(), Hud().mapZSlider->Min());
    EXPECT_LT(Distance(player(), centre), 5.0f) << "zooming keeps the middle";
    Picture("map-far");
    Press(Key::R);
    EXPECT_FALSE(Hub().ShowMarker);

    Press(Key::Escape);
    RunFor(0.3f);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Sees("Map") || Sees("Pause"));
    EXPECT_TRUE(IsPointerCaptured());
}

TEST_F(CityPlay, TheMapsBadgesAndCaptionsNeverRunIntoEachOtherAtAnyZoom)
{
    StartInCity();
    Teleport(SpotOf(Place::Garage).position, 0.0f); // The garage, the car studio and the dealer are neighbours.
    RunFor(0.5f);
    // Collects the screen rectangles of badges that are active and in view. A pin may have no
    // badge, so the Ref is tested first.
    const auto badges = [](const Object& layer) {
        std::vector<Rect> shown;
        for (const Object* pin : layer.Children()) {
            const Ref<Object> badge = pin->FindChild("Badge");
            if (badge && badge->IsActive() && IsOnScreen(*badge->Get<Widget>()))
                shown.push_back(badge->Get<Widget>()->ScreenRect());
        }
        return shown;
    };
    const auto expectApart = [](const std::vector<Rect>& shown, std::string_view what, int step) {
        // Starting j at i + 1 compares each pair once and no rectangle with itself: four badges
        // make six comparisons.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].Overlaps(shown[j])) << "two " << what << " overlap at zoom step " << step;
    };
    const std::vector<Rect> onMinimap = badges(Hud().miniMap->Owner());
    // Without a minimum the overlap check would pass on an empty map.
    EXPECT_GE(onMinimap.size(), 3u);
    expectApart(onMinimap, "minimap badges", 0);

    Press(Key::M);
    for (int i = 0; i < 10; ++i)
        Scroll(-1.0f);
    const auto captions = [] {
        std::vector<Rect> shown;
        for (const Object* pin : Hud().mapImage->Owner().FindChild("World")->Children()) {
            const Ref<Object> name = pin->FindChild("Name");
            if (!name || !name->IsActive() || name->Get<Label>()->text.empty())
                continue;
            const Rect box = name->Get<Widget>()->ScreenRect();
            // The label's box can be wider than its words, so two boxes might overlap while the
            // captions do not. The measured text width, converted to screen pixels and centred on
            // the box, is compared instead.
            const float width = name->Get<Label>()->TextSize().x * Canvas::ScreenScale();
            if (IsOnScreen(*name->Get<Widget>()))
                shown.push_back(Rect::Around(box.Center(), {width, box.Size().y}));
        }
        return shown;
    };
    int most = 0;
    // Goes from the farthest zoom to the nearest and looks before each scroll, so step 0 is the
    // view fully zoomed out.
    for (int step = 0; step < 10; ++step) {
        const std::vector<Rect> shown = captions();
        most = std::max(most, static_cast<int>(shown.size()));
        expectApart(shown, "captions", step);
        expectApart(badges(*Hud().mapImage->Owner().FindChild("World")), "badges", step);
        if (step == 4)
            Picture("map-middle");
        Scroll(1.0f);
    }
    Picture("map-nearest");
    // The largest number of captions seen at one step. Hiding them all would avoid overlaps too,
    // and this rules that out.
    EXPECT_GT(most, 3) << "captions are shown where there is room";
}

TEST_F(CityPlay, SlowMotionOutlastsPausesAndNoKeyRestartsTimeBehindOne)
{
    StartInCity();
    Press(Key::X);
    // Slow motion alters more than the time scale, so the physics step and the look sensitivity
    // are compared along with it.
    const auto pace = [this] { return std::tuple{TimeScale(), PhysicsStep(), Player().look->sensitivity}; };
    const auto slowed = pace();
    EXPECT_FLOAT_EQ(TimeScale(), 0.2f);

    Press(Key::Escape);
    // Each of these keys does something during play, and none of them may set time going behind
    // the pause screen.
    for (const Key key : {Key::M, Key::M, Key::X, Key::Tab})
        Press(key);
    RunFor(0.6f);
    EXPECT_EQ(TimeScale(), 0.0f);
    // The frame rate has to be measured in real time, since game time stands still here.
    EXPECT_NEAR(Hud().currentFPS, 60.0f, 1.0f);
    Picture("pause");
    Click("Resume");
    EXPECT_EQ(pace(), slowed);

    RunFor(0.3f);
    EXPECT_TRUE(IsPointerCaptured());
    // Opens and closes the map, then the pause screen. Both must return to the slowed pace and not
    // to a time scale of 1.
    for (const Key key : {Key::M, Key::M, Key::Escape, Key::Escape})
        Press(key);
    EXPECT_EQ(pace(), slowed);
}

TEST_F(CityPlay, ThePauseScreenRestartsTheCityThoughTimeStands)
{
    StartInCity();
    // Turns false when the old interface is destroyed, which shows that the restart really began.
    // Waiting for the scene alone could be satisfied by the city still loaded.
    const Ref<UIManager> before = UIManager::Instance;
    Press(Key::Escape);
    Click("Restart");
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    WaitForScene(kCityScene);
    // Restarting from the pause screen is counted as a death.
    EXPECT_EQ(ProgressManager::Instance->deaths, 1);
}

TEST_F(CityPlay, AnAdvertBringsThePlayerBackFromGameOver)
{
    StartInCity();
    Player().TakeDamage(500);
    RunFor(1.5f);
    EXPECT_TRUE(SeesText("GAME OVER"));
    Picture("game-over");
    Click("Revive");
    // The revival comes only after the advert, so the test waits until the player is alive and the
    // panel has gone.
    ASSERT_TRUE(RunUntil([this] { return Player().IsAlive && !Sees("Game over"); }));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Hud().healthBarImg->fill, 1.0f);
}

TEST_F(CityPlay, DialogueStepsByKeyAndClickThenGivesTheViewBack)
{
    StartInCity();
    Hub().StartCutSceneCam(
        true, true, Hub().zorpPositions[0],
        {"Psst! <color='red'>Bring a duck from the lake</color>, and ask no questions.", "Two", "Three"});
    RunFor(0.5f);
    // The ordinary display is hidden while someone speaks and must be back once the last line has
    // been dismissed.
    EXPECT_FALSE(Sees("Weapon"));
    Picture("dialogue");
    Press(Key::Space);
    EXPECT_EQ(TextOf("Dialogue text"), "Two");
    Press(Key::MouseLeft);
    EXPECT_EQ(TextOf("Dialogue text"), "Three");
    // With three lines the third step has nothing left to show, so it ends the dialogue.
    Press(Key::Space);
    RunFor(0.5f);
    EXPECT_FALSE(Sees("Dialogue") || Hub().PlayingCutScene);
    EXPECT_TRUE(Sees("Weapon"));
}

TEST_F(CityPlay, ThePickerOpensOnlyForThoseWhoAreNotWantedAndBedsOfferSleep)
{
    // Has to be set before the city starts, so that the heroes are there from the beginning.
    Settings().SetBool(MyPlayerPrefs::Heros, true);
    StartInCity();
    Hub().wantedLevel = 1;
    Press(Key::Digit1);
    RunFor(0.3f);
    // The notice tells the player to lower the wanted level first, and the picker stays shut.
    EXPECT_TRUE(SeesText("先降低通缉等级!"));
    EXPECT_FALSE(Sees("Varora button"));

    Hub().wantedLevel = 0;
    Press(Key::Digit1);
    Teleport({224, 0.8f, 167.5f});
    EXPECT_TRUE(RunUntil([this] { return Sees("Sleep"); }));
    EXPECT_NEAR(PointOn("Varora button").x - PointOn("Jack button").x, 100.0f, 1.0f);
    Picture("picker");
}

TEST_F(CityPlay, TheVehicleSetsShowSpeedAndGearAndStuntsPay)
{
    StartInCity({.money = 0});
    // Small scores pay a tenth, rounded down: 9 gives 0, 55 gives 5 and 1509 gives 150. For the
    // large ones only a range is fixed, 150 to 249 and 250 to 349. The balance is cleared each
    // time so that payments do not add up.
    for (const auto& [score, least, most] :
         {std::tuple{9, 0, 0}, {55, 5, 5}, {1509, 150, 150}, {3000, 150, 249}, {5000, 250, 349}}) {
        Bank::Instance->MyMoney = 0;
        Hud().UpdateScore("Score", static_cast<float>(score));
        EXPECT_TRUE(Bank::Instance->MyMoney >= least && Bank::Instance->MyMoney <= most) << score;
    }

    Object& car = NewTemplate("Car");
    car.Add<VehicleParent>().velMag = 10.0f;
    auto& gearbox = car.Add<GearboxTransmission>();
    // The gear is raised after each reading, so the display steps from reverse through neutral to
    // first.
    for (const char* name : {"R", "N", "1"}) {
        Hud().UpdateSpeedometer(*car.Get<VehicleParent>(), gearbox);
        EXPECT_EQ(Hud().gearBoxTxt->text, name);
        ++gearbox.currentGear;
    }
    // 10 metres a second are about 22.4 miles an hour, shown without decimals.
    EXPECT_EQ(Hud().speedTxt->text, "22 MPH");

    Hud().FPSControls->SetActive(false);
    for (const Ref<Object>& extra :
         {Hud().nosButton, Hud().carJumpBtn, Hud().carShootBtn, Hud().heightSlider, Hud().carResetBtn})
        extra->SetActive(true);
    // W is for the sets' sticks here, not for walking into the intro's beam.
    Player().Get<FirstPersonController>()->SetEnabled(false);
    // Both keys stay down while the three sets take turns, so any difference in the readings comes
    // from the set on display.
    Hold(Key::W);
    Hold(Key::Space);
    constexpr float kShowingTime = 0.5f;
    for (const auto& [set, axis] :
         {std::pair{Hud().CarControls, ""}, {Hud().HeliControls, "Vertical3"}, {Hud().planeControls, "Vertical"}}) {
        set->SetActive(true);
        RunFor(kShowingTime);
        // Only the axis that belongs to the visible set may read 1. The car's empty name matches
        // neither, so both must be 0 there.
        for (const std::string_view other : {"Vertical", "Vertical3"})
            EXPECT_EQ(JoystickAxis(other), other == axis ? 1.0f : 0.0f) << set->name;
        Picture(fmt::format("controls-{}", set->SiblingIndex()));
        set->SetActive(false);
    }
    // Space was held all along, but moved the throttle only while the plane's controls were up.
    EXPECT_NEAR(Hud().planeSpeed->Value(), 0.5f * Hud().planeSpeed->keySpeed, 0.02f);
}

} // namespace
} // namespace vex
