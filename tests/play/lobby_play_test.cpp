#include "engine/render/camera.h"
#include "game/core/state/scene_index.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr float kGlide = 1.5f; ///< The camera's time to reach a station.

/// Where the prize chest shows on the screen. The avatar has a chest too.
Vec2 ChestOnScreen(const Playthrough& play)
{
    return Camera::Main()->WorldToScreen(play.Find("Podium").FindChild("Chest")->Position() + kUp * 0.4f);
}

TEST_F(LobbyPlay, EveryStationLooksFinished)
{
    Launch(kMultiplayerMenuScene);
    RunFor(kGlide);
    Picture("home");
    Click("Loadout");
    RunFor(kGlide);
    Picture("loadout");
    EXPECT_TRUE(Find("Loadout panel").IsActive());
    EXPECT_TRUE(Sees("Loadout card"));
    EXPECT_TRUE(Sees("Weapons"));
    Click("Close loadout");
    Click("Wardrobe");
    RunFor(kGlide);
    Picture("wardrobe");
    Click("Close wardrobe");
    Click("Voice");
    RunFor(kGlide);
    Picture("voice");
    Click("Word 3");
    Picture("words");
    Click("Bonk");
    Click("Close voice");
    RunFor(kGlide);
    ClickAt(ChestOnScreen(*this));
    RunFor(kGlide);
    Picture("chest");
}

} // namespace
} // namespace vex
