#pragma once

#include "engine/particles/particle_system.h"

namespace vex {

class Animator;

/// The slot of a cassette player, as a trigger.
class Secret : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A stream of particles that pushes whatever loose thing they strike.
class ssss : public ParticleListener {
public:
    void OnParticleCollision(Object& other) override;
};

/// A figure that lurks somewhere on haunted nights, and rushes at a player who strays into its trigger.
class JumpScare : public Component {
public:
    std::array<float, 4> boundXZ{}; ///< The least and greatest x, then z, of where it lurks.
    float yPos = 4.0f;
    Ref<Animator> anim;

    void OnStart() override { Reset(); }

    void Scare();
    /// Back to lurking; its clip calls this too.
    void Reset();
};

/// A trigger whose contents the K key copies.
class CloneMachine : public Component {
public:
    Ref<Object> objPos; ///< Where things to be copied are put.
    Ref<Object> clonePos;
    std::vector<Ref<Object>> objectsToClone;

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void MakeClone();
};

} // namespace vex
