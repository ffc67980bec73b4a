/*
 * Visits ten spots to see their parts of the city stream in, then walks a route on foot at night.
 * The first test takes its spots from a table, so a new row adds a visit with its own trace and
 * picture. The order of rows matters: the suburb comes first and the military base last, and the
 * checks before and after the loop lean on that.
 */
#include "content/scenes/city/places.h"
#include "engine/scene/scenes.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/player/character/player_controller.h"
#include "support/play_test.h"

namespace vex {
namespace {

struct Sight {
    const char* name;
    District district;
    Spot spot;
};

constexpr Sight kSights[] = {
    {"suburb", District::Suburb, {OnStreet(190, 130), 40}},
    {"centre", District::Centre, {OnStreet(-143, -5), 328}},
    {"high-street", District::Centre, {OnStreet(-200, 100), 172}},
    {"park", District::Park, {OnStreet(43, 8), 160}},
    {"beach", District::Beach, {OnStreet(312, -42), 135}},
    {"harbour", District::Harbour, {OnStreet(-395, -45), 320}},
    {"country", District::Country, {OnStreet(-278, -309), 5}},
    {"small-town", District::SmallTown, {OnStreet(-209, -420), 175}},
    {"airfield", District::Airfield, {OnStreet(160, -335), 225}},
    {"military-base", District::MilitaryBase, {OnStreet(kCausewayX, -2400), 176}},
};

bool IsLoaded(const Playthrough& play, District district)
{
    // The enum's value is the index into sceneNames, so the two must keep the same order.
    return scenes::IsPartLoaded(play.Hub().sceneManager->sceneNames[static_cast<size_t>(district)]);
}

TEST_F(CityPlay, EveryDistrictStreamsInAroundThePlayerAndOutAgain)
{
    StartInCity();
    EXPECT_FALSE(IsLoaded(*this, District::MilitaryBase));
    for (const Sight& sight : kSights) {
        SCOPED_TRACE(sight.name);
        Teleport(sight.spot.position, sight.spot.yaw);
        RunFor(1);
        EXPECT_TRUE(IsLoaded(*this, sight.district));
        // A second after the teleport the player must still stand there, neither sunk through the
        // ground nor pushed aside.
        EXPECT_LT(Distance(Player().Position(), sight.spot.position), 0.5f);
        Picture(sight.name);
    }
    // The suburb was the first stop and the base is the last, so by now the suburb must have been
    // unloaded again.
    EXPECT_FALSE(IsLoaded(*this, District::Suburb));
}

TEST_F(CityPlay, ThePlayerWalksFromHomeToTheGunShopByNight)
{
    // The clock takes a fraction of a day: 22 of 24 hours is about 0.917.
    constexpr float kLateEvening = 22.0f / 24.0f;
    StartInCity();
    PictureFrom("from-the-air", {200, 140, -170}, {-60, 0, 40});
    FxManager::Instance->SetTimeOfDay(kLateEvening);

    const Spot home = SpotOf(Place::FirstHome);
    const Spot shop = SpotOf(Place::GunShop);
    WalkTo(home.Moved({0, 0, 22}).position);
    WalkTo(shop.Moved({35, 0, 12}).position);
    Picture("night");
    WalkTo(shop.Moved({0, 0, 12}).position);
    WalkTo(shop.Moved({0, 0, -4}).position);
    EXPECT_NEAR(Player().Position().y, kStreetLevel, 0.1f);
    PictureFrom("night-from-the-air", {60, 50, -40}, {-160, 20, 70});
}

} // namespace
} // namespace vex
