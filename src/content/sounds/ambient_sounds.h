#pragma once

#include "engine/audio/sound_clip.h"

#include <vector>

namespace vex::sounds {

SoundClip DayAmbienceLoop();
SoundClip NightAmbienceLoop();
SoundClip Crickets(); ///< The silence after a bad joke.
SoundClip Wind();
SoundClip Thunder();
std::vector<SoundClip> SpookyNoises();
std::vector<SoundClip> FireworkLaunches();
std::vector<SoundClip> FireworkBursts();

} // namespace vex::sounds
