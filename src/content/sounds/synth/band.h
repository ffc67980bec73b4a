#pragma once

#include "content/sounds/synth/wave.h"

namespace vex::synth {

/// Plays one note: its pitch in hertz, and how long it is held.
using Instrument = Wave (*)(float pitch, float seconds);

Wave Chime(float pitch, float seconds);
Wave Marimba(float pitch, float seconds);
Wave Pluck(float pitch, float seconds);
Wave Bass(float pitch, float seconds);
Wave Brass(float pitch, float seconds);
Wave Whistle(float pitch, float seconds);
Wave Arcade(float pitch, float seconds);

/// Plays words of `step` seconds each: a note ("C4", "F#3", "Bb2"), a chord ("C4+E4+G4"), "-" to hold the last one,
/// or "." to rest. A "|" is a bar line and takes no time.
Wave Play(Instrument instrument, float step, std::string_view score);

/// Plays letters of `step` seconds each, `times` over: k kick, s snare, h hi-hat, anything else a rest.
Wave Drums(float step, std::string_view pattern, int times = 1);

} // namespace vex::synth
