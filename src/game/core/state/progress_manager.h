#pragma once

#include "engine/scene/object.h"
#include "game/core/state/costume.h"

namespace vex {

struct Material;

/// The state of the run, on the object that survives every scene load. None of it outlives the process: what must is
/// also written to `Settings()`.
class ProgressManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<ProgressManager> Instance;

    static constexpr int kLowestQuality = 1;
    static constexpr int kHighestQuality = 4;
    static constexpr float kDefaultSensitivity = 500.0f;

    static constexpr bool IsQualityLevel(int level) { return level >= kLowestQuality && level <= kHighestQuality; }

    int deaths = 0; ///< Restarts of the city in this run.
    int selectedCharacter = 0;
    int menuLoadedCount = -1; ///< 0 in the run's first menu.
    float drawDistanceMultiplyer = 1.0f;
    float sensitivity = kDefaultSensitivity;
    float gyro_sensitivity = 0.8f;
    float sniperSensitivity = 0.0f;
    float lodBias = 0.0f; ///< The quality level's own, to restore after a camera flight.
    int qualityLevel = 0; ///< 1 to 4 once the menu has applied the settings.
    int multiplayerMenuLoaded = 0;
    bool ShowFps = false;
    bool SMKs = false; ///< Slow motion on kills.
    Vec2 maxRes;       ///< The screen's native size, in pixels.
    bool shadowStatus = true;
    bool enableGyro = false;
    bool enableBlood = false;
    bool OnlineMode = false;   ///< Components shared by both modes branch on this.
    bool show_menu_ad = false; ///< An interstitial is due in the multiplayer menu.
    bool event_april_fools = false;
    bool event_zimbrel = false;
    std::array<int, kHighestQuality> carDistances{90, 100, 120, 140}; ///< Cull distances, from quality level 1 up.
    Costume myCostume;

    // The multiplayer loadout, as gun ids.
    int primaryWeapon = 1;
    int secondaryWeapon = 6;
    int grenadeWeapon = 2;
    int meleeWeapon = 3;

    // Materials that the wind moves only at the higher quality levels.
    std::vector<std::shared_ptr<Material>> treeMats;
    std::vector<std::shared_ptr<Material>> vegtationMats;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Loads the city again, and counts a death.
    void Restart();
    void LoadGameScene();
    void LoadMenuScene();
    /// The city has started.
    void InitScene();
    /// The bill is an advert: no money is taken.
    void DeductHospitalBills();

    void LoadGyro();
    void SetTouchSensitivity(float basicSens);
    void SetGyroSensitivity(float value);
    /// `id` is one of the engine's quality levels.
    void SetQuality(int id, float drawDist);
    void ApplyRtxSettings(int settingLevel);
    /// The entry of `carDistances` for the quality level.
    int CarDistance() const;

    void ReportFoundCassette();
    void ReportGunPurchase(std::string_view gunName);
};

/// Undoes a pause or slow motion. The time scale, physics step and mixer outlive scenes, and would leak into the next.
void RestoreNormalSpeed();

} // namespace vex
