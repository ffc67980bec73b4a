#pragma once

#include <string_view>

namespace vex {

/// A family of sources whose pitch and volume follow named values of the `Mixer`. The default follows none.
struct MixerGroup {
    std::string_view pitchValue;  ///< Names a pitch factor; 1 until it is set. At 0 the group holds still.
    std::string_view volumeValue; ///< Names a level in decibels; 0 until it is set.
};

/// The values that mixer groups follow. They are global and outlive scenes.
class Mixer {
public:
    static constexpr float kSilence = -80.0f; ///< Decibels at and below which a group is not heard at all.

    static void Set(std::string_view name, float value);
    /// Forgets every value, so that all groups play as authored.
    static void Reset();

    static float Pitch(const MixerGroup& group);
    /// The group's level as a factor.
    static float Gain(const MixerGroup& group);
};

} // namespace vex
