#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

/// What every engine has: an ignition, a boost tank, a voice, and smoke when it is hurt.
class Motor : public VehiclePart {
public:
    bool ignition = false;
    float power = 1.0f;
    Curve inputCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};

    float minPitch = 0.0f; ///< Of the SoundSource on its object.
    float maxPitch = 0.0f;
    float targetPitch = 0.0f; ///< From 0 at idle to 1 flat out.

    bool canBoost = true;
    bool boosting = false;
    bool boostPrev = false; ///< In the step before.
    float boost = 1.0f;     ///< What is left in the tank.
    float maxBoost = 1.0f;
    float boostBurnRate = 0.01f;                        ///< A fifth of the tank's use in a second.
    Curve boostPowerCurve{{0.0f, 0.1f}, {50.0f, 0.2f}}; ///< The share that boosting adds, by speed.
    Ref<SoundSource> boostLoopSnd;
    SoundClip boostStart;
    SoundClip boostEnd;
    std::vector<Ref<ParticleSystem>> boostParticles;

    float strength = 1.0f; ///< At 1, crashes do it no harm.
    float health = 1.0f;
    float damagePitchWiggle = 0.0f;
    Ref<ParticleSystem> smoke;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

protected:
    /// The share that boosting adds now; 0 when it is off.
    float BoostGain() const { return boosting ? boostPowerCurve.Evaluate(std::abs(vp->localVelocity.z)) : 0.0f; }
    void SetThrottle(float throttle) { actualInput = Sign(throttle) * inputCurve.Evaluate(std::abs(throttle)); }

    Ref<SoundSource> snd;
    float actualInput = 0.0f; ///< The throttle after its curve, signed.

private:
    void BurnBoost();
    bool MayBoost() const;
    void PlayBoostSounds();
    void UpdateSound();

    Ref<SoundSource> boostSnd;
    bool boostReleased = false;
    float initialSmokeEmission = 0.0f;
};

} // namespace vex
