#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "support/match_game.h"
#include "support/play_test.h"

namespace vex {
namespace {

// Nothing in a match ends a life with it: the panel is there for whatever comes to call the hub's game over.
TEST_F(MatchPlay, TheHubsGameOverShowsItsPanelWithLastWordsAndALeaveButton)
{
    Match match(*this);
    match.OpenRoom(0, kFreeForAll);
    EXPECT_FALSE(Sees("Game over"));

    match.Hub().GameOver();
    RunFor(0.8f);
    EXPECT_TRUE(Sees("Game over"));
    EXPECT_TRUE(Sees("Game over title"));
    const MPUIManager& hud = *MPUIManager::Instance;
    EXPECT_NE(std::ranges::find(hud.gameOverMsgs, TextOf("Last words")), hud.gameOverMsgs.end());
    EXPECT_TRUE(Audio::IsPlaying(MPAudioManager::Instance->wasted));
    Picture("game-over");

    Click("Game over leave");
    match.Require([] { return scenes::ActiveIndex() == kMultiplayerMenuScene; }, "the multiplayer menu", 30);
}

} // namespace
} // namespace vex
