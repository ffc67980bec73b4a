/*
 * Keeps the day and night ambience in balance and plays the shared one-shot sounds. Each frame
 * moves both loops towards a target volume chosen from the character switch and the time of day,
 * while one-shots go through the single source fetched in OnCreate.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/math/random.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"

namespace vex {
namespace {

constexpr float kDayVolume = 0.03f;
constexpr float kNightVolume = 0.1f;
constexpr float kCrossfadeRate = 1.0f; ///< Volume a second.
constexpr float kHushRate = 3.0f;
constexpr float kPunchlineDelay = 2.8f;

// Moves by at most rate times the frame's length. Night ambience at 0.1 fades out in 0.1 seconds
// at rate 1, and in about 0.03 at the hush rate of 3.
void Fade(SoundSource& source, float target, float rate)
{
    source.volume = MoveTowards(source.volume, target, rate * FrameTime());
}

} // namespace

void AudioManager::OnCreate()
{
    Instance = this;
    aud = Get<SoundSource>();
}

void AudioManager::OnFrame()
{
    // A switch overrides the time of day; once it ends, the code below brings the right loop back.
    if (GameManager::Instance->IsSwitching) {
        Fade(*dayAmb, 0.0f, kHushRate);
        Fade(*nightAmb, 0.0f, kHushRate);
        return;
    }
    const bool isDay = FxManager::Instance->IsDay;
    Fade(*dayAmb, isDay ? kDayVolume : 0.0f, kCrossfadeRate);
    Fade(*nightAmb, isDay ? 0.0f : kNightVolume, kCrossfadeRate);
}

void AudioManager::PlayCarSalesman()
{
    PlayGlobalAudio(thisCarCan);
    After(kPunchlineDelay, &AudioManager::PlayCarMeme);
}

SoundClip AudioManager::GetRandomFromArray(std::span<const SoundClip> clips)
{
    return clips.empty() ? SoundClip() : Random().Pick(clips);
}

SoundClip AudioManager::GetRandomThud() const
{
    // Four hits leave the first three to choose from; a single hit is kept, since dropping it
    // would leave silence.
    const std::span<const SoundClip> hits = carManHits;
    return GetRandomFromArray(hits.size() > 1 ? hits.first(hits.size() - 1) : hits);
}

} // namespace vex
