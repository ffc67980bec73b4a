/*
 * Plays the match's one-shot clips on a single sound source and picks random ones from its clip
 * sets; OnCreate publishes the Instance and finds a source if none was assigned, and without one
 * PlayGlobalAudio stays silent.
 */
#include "game/multiplayer/match/mp_audio_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "game/core/state/progress_manager.h"

namespace vex {

void MPAudioManager::OnCreate()
{
    Instance = *this;
    if (!aud)
        aud = Get<SoundSource>();
}

void MPAudioManager::PlayGlobalAudio(const SoundClip& clip)
{
    if (aud)
        aud->PlayOneShot(clip);
}

void MPAudioManager::PlayCarSalesman()
{
    PlayGlobalAudio(thisCarCan);
    After(kCarMemeDelay, &MPAudioManager::PlayCarMeme);
}

SoundClip MPAudioManager::GetRandomFromArray(std::span<const SoundClip> clips)
{
    return clips.empty() ? SoundClip() : Random().Pick(clips);
}

SoundClip MPAudioManager::GetRandomScream() const
{
    const ProgressManager* state = ProgressManager::Instance.Ptr();
    return state && state->event_april_fools ? oof : GetRandomFromArray(manScream);
}

SoundClip MPAudioManager::GetRandomThud() const
{
    // The last clip is dropped only from sets of two or more, so a lone clip can still be played.
    const std::span<const SoundClip> hits = carManHits;
    return GetRandomFromArray(hits.size() > 1 ? hits.first(hits.size() - 1) : hits);
}

} // namespace vex
