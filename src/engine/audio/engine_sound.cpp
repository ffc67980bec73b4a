#include "engine/audio/engine_sound.h"

namespace vex {
namespace {

// How quickly what is heard follows the reading, per second.
constexpr float kRevRate = 14.0f;
constexpr float kLoadRate = 8.0f;

constexpr float kIdleVolume = 0.45f;
constexpr float kCoastingVolume = 0.7f;
constexpr float kStrainPitch = 0.12f; ///< Added at top speed, so that each gear ends a little higher than the last.
constexpr float kWhineSpeed = 35.0f;  ///< Kilometres an hour at which reverse gear whines at full volume and pitch 1.
constexpr float kLowestWhine = 0.3f;

} // namespace

void EngineSound::OnEnable()
{
    if (!loops) {
        loops = Owner().AddChild("Engine loops");
        loops->SetActive(false);
        pulling = AddLoop(pullingLoop);
        coasting = AddLoop(coastingLoop);
        whine = AddLoop(reverseLoop);
    }
    heardRpm = 0.0f;
    loops->SetActive(true);
}

void EngineSound::OnLateFrame()
{
    heardRpm = Lerp(heardRpm, reading.rpm, kRevRate * FrameTime());
    load = MoveTowards(load, reading.isThrottleOpen && !reading.isShifting ? 1.0f : 0.0f, kLoadRate * FrameTime());

    // The two loops are unrelated, so their powers add up, not their levels.
    const float loudness = volume * Lerp(kIdleVolume, 1.0f, heardRpm / maxRpm);
    pulling->volume = loudness * std::sqrt(load);
    coasting->volume = loudness * std::sqrt(1.0f - load) * kCoastingVolume;
    pulling->pitch = coasting->pitch = heardRpm / loopRpm * (1.0f + kStrainPitch * Clamp01(reading.speed / maxSpeed));

    const float reverseShare = reading.speed / kWhineSpeed;
    whine->volume = MoveTowards(whine->volume, reading.isReversing ? volume * Clamp01(reverseShare) : 0.0f,
                                kLoadRate * FrameTime());
    whine->pitch = std::max(reverseShare, kLowestWhine);

    if (reading.isShifting && !wasShifting)
        coasting->PlayOneShot(shiftClip);
    wasShifting = reading.isShifting;
}

void EngineSound::OnDisable()
{
    if (loops)
        loops->SetActive(false);
}

Ref<SoundSource> EngineSound::AddLoop(SoundClip clip)
{
    SoundSource& source = loops->Add<SoundSource>();
    source.clip = clip;
    source.loops = source.playsOnEnable = source.isSpatial = true;
    source.volume = 0.0f;
    source.group = group;
    return source;
}

} // namespace vex
