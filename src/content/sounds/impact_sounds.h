#pragma once

#include "engine/audio/sound_clip.h"

#include <vector>

namespace vex::sounds {

std::vector<SoundClip> Footsteps();
SoundClip Jump();
SoundClip Land();

SoundClip Woosh();
SoundClip LongWoosh();
SoundClip Slap();
SoundClip Punch();
SoundClip Bonk();
SoundClip Boing();
SoundClip Splat();
SoundClip Zap();

/// A body meeting something hard. The last also dents metal.
std::vector<SoundClip> BodyThuds();
/// Fences and trees giving way.
std::vector<SoundClip> WoodCrashes();
SoundClip GlassShatter();

SoundClip Door();
SoundClip SlidingDoor();
SoundClip GateBeep();
SoundClip GolfHit();
SoundClip BallBounce();
SoundClip BowlingRoll();
SoundClip BowlingStrike();

} // namespace vex::sounds
