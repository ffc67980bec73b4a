#pragma once

#include "engine/audio/sound_clip.h"

namespace vex::sounds {

SoundClip ButtonClick();
SoundClip DigitalButton(); ///< A phone key's beep.
SoundClip Tick();
SoundClip Blip(); ///< Rising: something has appeared.
SoundClip Dun();  ///< A low, final note: something is over.
SoundClip Pop();
SoundClip Swoosh(); ///< A panel sliding in or out.
SoundClip Error();
SoundClip Message();
SoundClip Cash();
SoundClip Pickup();
SoundClip Shutter();
SoundClip Delivery(); ///< A puff and a sparkle: something has been conjured up.

SoundClip TaskComplete();
SoundClip MissionComplete();
SoundClip Jingle();
SoundClip Wasted();     ///< A sad trombone.
SoundClip ShockSting(); ///< Three dramatic chords.
SoundClip JumpScare();
SoundClip ZombieModeStart();

} // namespace vex::sounds
