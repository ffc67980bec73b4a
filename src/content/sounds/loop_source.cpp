/*
 * Gives a looping sound a child object of its own, so one parent can carry several, each
 * adjustable through the returned source.
 */
#include "content/sounds/loop_source.h"

#include "game/core/audio/mixer_groups.h"

namespace vex {

SoundSource& AddLoop(Object& parent, std::string name, const SoundClip& clip, float volume)
{
    auto& source = parent.AddChild(std::move(name)).Add<SoundSource>();
    source.clip = clip;
    source.loops = true;
    source.volume = volume;
    source.group = mixer::kWorld;
    return source;
}

} // namespace vex
