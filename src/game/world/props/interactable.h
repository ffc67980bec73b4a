#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

/// A prop that answers to a poke or a shot. The first of its three flags that is set says how.
class Interactable : public Component {
public:
    bool Music = true;
    bool switchLight = false;
    bool zombieSwitch = false;
    std::vector<SoundClip> voices;
    Ref<Object> thingToSwitch;

    /// `pos` is where a shot struck it, or zero for a poke.
    void Interact(Vec3 pos);
};

} // namespace vex
