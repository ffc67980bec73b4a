#pragma once

#include "engine/audio/sound_source.h"

#include <span>
#include <vector>

namespace vex {

/// One playing of a clip. It runs by the engine's clock, whether or not anything is heard.
struct Sound {
    std::uint64_t id = 0;
    SoundSource* source = nullptr; ///< A source stops its sounds when it is disabled, so this never dangles.
    SoundClip clip;
    float loudness = 1.0f;
    bool isOneShot = false;
    float time = 0.0f; ///< Seconds into the clip.

    bool Loops() const { return !isOneShot && source->loops; }
    float Pitch() const { return std::max(source->pitch * Mixer::Pitch(source->group), 0.0f); }
};

/// All that is playing, oldest first. For the audio module only.
class Playlist {
public:
    void Play(SoundSource& source);
    void PlayOneShot(SoundSource& source, SoundClip clip, float loudness);
    void Stop(const SoundSource& source);
    void StopAll();

    /// Moves every sound on, and returns the ids of those that have reached their end.
    std::vector<std::uint64_t> Advance(float seconds);
    std::span<const Sound> Sounds() const { return sounds; }

private:
    void Add(Sound sound);
    template <class Test>
    void RemoveIf(Test test);

    std::vector<Sound> sounds;
    std::uint64_t lastId = 0;
};

Playlist& ThePlaylist();

} // namespace vex
