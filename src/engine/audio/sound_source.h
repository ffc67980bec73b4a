#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

/// Plays clips at its object's place, or straight into both ears. Its fields may be changed while it plays.
/// Disabling it stops all its sounds, and while disabled it starts none.
class SoundSource : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    SoundClip clip;
    bool loops = false;
    bool playsOnEnable = false;
    bool isMuted = false;
    float volume = 1.0f; ///< 0 to 1.
    float pitch = 1.0f;  ///< Also the pace. At 0 the sound holds still.
    MixerGroup group;

    bool isSpatial = false;    ///< Heard from its direction, and fainter with distance.
    float nearDistance = 6.0f; ///< World units within which a spatial sound has its full volume.
    float farDistance = 90.0f; ///< Beyond this it is not heard.

    /// Plays `clip` from its beginning, in place of what the last call started.
    void Play();
    /// Plays a clip once, over whatever else is playing. `loudness` scales the source's volume.
    void PlayOneShot(SoundClip shot, float loudness = 1.0f);
    /// Stops `clip` and the one-shots.
    void Stop();
    /// Whether `clip` or any one-shot is sounding.
    bool IsPlaying() const { return *soundCount > 0; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class Playlist;

    Transient<int> soundCount;
};

/// The ears. Of those enabled, the one enabled last hears; without any, the main camera does.
class SoundListener : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// Where the game is heard from. Empty when there is neither a listener nor a camera.
    static Ref<Object> Ears();

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSeat seat;
};

} // namespace vex
