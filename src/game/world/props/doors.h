#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

/// A barrier that sinks for a player who has stood before it for three beeps, and rises again behind them.
class TailGate : public Component {
public:
    float d = 6.0f; ///< Its reach, in world units.
    SoundClip opensound;
    int beeps = 0;
    bool tailGateOpen = false;

    void OnStart() override;
    void OnFrame() override;
    void CheckPlayer();

private:
    bool IsPlayerInFront() const;
};

/// Two leaves that part while the player is near. They are shut at local position zero.
class SlidingDoor : public Component {
public:
    Ref<Object> door1;
    Ref<Object> door2;
    Vec3 door1P; ///< Local positions when open.
    Vec3 door2P;
    bool doorLocked = true; ///< Shut or shutting.
    SoundClip doorSound;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace vex
