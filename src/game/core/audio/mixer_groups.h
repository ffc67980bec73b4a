#pragma once

#include "engine/audio/mixer.h"

namespace vex::mixer {

/// Lowered during slow motion.
inline constexpr std::string_view kSlowMotionPitch = "MyPitch";
/// Follows the time scale while the player drives.
inline constexpr std::string_view kTimeScalePitch = "MasterPitch";
/// Decibels; silences the world during a character switch.
inline constexpr std::string_view kWorldVolume = "Vol";

/// Everything that sounds in the world: people, weapons, props, music.
inline constexpr MixerGroup kWorld{kSlowMotionPitch, kWorldVolume};
/// Engines and tyres.
inline constexpr MixerGroup kVehicles{kTimeScalePitch, kWorldVolume};
/// The shared one-shot source, which is still heard during a character switch.
inline constexpr MixerGroup kOverWorld{kSlowMotionPitch, {}};

} // namespace vex::mixer
