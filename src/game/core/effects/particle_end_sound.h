#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

#include <deque>

namespace vex {

/// Makes a fireworks display of the particle system beside it: a show every few minutes, with a sound where each
/// rocket is born and another where it dies.
class ParticleEndSound : public Component {
public:
    /// The last display created. All of them take their sounds from its pools.
    static inline Ref<ParticleEndSound> SharedInstance;

    static constexpr std::string_view kExplosionPool = "AudioExplosion";
    static constexpr std::string_view kShotPool = "AudioShot";

    struct Pool {
        std::string tag;
        Ref<Object> soundTemplate; ///< Has a SoundSource that plays on enable.
        int size = 0;
    };

    std::vector<Pool> pools;
    std::vector<SoundClip> audioExplosion;
    std::vector<SoundClip> audioShot;
    float poolReturnTimer = 1.5f; ///< Seconds for which a sound object stays active.
    float explosionMinVolume = 0.3f, explosionMaxVolume = 0.7f;
    float explosionPitchMin = 0.75f, explosionPitchMax = 1.25f;
    float shootMinVolume = 0.05f, shootMaxVolume = 0.1f;
    float shootPitchMin = 0.75f, shootPitchMax = 1.25f;
    bool yes = true; ///< Whether rockets are going up.

    void OnCreate() override { SharedInstance = this; }
    void OnStart() override;
    void OnLateFrame() override;

    /// Switches the rockets on or off, as a shot at the launcher does.
    void Activate();
    void StartFireworks();
    void StopFireworks();

    /// Sounds the pool's next object at `position`. Empty if the pool is missing or has nothing in it.
    Ref<Object> SpawnFromPool(std::string_view tag, Vec3 position);

private:
    void FillPool(const Pool& pool);
    void ScheduleShow();
    void Sound(std::string_view tag, Vec3 position);
    Sequence LateCall(Ref<Object> soundInstance) const;

    std::map<std::string, std::deque<Ref<Object>>, std::less<>> poolDictionary;
};

} // namespace vex
