#pragma once

#include "engine/audio/sound_clip.h"

#include <vector>

namespace vex {

enum class AudioOutput {
    Silent,   ///< Nothing is synthesised or mixed, but clips still take their time.
    Device,   ///< The default sound device.
    Loopback, ///< Mixed in step with the engine's clock, for `Audio::TakeRecording`.
};

/// One instant of the loopback output.
struct StereoSample {
    float left = 0.0f;
    float right = 0.0f;
};

/// Runs all that is playing. What game code can observe follows the engine's clock, whatever the output.
class Audio {
public:
    /// An output that cannot be opened leaves the game silent.
    static void Open(AudioOutput output);
    /// Stops every sound and the microphone, resets the mixer and the master volume, and goes silent.
    static void Close();
    static AudioOutput Output();

    /// Advances by one frame of unscaled seconds.
    static void Step(float seconds);

    /// Scales all that is heard; 0 to 1.
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    /// How many sounds are playing, heard or not.
    static int SoundCount();
    /// Whether any source is playing the clip.
    static bool IsPlaying(SoundClip clip);
    /// What the loopback output has mixed since the last call.
    static std::vector<StereoSample> TakeRecording();
};

} // namespace vex
