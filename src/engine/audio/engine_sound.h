#pragma once

#include "engine/audio/sound_source.h"

namespace vex {

/// The voice of a car's engine, blended from loops by what the engine is doing. Set `reading` every frame.
/// It is silent while disabled.
class EngineSound : public Component {
public:
    struct Reading {
        float speed = 0.0f; ///< Kilometres an hour.
        float rpm = 900.0f;
        bool isThrottleOpen = false;
        bool isShifting = false;
        bool isReversing = false;
    };

    Reading reading;
    float maxSpeed = 250.0f; ///< Kilometres an hour at which the engine is at its most strained.
    float maxRpm = 7000.0f;  ///< Where it is loudest.
    float volume = 1.0f;
    MixerGroup group;

    SoundClip pullingLoop;
    SoundClip coastingLoop;
    float loopRpm = 3000.0f; ///< What those two sound like at pitch 1.
    SoundClip reverseLoop;   ///< Optional, as is the next.
    SoundClip shiftClip;

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Ref<SoundSource> AddLoop(SoundClip clip);

    Ref<Object> loops; ///< A child that carries the sources.
    Ref<SoundSource> pulling, coasting, whine;
    float heardRpm = 0.0f;
    float load = 0.0f; ///< 0 coasting to 1 pulling.
    bool wasShifting = false;
};

} // namespace vex
