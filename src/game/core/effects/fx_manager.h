#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace vex {

class Animator;
class Look;

/// A prop that turns for ever about its own axes.
struct Spinner {
    Ref<Object> obj;
    Vec3 axis;
    float speed = 0.0f; ///< Degrees a second.
};

/// A foliage material, and what it wears at each time of day.
struct TreeInfo {
    MaterialPtr material;
    TexturePtr dayTexture;
    TexturePtr EveTexture;
    TexturePtr nightTexture;
};

/// The city's environment and effects: day and night, the two powers and their bar, the shared particle systems,
/// and whatever moves for show.
class FxManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<FxManager> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Shared particle systems, moved to wherever they are wanted.

    Ref<ParticleSystem> hitPs, clapPs, bloodPs, explosionPs, carSpawnPs, musicPs, fencePs, treePs, dustPs, starPs;
    Ref<ParticleSystem> snowPs, smokeFirePs, rainbowXplosion, sparksPs;
    Ref<Object> skidPs; ///< Copied to each wheel that smokes.
    Color defaultHitColor = kWhite;
    bool showblood = false;

    void PlayHit(Vec3 pos);
    void PlayBloodPs(Vec3 pos);
    void PlayFencePs(Vec3 pos, Vec3 eulerRot);
    void PlayGloabalPs(ParticleSystem& ps, Vec3 pos);
    /// Also shakes the main camera.
    void PlayExplposionPs(Vec3 pos);
    void ShakeCam(Object& t, float dist);

    // The powers, which share one bar.

    static constexpr float kFullBar = 100.0f;

    float slowMoScale = 0.2f;
    float slowMoDrainTime = 2.0f;    ///< Of the bar, in a second of game time.
    float freezePowDrainTime = 0.4f; ///< Likewise.
    float powRefillTime = 0.0f;      ///< Likewise: the drain of the power last used.
    float powerTimer = kFullBar;
    bool IsSlowMo = false;
    bool IsUsingFreezePow = false;
    bool powerActive = false;
    Ref<Look> look; ///< The main camera's.

    void SloMoButton();
    void FreezePowButton();
    /// Multiplies the time scale, so two calls slow it twice.
    void SLowMo(float scale);
    void NormalMo();
    /// Slow motion for `delay` seconds of game time, free of charge. Ignored during slow motion.
    void SloMoShort(float scale, float delay);
    void NormalMoShort();

    // The time of day. The "DayNight" animation writes the first group of fields.

    static constexpr std::string_view kDayNight = "DayNight";
    static constexpr std::string_view kLightning = "t"; ///< The animator's trigger.
    static constexpr float kHoursInDay = 24.0f;

    float MyTime = 0.0f; ///< The hour, 0 to 24.
    bool IsDay = true;
    Color ambientColor = kWhite, treeTint = kWhite, eyeTint = kWhite, skyTint = kWhite;

    Ref<Animator> anim;
    MaterialPtr treeMat, eyeMat, skyMat;
    std::vector<TreeInfo> treeInfos;
    std::vector<Ref<Object>> HourArms, MinuteArms;
    Ref<Object> spookyStuff; ///< Seen on one night in twenty.

    /// `t` is the share of the day since midnight.
    void SetTimeOfDay(float t);
    void SkipTime(float hours);
    void SetTrees_Day() { DressTrees(&TreeInfo::dayTexture); }
    void SetTrees_Evening() { DressTrees(&TreeInfo::EveTexture); }
    void SetTrees_Night() { DressTrees(&TreeInfo::nightTexture); }
    void SwitchDay();
    void SpookySounds();
    void UpdateEnvironment();

    // Scenery.

    std::vector<Spinner> spinners;
    Ref<Object> helicopter;
    Ref<Object> houseLight;             ///< Hidden while shadows are off.
    Ref<Object> grassUltra;             ///< Shown at the highest quality.
    std::vector<MaterialPtr> UltraMats; ///< Glossy at the highest quality.
    MaterialPtr water, lakeWater;
    float waterSpeed = 0.0f; ///< Texture widths a second.
    Ref<Object> doorToOpen;
    float doorTargetRot = 0.0f;
    float doorOpenAngle = 130.0f;

    /// Opens a shut door and shuts an open one. A door in mid-swing carries on.
    void OpenDoor(Object& door);
    void StartHelicopter();
    void StopHelicopter();

    // Clothes.

    std::vector<TexturePtr> clotheTextures, zombieClothes;
    TexturePtr black2x2; ///< For whatever has been burnt.

    TexturePtr GetRandomSuit() const;

private:
    static constexpr float kEnvironmentPeriod = 0.1f;

    void SlowTime(float scale);
    void UpdatePowersBar();
    void DressTrees(TexturePtr TreeInfo::*texture);
    void ApplyQuality();
    void MoveScenery();
    void MoveSnow();
    void SetClocks();

    Vec3 lastPlayerPosition;
};

} // namespace vex
