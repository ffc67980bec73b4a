#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <vector>

namespace vex {

class Look;
class ParticleSystem;

/// The match's effects: the particles of hits, blood, blasts, fences and trees, the camera's shake at a blast, and the
/// sky, which turns red while someone has the power-up.
class MPFxManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPFxManager> Instance;

    static constexpr float kEnvironmentPeriod = 0.1f;
    static constexpr float kExplosionCopyLife = 5.0f;
    // The sky's tint is taken against a neutral grey of 0.4922, which leaves the sky as it is.
    static constexpr float kNeutralTint = 0.4922f;
    static constexpr Color kBlueSky{1, 1, 1, 1};
    static constexpr Color kRedSky{0.49f / kNeutralTint, 0.137f / kNeutralTint, 0.137f / kNeutralTint, 1};

    Ref<ParticleSystem> hitPs, clapPs, bloodPs, explosionPs, carSpawnPs, musicPs, fencePs, treePs, dustPs, snowPs;
    Ref<ParticleSystem> smokeFirePs, rainbowXplosion, sparksPs;
    Ref<Object> skidPs, spookyStuff;
    std::vector<MaterialPtr> UltraMats; ///< Glossy at the highest quality; let go once set.
    std::vector<TexturePtr> clotheTextures;
    TexturePtr black2x2;
    Color defaultHitColor = kWhite; ///< The hit particles' own colour, taken at the start.
    MaterialPtr skyMat;
    std::vector<Ref<Object>> CCtvCameras;
    bool showblood = false;
    Ref<Look> look; ///< The main camera's.
    Ref<Object> gunPLight;
    Ref<Object> doorToOpen;
    float doorTargetRot = 0.0f;
    float camDist = 10.0f;

    void OnCreate() override { Instance = *this; }
    void OnStart() override;
    void OnDestroy() override;

    /// Nothing changes with the hour in a match.
    void UpdateEnvironment() {}
    void MakeSkyBlue();
    void MakeSkyRed();
    /// The blast at `pos`, in a copy while the last one still burns, and the camera shakes by its distance.
    void PlayExplosionPs(Vec3 pos);
    void ShakeCam(Object& t, float dist);
    void PlayHit(Vec3 pos);
    void PlayBloodPs(Vec3 pos);
    void PlayFencePs(Vec3 pos, Vec3 euler);
    void PlayGloabalPs(ParticleSystem& ps, Vec3 pos);
    TexturePtr GetRandomSuit() const;
    /// Notes which way a door would swing, and creaks.
    void OpenDoor(Object& door);
};

} // namespace vex
