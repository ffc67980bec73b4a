/*
 * Checks how scene changes and the cursor lock behave from a launch onwards. The first test asks
 * the loader for the scene already shown, then starts a real change with Escape and puts a second
 * request on top of it. The second test runs one press-and-check routine in three scenes.
 */
#include "support/play_test.h"

#include "content/sounds/music.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"

namespace vex {
namespace {

TEST_F(BootPlay, TheLoaderRefusesTheSceneItShowsAndASecondRequest)
{
    Launch(kYardScene);
    const Ref<Object> keeper = Find("Yard keeper");
    Loader& loader = *Loader::Instance;
    loader.StartLoading(kYardScene, 0);
    RunFor(0.5f);
    EXPECT_TRUE(Logged("scene already Loaded scene3"));
    EXPECT_FALSE(loader.IsLoading);
    EXPECT_TRUE(keeper);

    Press(Key::Escape);
    ASSERT_TRUE(loader.IsLoading);
    // Comes while the move to the menu is under way. It must be dropped, so the wait below ends in
    // the menu and not in the city.
    loader.StartLoading(kCityScene, 0);
    EXPECT_EQ(std::ranges::count(loader.tips, TextOf("Loading tip")), 1) << "a fresh run gets no restart tip";
    RunFor(0.5f);
    EXPECT_TRUE(Audio::IsPlaying(sounds::LoadingMusic()));
    Picture("loading");
    WaitForScene(kMenuScene);
    RunFor(1.0f);
    EXPECT_EQ(scenes::ActiveIndex(), kMenuScene);
    EXPECT_FALSE(keeper);
    EXPECT_FALSE(Sees("Loading tip"));
}

TEST_F(BootPlay, TTogglesTheCursorLockInEveryScene)
{
    const auto expectToggles = [this](bool hasThunder) {
        const bool before = IsCursorLocked();
        // Two presses, so the lock ends as it was found: from locked, false is expected first and
        // then true.
        for (const bool locked : {!before, before}) {
            Press(Key::T);
            EXPECT_EQ(IsCursorLocked(), locked) << scenes::ActiveIndex();
        }
        EXPECT_TRUE(!hasThunder || Audio::IsPlaying(AudioManager::Instance->thunder));
    };
    Launch(kYardScene);
    expectToggles(false);
    Press(Key::Escape);
    WaitForScene(kMenuScene);
    expectToggles(false);
    Relaunch();
    StartInCity();
    expectToggles(true);
}

} // namespace
} // namespace vex
