/*
 * Plays the menu through a simulated player's clicks and key presses, then checks what is on
 * screen and what the game's singletons hold. Each test starts the game with Launch, and values
 * that must be in place at start-up, such as stored settings, device memory or the config file,
 * are written before that call. Tests about persistence call Relaunch and then Launch, so whatever
 * they read afterwards has outlived the first session.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/game_manager.h"
#include "game/core/menu/menu_ui.h"
#include "game/core/state/progress_manager.h"
#include "game/core/state/scene_index.h"
#include "services/device/device.h"
#include "support/play_test.h"
#include "support/temporary_folder.h"

namespace vex {
namespace {

// Seconds to let pass after a click or key that opens or closes a dialog, before taking a picture
// or checking that it is gone.
constexpr float kDialogTime = 0.3f;

TEST_F(CityPlay, FirstLaunchLeadsThroughTheMenuToTheCity)
{
    Launch();
    Picture("consent");
    Press(Key::Return);
    EXPECT_FALSE(Sees("Character screen")) << "the question must be answered first";
    Click("Accept");
    RunFor(kDialogTime);
    Picture("menu");

    Click("Play");
    Picture("characters");
    Click("Choose Varora");
    EXPECT_FALSE(Sees("Loading tip")) << "she is locked";
    // The last excuse repeats: a third click must stay on "No." rather than run past the end or
    // start again at "Asleep".
    for (const char* excuse : {"Asleep", "No.", "No."}) {
        Click("Choose Gerald");
        EXPECT_EQ(TextOf("Gerald label"), excuse);
    }
    Press(Key::Escape);
    EXPECT_FALSE(Sees("Character screen"));

    Click("Play");
    Click("Choose Jack");
    RunFor(1.5f);
    EXPECT_NE(TextOf("Loading tip"), "");
    Picture("loading");
    WaitForScene(kCityScene);
    EXPECT_FALSE(Sees("Loading tip"));
    EXPECT_TRUE(SeesText("100$"));
    Picture("arrival");
}

TEST_F(CityPlay, ConsentIsAskedAtEachLaunchUntilItIsGiven)
{
    // Refusing comes first, because the second round can click "Accept" only if the refusal did
    // not stop the question from being asked again.
    for (const bool consents : {false, true}) {
        Launch();
        Click(consents ? "Accept" : "Refuse");
        EXPECT_EQ(AdManager::Instance->network.StartedWith().value().personalised, consents);
        Relaunch();
    }
    Launch();
    EXPECT_FALSE(Sees("Consent dialog"));
    // With no dialog to click, the ad network must start from the stored consent alone.
    EXPECT_TRUE(AdManager::Instance->network.StartedWith());
    Click("Quit");
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(CityPlay, SettingsSurviveARelaunchExceptTheSound)
{
    // Consent already stored keeps the question from covering the menu, so the next click can go
    // straight to it.
    Settings().SetInt("CNST", 1);
    Launch();
    Click("Settings");
    RunFor(kDialogTime);
    for (const char* control : {"Ultra", "Shadows", "Frame counter", "Blood", "Sound"})
        Click(control);
    Picture("settings");
    ClickAt(PointOn("Resolution", {0.33f, 0.5f}));
    ClickAt(PointOn("Sensitivity"));
    Press(Key::Escape);
    RunFor(kDialogTime);
    EXPECT_FALSE(Sees("Settings dialog"));
    // Silent for this session only; after the relaunch below the volume is back at 1.
    EXPECT_EQ(Audio::MasterVolume(), 0.0f);

    Relaunch();
    Launch();
    const ProgressManager& progress = *ProgressManager::Instance;
    EXPECT_EQ(TheQuality().level, 9);
    EXPECT_EQ(TheQuality().renderScale, 0.5f);
    EXPECT_TRUE(TheQuality().hasShadows);
    EXPECT_NEAR(progress.sensitivity, 800.0f, 10.0f);
    EXPECT_TRUE(progress.ShowFps);
    EXPECT_TRUE(progress.SMKs);
    EXPECT_FALSE(progress.enableBlood);
    EXPECT_EQ(Audio::MasterVolume(), 1.0f);
}

TEST_F(CityPlay, NonsensicalStoredSettingsGiveWayToTheDefaults)
{
    Device().memoryMb = 3000;
    Settings().SetInt("QT", 9);
    Settings().SetFloat("SNS", 99.0f);
    Launch();
    EXPECT_EQ(ProgressManager::Instance->qualityLevel, 2);
    EXPECT_EQ(scenes::FindAll<MenuUI>().at(0)->qualitySelecter->LocalPosition().x, -34.0f);
    EXPECT_EQ(ProgressManager::Instance->sensitivity, 500.0f);
    EXPECT_FALSE(TheQuality().hasShadows);
}

TEST_F(CityPlay, TheSecondCharacterCanBeChosenOnceUnlocked)
{
    Settings().SetInt("CNST", 1);
    Settings().SetInt("HEROS", 1);
    Launch();
    Click("Play");
    Picture("characters");
    Click("Choose Varora");
    WaitForScene(kCityScene);
    EXPECT_LT(Hub().DistanceFromPlayer(Hub().zorpPositions[GameManager::kVarora]->Position()), 1.0f);
    EXPECT_TRUE(SeesText("Varora"));
}

TEST_F(CityPlay, OnlyWebLinksGetAButton)
{
    Settings().SetInt("CNST", 1);
    PutFile(DataDir() / "config.json", R"({"links": {"discord": "https://chat.test", "storePage": "file:///bin/sh"}})");
    Launch();
    EXPECT_FALSE(Sees("News link"));
    EXPECT_FALSE(Sees("Store link"));
    Click("Chat link");
    EXPECT_TRUE(Logged("Opened https://chat.test"));
}

TEST_F(CityPlay, TheConnectionWindowCountsDotsAndThenExplainsAFailure)
{
    Settings().SetInt("CNST", 1);
    Launch();
    MenuUI& menu = *scenes::FindAll<MenuUI>().at(0);
    menu.ShowConnectionProgress();
    RunFor(0.1f);
    // The initial 0.1 s keeps each check off the moment of change: they fall at 0.4, 0.7, 1.0 and
    // 1.3 s, and the fourth sees the count wrap to one dot.
    for (const std::string dots : {".", "..", "...", "."}) {
        RunFor(0.3f);
        EXPECT_EQ(TextOf("Connecting"), "Connecting To Server" + dots);
    }
    menu.FailedToConnect();
    // The two waits bracket the closing: the message still shows at 1.9 s and the window is gone
    // by 2.1 s.
    RunFor(1.9f);
    EXPECT_TRUE(SeesText("Could not Connect to server."));
    RunFor(0.2f);
    EXPECT_FALSE(Sees("Connection window"));
}

} // namespace
} // namespace vex
