#include "game/multiplayer/match/mp_audio_manager.h"

#include "engine/audio/sound_source.h"

namespace vex {

void MPAudioManager::PlayGlobalAudio(const SoundClip& clip)
{
    if (globalSource)
        globalSource->PlayOneShot(clip);
}

} // namespace vex
