#pragma once

#include "engine/audio/sound_source.h"

#include <string>

namespace vex {

/// A source on a new child of `parent` that loops `clip` among the world's sounds, for a bank's music and ambience.
SoundSource& AddLoop(Object& parent, std::string name, const SoundClip& clip, float volume);

} // namespace vex
