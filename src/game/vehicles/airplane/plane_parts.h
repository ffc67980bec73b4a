#pragma once

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace vex {

class AirplaneControls;
class MeshRenderer;
class ParticleSystem;
class SoundSource;
class Trail;

/// A behaviour on or below an airplane's root, which runs while that airplane is flown.
class PlanePart : public Component {
public:
    Ref<AirplaneControls> planeMovement;

    void OnCreate() override;
    virtual bool RunsWhenParked() const { return false; }
};

/// Passes on the contacts that the airplane itself is not listening for: in its first seconds, and as a wreck.
/// It goes on the root, after the controls.
class PlaneCollider : public Component {
public:
    static constexpr float kTimeBetweenContacts = 0.2f;

    Ref<AirplaneControls> planeController;
    bool CanCheckCollsion = true;

    void OnContactEnter(const Contact& contact) override;
    void ResetCheck() { CanCheckCollsion = true; }
};

/// Swings the control surfaces about their origins.
class PlaneFlaps : public PlanePart {
public:
    Ref<Object> elevator;
    Ref<Object> rudder;
    Ref<Object> aileronR;
    Ref<Object> aileronL;

    void OnFrame() override;
};

class PlanePropeller : public PlanePart {
public:
    Ref<Object> low;  ///< The blades.
    Ref<Object> high; ///< The blur that replaces them.

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowBlur(bool show);

    float power = 0.0f;
    float lowrot = 0.0f;     ///< Degrees.
    float randomizer = 1.0f; ///< Keeps the propellers of one airplane out of step.
};

/// Makes a propeller's blur flicker.
class PropellerAnimation : public PlanePart {
public:
    Ref<MeshRenderer> rend;
    std::array<MaterialPtr, 2> mats;

    void OnStart() override;

private:
    void Flicker();

    bool yes = false;
};

class PlaneSounds : public PlanePart {
public:
    Ref<SoundSource> idle, mid, high, far; ///< The engine's loops.
    Ref<SoundSource> planeRoll;
    Ref<SoundSource> land;
    Curve idle_volume;      ///< By throttle.
    Curve planeRoll_Pitch;  ///< By speed.
    Curve planeRoll_Volume; ///< By speed.

    void OnFrame() override;
    bool RunsWhenParked() const override { return true; }
};

class PlaneEffects : public PlanePart {
public:
    std::vector<Ref<ParticleSystem>> tyreSkid;
    std::vector<Ref<ParticleSystem>> engineSmoke;
    Ref<Object> engineExhaustPs;

    void OnFrame() override;
    void OnDisable() override;
    void Landed();
    void EngineSmoke();
};

/// Widens the wing tips' trails with speed.
class PlaneTrails : public PlanePart {
public:
    Ref<Trail> trail1;
    Ref<Trail> trail2;

    void OnFrame() override;
};

/// On an airplane that an animation flies, for its events to call.
class MyPlane : public Component {
public:
    void PlaySound();
};

} // namespace vex
