#pragma once

#include "engine/scene/object.h"

namespace vex {

class HeliController;
class MeshRenderer;
class ParticleSystem;

/// A rotor: a child of the helicopter with a kinematic body and a box trigger round its blades.
class HeliPropeller : public Component {
public:
    enum class Type { MainRotor, TailRotor };

    Type RotorType = Type::MainRotor;
    Ref<Object> HeliBlades; ///< A main rotor's turn about their y axis, and a tail rotor's about their z.
    Ref<MeshRenderer> BladesBlur;
    Ref<ParticleSystem> HitParticles;
    bool crashed = false;
    float dmg = 0.0f; ///< Seconds for which the main rotor has been striking something.

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactStay(const Contact& contact) override;

    /// Tears the rotor off, which wrecks the helicopter and throws its pilot out.
    void Explode();

private:
    bool IsObstacle(const Collider& other) const;
    void Strike(const Collider& other);
    void ComeClear();
    /// Whether its helicopter is the one the player is offered or flies: no other loses its rotor.
    bool IsOnOfferOrFlown() const;

    Ref<HeliController> _heli;
    Ref<Collider> obstacle; ///< The last one touched.
    float _heliEngineForceValue = 0.0f;
    float _hitForce = 0.0f;
    bool _hit = false;
};

/// Makes the source on its object, a child of the helicopter, follow the engine.
class HeliSounds : public Component {
public:
    float volumeScale = 0.5f;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<HeliController> _heli;
};

} // namespace vex
