#pragma once

#include "engine/audio/sound_clip.h"

#include <vector>

namespace vex::sounds {

enum class EngineVoice { Saloon, Sports, Muscle, Diesel, Bike, Kart, Electric, Hover };

/// Revolutions a minute of `EngineLoop` at pitch 1.
inline constexpr float kEngineLoopRpm = 3000.0f;

/// An engine pulling. Good from pitch 0.3 (idle) to 2.5.
SoundClip EngineLoop(EngineVoice voice);
/// The same engine with the throttle shut: duller, with a burble.
SoundClip CoastingLoop(EngineVoice voice);
SoundClip GearShift();
SoundClip ReverseWhineLoop();
SoundClip BoostStart();
SoundClip BoostLoop();
SoundClip BoostEnd();

SoundClip ScreechLoop();
SoundClip GravelSkidLoop();
SoundClip RimScrapeLoop();
std::vector<SoundClip> TyreHits();
SoundClip RimHit();
SoundClip TyreLeak();
SoundClip TyrePop();
std::vector<SoundClip> Crashes();
SoundClip CarDoor();

std::vector<SoundClip> Horns();
SoundClip SirenLoop();

SoundClip RotorLoop();
SoundClip PropellerLoop();
SoundClip JetLoop();
SoundClip RunwayRollLoop();
SoundClip Touchdown();
SoundClip PlaneFlyBy();

} // namespace vex::sounds
