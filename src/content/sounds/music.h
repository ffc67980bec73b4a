#pragma once

#include "engine/audio/sound_clip.h"

#include <vector>

namespace vex::sounds {

SoundClip MenuMusic();
SoundClip LoadingMusic();
SoundClip ChaseMusic();
SoundClip RaceMusic();
SoundClip TaxiMusic();
SoundClip FolkMusic();
SoundClip DanceMusic();
SoundClip BeatBox();

// Tunes that end, where those above loop.
SoundClip PanicTune();
SoundClip HappyTune();
/// What radios, pianos and other music makers play when they are poked.
std::vector<SoundClip> Ditties();

} // namespace vex::sounds
