#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

class SoundSource;

/// The match's sounds: what everyone hears alike, the countdown's blip and the last minute's music.
class MPAudioManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPAudioManager> Instance;

    Ref<SoundSource> globalSource;
    Ref<SoundSource> gangMusic; ///< On an object of its own, inactive until the last minute.
    SoundClip blip;
    SoundClip join;
    SoundClip leave;
    SoundClip victory;
    SoundClip defeat;
    SoundClip fleshHit; ///< A shot or blow that went into another player.
    SoundClip woosh;    ///< A swing or a throw.

    void OnCreate() override { Instance = *this; }

    void PlayGlobalAudio(const SoundClip& clip);
    void PlayBlip() { PlayGlobalAudio(blip); }
    void PlayFleshHit() { PlayGlobalAudio(fleshHit); }
};

} // namespace vex
