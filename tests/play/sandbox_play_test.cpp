#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/saves/inventory.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "support/match_game.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr int kSandboxMap = 3;
constexpr Vec3 kPlaza{-150, 0.8f, 8};

TEST_F(SandboxPlay, TheThirdMapIsTheStreamedCityWithNoSinglePlayerTriggers)
{
    Match match(*this);
    match.ConnectGame(kSandboxMap, kSandboxMode);
    match.Net().CreateRoom();
    match.EnterMatchScene();

    // The avatar enters round the plaza, which is the safe zone, and the city's parts stream in around it.
    EXPECT_LT(Distance(Flat(match.Me()), Flat(kPlaza)), 20.0f);
    EXPECT_TRUE(match.Hub().IsInsideSafeZone(match.Me()));
    ASSERT_TRUE(SandBoxManager::Instance);
    match.Require([] { return scenes::IsPartLoaded("Centre"); }, "the centre streamed in");
    EXPECT_FALSE(scenes::IsPartLoaded("Military base"));
    // None of the single player's managers, whose triggers write the save files.
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(Inventory::Instance);
    EXPECT_TRUE(Sees("Sandbox status"));
    EXPECT_EQ(TextOf("Cash"), "$ 1000");
    EXPECT_EQ(TextOf("Status name"), "Normal Zorp");
    Picture("sandbox arrival");

    // Walking out of the plaza streams the far parts: the police station's small town.
    match.Stand({-240, 0.9f, -380}, 180);
    match.Require([] { return scenes::IsPartLoaded("Small town"); }, "the small town streamed in", 10);
    EXPECT_FALSE(match.Hub().IsInsideSafeZone(match.Me()));
    Picture("police station");
}

} // namespace
} // namespace vex
