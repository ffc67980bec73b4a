/*
 * Checks the systems that run the city around the player: streaming of its parts, the military
 * base's alarm, fences that come back, culling, the guiding arrow and cutscene cameras. The tests
 * move the player or call a manager directly, let a measured time pass and look at what is loaded,
 * active or in view. Many of them probe just before and just after a deadline or distance, so the
 * waits add up and cannot be changed one at a time.
 */
#include "content/scenes/city/places.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/streaming/cullers.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "support/play_test.h"

namespace vex {
namespace {

TEST_F(CityPlay, PartsStreamAroundThePlayerAndNeverLeaveAHole)
{
    StartInCity();
    MySceneManager& streaming = *Hub().sceneManager;
    const Vec3 home = Player().Position();
    const Vec3 base = SpotOf(Place::BaseCentre).position;
    const auto isBaseLoaded = [&] { return scenes::IsPartLoaded(streaming.sceneNames[MySceneManager::kMilitaryBase]); };
    EXPECT_FALSE(isBaseLoaded());
    Teleport(base);
    EXPECT_EQ(streaming.loadedScenes, std::vector{MySceneManager::kMilitaryBase});
    EXPECT_TRUE(isBaseLoaded());

    // Out and back in before the unload has been carried out.
    for (const Vec3 place : {home, base}) {
        Player().Owner().SetPosition(place);
        // The scheduled pass is dropped and made by hand, with no frame in between. The pass at
        // home asks for the base to be unloaded, and the one back at the base has to call that
        // off.
        streaming.Cancel(&MySceneManager::ManageScenes);
        streaming.ManageScenes();
    }
    RunFor(2.0f);
    EXPECT_TRUE(isBaseLoaded());

    // A part that is loaded ahead of the player lasts until the next pass.
    streaming.LoadSmallTown(3.0f);
    RunFor(2.9f);
    EXPECT_TRUE(scenes::IsPartLoaded("Small town"));
    RunFor(0.2f);
    EXPECT_FALSE(scenes::IsPartLoaded("Small town"));
}

TEST_F(CityPlay, TheBaseWatchesForTrespassersWhoAreNotYetMostWanted)
{
    // A player who already has the top level must not set off the check, while one at 0 must be
    // noticed and raised to the top within ten seconds. The relaunch gives the second round a
    // fresh city.
    for (const int level : {GameManager::kMaxWantedLevel, 0}) {
        StartInCity();
        Hub().wantedLevel = level;
        Teleport(SpotOf(Place::BaseCentre).position);
        RunFor(1.5f);
        EXPECT_EQ(Logged("Checking"), level == 0) << level;
        EXPECT_TRUE(RunUntil([&] { return Hub().wantedLevel == GameManager::kMaxWantedLevel; }, 10));
        Relaunch();
    }
}

TEST_F(CityPlay, BrokenSceneryReturnsInOrderUnlessItHasStreamedOut)
{
    StartInCity();
    const auto fences = scenes::FindAllTagged(tag::kFence);
    // Breaks the fences at 0, 1 and 2 seconds, so with a delay of 60 they are due at 60, 61 and
    // 62.
    for (int i = 0; i < 3; ++i) {
        Hub().BreakFence(*fences.at(i));
        RunFor(1.0f);
    }
    // Destroyed at 3 seconds while waiting its turn. The later looks fall at 60.5, 61.5 and 62.5,
    // so the missing fence may neither hold up the third one nor bring it forward.
    Destroy(fences[1]);
    RunFor(57.5f);
    EXPECT_TRUE(fences[0]->IsActive());
    RunFor(1.0f);
    EXPECT_FALSE(fences[2]->IsActive());
    RunFor(1.0f);
    EXPECT_TRUE(fences[2]->IsActive());
}

TEST_F(CityPlay, ACulledObjectGivesWayToItsStandIn)
{
    StartInCity();
    Object& statue = NewObject("Statue");
    auto& culler = statue.Add<ObjectCuller>();
    culler.lodObject = statue.AddChild("Stand-in");
    culler.lodObject->SetActive(false);
    // In order: within 15 behind the player nothing changes, and quality level 3 reaches 120.
    const std::pair<float, bool> steps[] = {{119, true},  {-10, true}, {-20, false},
                                            {-10, false}, {10, true},  {121, false}};
    // The state carries over from step to step, which is why -10 appears twice with opposite
    // results: still shown after 119, still hidden after -20.
    for (const auto& [ahead, isShown] : steps) {
        statue.SetPosition(Player().Position() + Player().Forward() * ahead);
        RunFor(0.1f);
        EXPECT_EQ(statue.IsActive(), isShown) << ahead;
        EXPECT_EQ(culler.lodObject->IsActive(), !isShown) << ahead;
    }
}

TEST_F(CityPlay, TheArrowLeadsToTheMarker)
{
    StartInCity();
    const Vec3 start = OnStreet(kAvenues[4], kStreets[7] + 15);
    const Vec3 goal = start + Vec3{5, 0, 30};
    Teleport(start);
    UIManager::Instance->PlaceMarkerOnWorld(Flat(goal));
    RunFor(0.5f);
    const Object& arrow = Find("World arrow");
    EXPECT_NEAR(arrow.Position().y - Player().Position().y, 1.75f, 0.01f);
    // Measured from the arrow itself, which floats 1.75 above the player, so it has to dip
    // slightly towards the marker on the ground.
    EXPECT_LT(Angle(arrow.Forward(), Flat(goal) - arrow.Position()), 0.1f);
    Picture("marker");

    WalkTo(goal, 2.0f);
    EXPECT_TRUE(SeesText("Destination Reached"));
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(CityPlay, ACutSceneBorrowsTheViewAndGivesItBack)
{
    StartInCity();
    Object& viewpoint = NewObject("Viewpoint", Player().Position() + Vec3{3, 6, 3}, Euler(30, 200, 0));
    Hub().StartCutSceneCam(true, false, viewpoint, {"Lovely day for it."});
    RunFor(2.0f);
    EXPECT_LT(Distance(Camera::Main()->Position(), viewpoint.Position()), 0.01f);
    EXPECT_TRUE(SeesText("Lovely day for it."));
    // The view has to be back with the player's own camera at once, as no frame runs before the
    // check.
    Hub().StartCutSceneCam(false);
    EXPECT_EQ(Camera::Main(), Player().fpsCam.Ptr());
}

} // namespace
} // namespace vex
