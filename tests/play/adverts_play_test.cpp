/*
 * Plays adverts inside the running game and checks what each one grants and what it leaves behind.
 * Die brings the player to the revive screen, a click or a direct call to AdManager starts an
 * advert, and running for kWholeAdvert lets it finish. Game time stands still or runs slowly
 * during much of this, so ExpectNormalSpeed is called wherever play should be back to normal.
 */
#include "engine/audio/mixer.h"
#include "engine/storage/storage.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/game_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/gun_id.h"
#include "services/device/device.h"
#include "support/play_test.h"
#include "support/temporary_folder.h"

namespace vex {
namespace {

// The extra tenth of a second puts the check past the advert's end, not on the very frame where it
// closes.
constexpr float kWholeAdvert = AdNetwork::kAdvertLength + 0.1f;

// A failed ASSERT in here returns from this helper only, and the calling test goes on.
void Die(Playthrough& game)
{
    game.Player().TakeDamage(PlayerController::kFullHealth);
    ASSERT_TRUE(game.RunUntil([&] { return game.Sees("Revive"); }));
    game.RunFor(1.0f);
}

void ExpectNormalSpeed()
{
    // Slow motion touches all three, so restoring the time scale alone would still leave physics
    // or sound wrong.
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(PhysicsStep(), kDefaultPhysicsStep);
    EXPECT_EQ(Mixer::Pitch(mixer::kWorld), 1.0f);
}

TEST_F(CityPlay, OnlyAnAdvertWatchedToItsEndRevives)
{
    StartInCity();
    Die(*this);
    Click("Revive");
    RunFor(1.0f);
    EXPECT_EQ(TimeScale(), 0.0f);
    Picture("advert-duck");
    Press(Key::Escape);
    // Waits out the full length although the advert was skipped, so a reward that came late would
    // be caught.
    RunFor(kWholeAdvert);
    EXPECT_FALSE(Player().IsAlive);
    // Back to the slow motion of the death screen, neither frozen nor at full speed.
    EXPECT_EQ(TimeScale(), 0.33f);

    Click("Revive");
    Picture("advert-rock");
    RunFor(kWholeAdvert + 1.0f);
    EXPECT_TRUE(Player().IsAlive && Player().IsRunning());
    EXPECT_EQ(Player().health, PlayerController::kFullHealth);
    EXPECT_FALSE(Sees("Revive"));
    ExpectNormalSpeed();
}

TEST_F(CityPlay, ARestartShowsAnAdvertAndNoSlowMotionLeaksOutOfTheCity)
{
    StartInCity();
    Die(*this);
    Click("Try again");
    ASSERT_TRUE(RunUntil([] { return Loader::Instance->IsLoading; }));
    RunFrames(3);
    EXPECT_EQ(std::ranges::count(Loader::Instance->restartTips, TextOf("Loading tip")), 1);
    WaitForScene(kCityScene);
    EXPECT_TRUE(Sees("Advert"));
    RunFor(kWholeAdvert);
    EXPECT_EQ(ProgressManager::Instance->deaths, 1);
    EXPECT_TRUE(Player().IsAlive);
    ExpectNormalSpeed();

    Die(*this);
    Click("Give up");
    WaitForScene(kMenuScene);
    ExpectNormalSpeed();
    EXPECT_TRUE(Sees("Top banner"));
    Picture("menu-with-banner");
    Click("Play");
    EXPECT_FALSE(Sees("Top banner"));
}

TEST_F(CityPlay, ThePauseMenusBannerLeavesTheKeyHintsAlongTheFootOfTheScreenToBeRead)
{
    StartInCity();
    Press(Key::Escape);
    RunFor(0.5f);
    ASSERT_TRUE(Sees("Bottom banner"));
    ASSERT_TRUE(Sees("Hints"));
    // The banner's edge at 0 lies beyond the hints' edge at 1, so the two share no height on the
    // screen.
    EXPECT_GT(PointOn("Bottom banner", {0.5f, 0.0f}).y, PointOn("Hints", {0.5f, 1.0f}).y);
    Picture("pause-with-banner");
}

TEST_F(CityPlay, TheLastGiftAskedForIsGrantedOnceIfItsReceiverIsStillThere)
{
    StartInCity();
    AdManager& ads = *AdManager::Instance;
    bool hasOrdered = false;
    Hub().currentOrder = [&] { hasOrdered = true; };
    // The second request replaces the first. The car would have run currentOrder, so hasOrdered
    // staying false shows that it was dropped.
    ads.ShowRewardedVideo(Gift::Car);
    ads.ShowRewardedVideo(Gift::Money);
    RunFor(kWholeAdvert);
    // The finished advert has already paid, and this further call must add nothing to the money.
    ads.GiveReward();
    EXPECT_EQ(TextOf("Money"), "300$");
    EXPECT_FALSE(hasOrdered);

    // A gift that another screen grants goes to the one entered last, while it lasts.
    int repairs = 0;
    Object& studio = NewObject("Car studio");
    ads.SetReceiver(Gift::RepairCar, studio.Add<GunId>(), [&] { ++repairs; });
    // The amounts differ so that the total tells who was called: 10 is the last receiver once, 1
    // the first, 11 both.
    ads.SetReceiver(Gift::RepairCar, studio.Add<GunId>(), [&] { repairs += 10; });
    ads.ShowRewardedVideo(Gift::RepairCar);
    RunFor(kWholeAdvert);
    ads.GiveReward();
    EXPECT_EQ(repairs, 10);
    Destroy(studio);
    // Gives the destruction a frame to take effect before the gift is asked for again.
    RunFrames(1);
    ads.ShowRewardedVideo(Gift::RepairCar);
    RunFor(kWholeAdvert);
    EXPECT_EQ(repairs, 10);

    ads.ShowRewardedVideo(Gift::Money);
    // The scene changes while an advert is showing, which must neither leave it on the screen nor
    // log an error.
    scenes::Load(kMenuScene);
    RunFor(kWholeAdvert);
    EXPECT_FALSE(Sees("Advert"));
    for (const char* picture : {"advert-air", "advert-doughnut"}) {
        ads.ShowRewardedVideo(Gift::Life);
        RunFor(1.0f);
        Picture(picture);
        RunFor(kWholeAdvert);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CityPlay, ARestrictedDeviceGetsItsGiftAsTheInterstitialAppears)
{
    Device().model = "Slab S1";
    PutFile(DataDir() / "config.json", R"({"ads": {"restrictedDevices": ["Acme S1"]}})");
    StartInCity();
    EXPECT_EQ(Settings().GetInt("ISRESTRICTEDDEVICE"), 1);
    Die(*this);
    Click("Revive");
    // Two frames are far short of an advert, so the revival cannot have waited for its end; time
    // is still stopped because the advert is still up.
    RunFrames(2);
    EXPECT_TRUE(Player().IsAlive);
    EXPECT_EQ(TimeScale(), 0.0f);
    RunFor(kWholeAdvert);
    ExpectNormalSpeed();
}

} // namespace
} // namespace vex
