#pragma once

#include "engine/audio/sound_clip.h"

#include <string_view>
#include <vector>

namespace vex::sounds {

/// The first is the long one for a fall.
std::vector<SoundClip> Screams();
std::vector<SoundClip> FearCries();
std::vector<SoundClip> ZombieGroans();
std::vector<SoundClip> Cheers();
SoundClip Oof();

/// Six, one for each way of waving.
std::vector<SoundClip> Greetings();
std::vector<SoundClip> PoliceShouts();
std::vector<SoundClip> TaxiGreetings();
std::vector<SoundClip> TaxiGoodbyes();
SoundClip PizzaRant();
/// Breaks off just as one of `SalesPunchlines` should finish the sentence.
SoundClip SalesPitch();
std::vector<SoundClip> SalesPunchlines();
SoundClip RaceStart();

/// Any English word or line, in a man's voice at a natural pace.
SoundClip Spoken(std::string_view text);

} // namespace vex::sounds
