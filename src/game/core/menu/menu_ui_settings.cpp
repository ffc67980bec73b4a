/*
 * Carries each setting between the store, the running game and the controls on the settings panel.
 * Loading reads the stored values, applies them through the same methods that the controls use,
 * and then sets the controls from the outcome. A toggle's handler reads the toggle and passes its
 * state on at once, whereas the two sliders wait until the panel closes. The progress manager
 * holds the live values that the rest of the game can read.
 */
#include "game/core/menu/menu_ui.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/display.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "engine/ui/buttons.h"
#include "engine/ui/slider.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/menu/graphics_options.h"
#include "game/core/state/loader.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "services/device/device.h"

namespace vex {
namespace {

constexpr int kEngineLevelsBelowOurs = 5;
constexpr std::array kDrawDistanceByQuality{0.5f, 1.0f, 3.0f, 4.0f};
constexpr float kSelectorY = -15.0f;
constexpr int kDefaultResolution = 2;
constexpr float kLowestSensitivity = 100.0f;

/// Puts a switch into effect for this run, and stores it for the next.
void PutInForce(bool ProgressManager::*setting, std::string_view key, bool on)
{
    (*ProgressManager::Instance).*setting = on;
    Settings().SetBool(key, on);
}

} // namespace

void MenuUI::LoadSettings()
{
    const KeyValueStore& stored = Settings();
    const int resolution = stored.GetInt(MyPlayerPrefs::Resolution, kDefaultResolution);
    const float sensitivity = stored.GetFloat(MyPlayerPrefs::Sensitivity);

    // Comes before ApplyShadows because it sets hasShadows too, counting a missing key as on.
    // ApplyShadows then settles the matter by the device's memory.
    SetQuality(stored.GetInt(MyPlayerPrefs::Quality));
    ApplyResolution(resolution);
    // A stored value under 100 gives way to the default; 100 itself is kept.
    ApplySensitivity(sensitivity < kLowestSensitivity ? ProgressManager::kDefaultSensitivity : sensitivity);
    ApplyShadows(stored.GetBool(MyPlayerPrefs::Shadow, HasShadowsByDefault(Device().memoryMb)));
    ApplyGyro(stored.GetBool(MyPlayerPrefs::GYRO, false));
    ApplyBlood(stored.GetBool(MyPlayerPrefs::Blood, true));
    // A toggle reports only changes, so these two cannot be left to theirs.
    ApplyFPS(stored.GetBool(MyPlayerPrefs::FPS, false));
    ApplySlowMoKills(stored.GetBool(MyPlayerPrefs::SMK, true));

    const ProgressManager& progress = *ProgressManager::Instance;
    // Set from the live fields, which the calls above have just filled, so the panel shows what is
    // in force.
    shadowTGL->SetOn(progress.shadowStatus);
    fpsToggle->SetOn(progress.ShowFps);
    SMKToggle->SetOn(progress.SMKs);
    gyroToggle->SetOn(progress.enableGyro);
    bloodToggle->SetOn(progress.enableBlood);
    // No sound setting is loaded here, so the toggle follows the volume that is already playing.
    soundToggle->SetOn(Audio::MasterVolume() > 0.0f);
    ResSlider->SetValue(static_cast<float>(resolution));
    senSlider->SetValue(progress.sensitivity);
}

void MenuUI::ShowSettings(bool show)
{
    if (Loader::Instance->IsLoading)
        return;
    anim->SetBool(kShowSettings, show);
    if (show) {
        AdManager::Instance->HideBannerTop();
    } else {
        // The cast drops any fraction, so 1.9 counts as step 1.
        ApplyResolution(static_cast<int>(ResSlider->Value()));
        ApplySensitivity(senSlider->Value());
    }
}

void MenuUI::SetQuality(int id)
{
    // The check also guards the two tables below, which have four entries. Level 3 gives index 2:
    // the selector goes to x 116, the engine level is 8 and the draw distance 3.0.
    const int level = ProgressManager::IsQualityLevel(id) ? id : DefaultQuality(Device().memoryMb);
    const int index = level - ProgressManager::kLowestQuality;
    qualitySelecter->SetLocalPosition({kQualityButtonX[index], kSelectorY, 0});

    ProgressManager& progress = *ProgressManager::Instance;
    progress.SetQuality(level + kEngineLevelsBelowOurs, kDrawDistanceByQuality[index]);
    progress.qualityLevel = level;
    // Copied after progress.SetQuality, so that it is the bias in force at the new level.
    progress.lodBias = TheQuality().lodBias;
    progress.ApplyRtxSettings(level);
    Settings().SetInt(MyPlayerPrefs::Quality, level);
    // Written last, so that the stored choice of shadows stands whatever the engine level brought
    // with it.
    TheQuality().hasShadows = Settings().GetInt(MyPlayerPrefs::Shadow, 1) != 0;
}

void MenuUI::ApplyResolution(int opt)
{
    const Vec2 view = ResolutionFor(opt, ProgressManager::Instance->maxRes);
    // Only the height counts. With a maxRes of 1920x1080, option 2 gives a view 810 high, which is
    // a scale of 0.75 on a screen 1080 high. The cap at 1 keeps a window smaller than the view
    // from being rendered above its own size.
    TheQuality().renderScale = std::min(view.y / ScreenSize().y, 1.0f);
    Settings().SetInt(MyPlayerPrefs::Resolution, opt);
}

void MenuUI::ApplySensitivity(float value)
{
    ProgressManager::Instance->SetTouchSensitivity(value);
}

void MenuUI::ApplyShadows(bool on)
{
    // The renderer has a flag of its own, so the stored switch alone would not change the picture.
    TheQuality().hasShadows = on;
    PutInForce(&ProgressManager::shadowStatus, MyPlayerPrefs::Shadow, on);
}

void MenuUI::ApplyGyro(bool on)
{
    PutInForce(&ProgressManager::enableGyro, MyPlayerPrefs::GYRO, on);
}

void MenuUI::ApplyBlood(bool on)
{
    PutInForce(&ProgressManager::enableBlood, MyPlayerPrefs::Blood, on);
}

void MenuUI::ApplyFPS(bool on)
{
    PutInForce(&ProgressManager::ShowFps, MyPlayerPrefs::FPS, on);
}

void MenuUI::ApplySlowMoKills(bool on)
{
    PutInForce(&ProgressManager::SMKs, MyPlayerPrefs::SMK, on);
}

void MenuUI::ApplySounds(bool on)
{
    Audio::SetMasterVolume(on ? 1.0f : 0.0f);
}

void MenuUI::SetShadows()
{
    ApplyShadows(shadowTGL->IsOn());
}

void MenuUI::SetGyro()
{
    ApplyGyro(gyroToggle->IsOn());
}

void MenuUI::SetBlood()
{
    ApplyBlood(bloodToggle->IsOn());
}

void MenuUI::SetFPS()
{
    ApplyFPS(fpsToggle->IsOn());
}

void MenuUI::SetSlowMoKills()
{
    ApplySlowMoKills(SMKToggle->IsOn());
}

void MenuUI::SetSounds()
{
    ApplySounds(soundToggle->IsOn());
}

void MenuUI::DoMagic()
{
    const int height = static_cast<int>(ScreenSize().y);
    // Dividing first makes the width a multiple of 16: a height of 1080 gives 1920, and 1000 gives
    // 111 * 16 = 1776.
    Display::Current()->SetWindowed(height / 9 * 16, height);
}

} // namespace vex
