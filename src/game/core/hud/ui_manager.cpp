/*
 * Sets up the HUD and keeps it current. Creation publishes the shared instance and shows the
 * on-foot controls; the start step then restores what was saved, counts the session and chooses
 * between the tutorial and the ordinary start. From then on each frame refreshes the frame rate,
 * clock, stunts, map and markers in turn, and reads the keyboard last.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/saves/inventory.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "game/player/capture/google_device_utilities.h"

namespace vex {
namespace {

constexpr float kFirstPromptCheck = 3.0f;
constexpr float kPromptCheckPeriod = 1.0f;

} // namespace

void UIManager::OnCreate()
{
    Instance = this;
    // Must come before ShowFpsUI, which uses the animator at once.
    anim = Get<Animator>();
    ShowFpsUI(true);
}

void UIManager::OnStart()
{
    Every(kFirstPromptCheck, kPromptCheckPeriod, &UIManager::CheckNearMiniGame);
    mapZSlider->onChange = [this](float) { OnMapZoomed(); };
    if (Settings().GetBool(MyPlayerPrefs::Heros, false))
        EnableVaroraButton();
    crosshairs = {ch_dot->Get<Image>(), ch_spread->Get<Image>(), ch_zoom->Get<Image>()};

    fps->Owner().SetActive(ProgressManager::Instance && ProgressManager::Instance->ShowFps);
    framesSince = RealTime();

    Inventory::Instance->LoadMoney();
    UpdateMoneyText(0, false);

    const int visits = Settings().GetInt(MyPlayerPrefs::SessionCount, 0);
    // The old count is kept in `visits`, which is therefore 0 in the first session, when the
    // tutorial opens.
    Settings().SetInt(MyPlayerPrefs::SessionCount, visits + 1);
    if (visits == 0)
        Tutorial->SetActive(true);
    GetNews();

    if (GoogleDeviceUtilities::IsGooglePlayGames()) {
        for (const Ref<Object>& control : HideControls)
            control->SetActive(false);
        // The tutorial closes with a click, and captures the pointer then.
        if (visits != 0)
            EnableMouseCapture();
    }
}

void UIManager::OnFrame()
{
    // By the real clock: a timer would count too many frames in slow motion and after a pause.
    ++frames;
    // With 2 updates a second, the product reaches 1 after half a second.
    if ((RealTime() - framesSince) * fpsUpdateFrequency >= 1.0f)
        UpdateFPS();

    UpdateClock();
    UpdateStuntText();
    SlideCharacterButtons();
    CenterPlaneTurner();
    UpdateMiniMap();
    UpdateAttentionMarkers();
    GetKeyboardInput();
}

void UIManager::HideUI(float alpha_)
{
    group->alpha = alpha_;
    // Any alpha other than 0 leaves the HUD usable, so a half-faded one still takes input.
    group->interactable = alpha_ != 0.0f;
}

void UIManager::ShowFpsUI(bool show)
{
    anim->SetBool("ShowFps", show);
}

void UIManager::EnableSelfieUI(bool on)
{
    // The parents are switched here, so the controls and the map keep their own active state: a
    // map that was closed is still closed afterwards.
    FPSControls->Parent()->SetActive(!on);
    Map->Parent()->SetActive(!on);
    Hud->SetActive(!on);
    selfieUi->SetActive(on);
}

void UIManager::UpdateFPS()
{
    // Averages over the time that really passed: 31 frames in 0.52 seconds give 59.6, shown as 60.
    // The count and its starting time are then reset together, or the next average would mix two
    // spans.
    currentFPS = std::round(static_cast<float>(frames) / (RealTime() - framesSince));
    fps->text = fmt::format("{}", currentFPS);
    frames = 0;
    framesSince = RealTime();
}

void UIManager::GetNews()
{
    newsText->text = "New Update Coming Soon";
}

void UIManager::UpdateClock()
{
    constexpr double kMinutesInHour = 60.0;
    // Without it 7.1, which a float holds as 7.0999999, would read 07:05.
    constexpr double kRounding = 0.001;
    // The cast cuts off the fraction, so 7.1 hours, just under 426 minutes, needs the nudge to
    // give 426, which reads 07:06.
    const int minutes = static_cast<int>(FxManager::Instance->MyTime * kMinutesInHour + kRounding);
    dateTxt->text = fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

} // namespace vex
