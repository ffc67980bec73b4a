#pragma once

#include <span>

namespace vex {

/// The first recording device, at `kSampleRate`. Only its latest moment is kept, and never stored.
class Microphone {
public:
    /// Returns false, and stays silent, when there is no device or the game runs without sound.
    static bool Start();
    static void Stop();
    static bool IsRecording();

    /// The newest `count` samples in [-1, 1], oldest first; empty until that many have been heard. Valid until the
    /// next call.
    static std::span<const float> Latest(int count);
};

} // namespace vex
