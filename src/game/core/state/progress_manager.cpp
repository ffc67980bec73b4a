/*
 * Holds the state of the run and asks the loader for the city or the menu, restoring normal speed
 * before a restart or a return to the menu. Sensitivity changes go to a field and to the stored
 * settings together, while quality changes reach the engine, the draw distance and the plant
 * materials through separate calls.
 */
#include "game/core/state/progress_manager.h"

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/scene_index.h"
#include "services/analytics/analytics.h"

namespace vex {
namespace {

/// Seconds for which the loading screen shows before the menu or the city is loaded: time to read the tip.
constexpr int kLoadDelay = 2;

// The quality levels from which the wind blows.
constexpr int kWindInTrees = 3;
constexpr int kWindInGrass = 4;

// Swaps the shader on the shared material itself, so whatever is drawn with that material changes
// too.
void SetWind(const std::vector<MaterialPtr>& materials, bool isWindy)
{
    for (const MaterialPtr& material : materials)
        material->shader = FindShader(isWindy ? "MyShaders/Unlit GRASS" : "MyShaders/Unlit GRASS_No Wind");
}

} // namespace

void ProgressManager::OnCreate()
{
    Instance = this;
}

void ProgressManager::OnStart()
{
    maxRes = Display::Current()->MonitorSize();
    SetTargetFrameRate(kDefaultFrameRate);
    LoadGyro();
}

void ProgressManager::OnFrame()
{
    if (!KeyPressed(Key::T))
        return;
    SetCursorLocked(!IsCursorLocked());
    if (const Ref<AudioManager> sounds = AudioManager::Instance)
        sounds->PlayGlobalAudio(sounds->thunder);
}

void ProgressManager::Restart()
{
    RestoreNormalSpeed();
    // Counted before the loader is called, because `StartLoading` picks from the restart tips only
    // when `deaths` is above 0. The first restart therefore already shows one.
    LogInfo("Deaths: {}", ++deaths);
    Loader::Instance->StartLoading(kCityScene, 0);
}

void ProgressManager::LoadGameScene()
{
    Loader::Instance->StartLoading(kCityScene, kLoadDelay);
}

void ProgressManager::LoadMenuScene()
{
    // The loader counts its delay in game time, so at a time scale of 0 the two seconds would
    // never pass and the menu would not load.
    RestoreNormalSpeed();
    Loader::Instance->StartLoading(kMenuScene, kLoadDelay);
}

void ProgressManager::InitScene()
{
    // A city entered with no deaths shows no advert; after the first restart, `deaths` is 1 and it
    // does.
    if (deaths > 0)
        DeductHospitalBills();
}

void ProgressManager::DeductHospitalBills()
{
    AdManager::Instance->ShowInterstitial(AdManager::Restart);
}

void ProgressManager::LoadGyro()
{
    // With nothing saved this yields 1.0, which replaces the field's initial 0.8.
    gyro_sensitivity = Settings().GetFloat(MyPlayerPrefs::Gyro_Sensitivity, 1.0f);
}

void ProgressManager::SetTouchSensitivity(float basicSens)
{
    sensitivity = basicSens;
    Settings().SetFloat(MyPlayerPrefs::Sensitivity, basicSens);
}

void ProgressManager::SetGyroSensitivity(float value)
{
    gyro_sensitivity = value;
    Settings().SetFloat(MyPlayerPrefs::Gyro_Sensitivity, value);
}

void ProgressManager::SetQuality(int id, float drawDist)
{
    // Only the engine's level changes here. `qualityLevel`, which `CarDistance` reads, keeps its
    // value.
    TheQuality().SetLevel(id);
    drawDistanceMultiplyer = drawDist;
}

void ProgressManager::ApplyRtxSettings(int settingLevel)
{
    if (!IsQualityLevel(settingLevel))
        return;
    // Level 4 moves both grass and trees, level 3 only the trees, and levels 1 and 2 neither.
    SetWind(vegtationMats, settingLevel >= kWindInGrass);
    SetWind(treeMats, settingLevel >= kWindInTrees);
}

int ProgressManager::CarDistance() const
{
    // The clamp covers the initial `qualityLevel` of 0, which counts as level 1 and gives entry 0,
    // or 90. Level 3 gives entry 2, or 120.
    return carDistances[std::clamp(qualityLevel, kLowestQuality, kHighestQuality) - kLowestQuality];
}

void ProgressManager::ReportFoundCassette()
{
    ReportAnalyticsEvent("Cassette Found");
}

void ProgressManager::ReportGunPurchase(std::string_view gunName)
{
    ReportAnalyticsEvent(fmt::format("Bought Gun: {}", gunName));
}

void RestoreNormalSpeed()
{
    SetTimeScale(1.0f);
    SetPhysicsStep(kDefaultPhysicsStep);
    Mixer::Reset();
}

} // namespace vex
