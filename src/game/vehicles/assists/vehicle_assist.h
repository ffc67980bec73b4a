#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

/// Arcade help for the driver: it holds drifts, presses the vehicle down, and rolls it back onto its wheels.
/// Its strengths are accelerations.
class VehicleAssist : public VehiclePart {
public:
    bool basedOnWheelsGrounded = false; ///< The help on the ground needs every wheel down.

    float driftSpinAssist = 0.0f; ///< How firmly a slide is turned at the rate that the steering asks for.
    float driftSpinSpeed = 0.0f;  ///< That rate at full lock, in radians a second.
    float driftSpinExponent = 1.0f;
    bool autoSteerDrift = false; ///< The steering asks for an angle of drift instead.
    float maxDriftAngle = 70.0f;
    Curve driftSpinCurve = RampTo(10.0f); ///< By sideways speed.
    float driftPush = 0.0f;               ///< Keeps up the speed in a slide.
    bool straightenAssist = false;

    float downforce = 1.0f;
    bool invertDownforceInReverse = false;
    bool applyDownforceInAir = false;
    Curve downforceCurve = RampTo(20.0f); ///< By speed.

    bool autoRollOver = false;
    bool steerRollOver = false;
    float rollCheckDistance = 1.0f; ///< Must reach past the roof and the sides.
    float rollOverForce = 1.0f;
    float rollSpeedThreshold = 0.0f;
    bool rolledOver = false;

    bool angularDragOnJump = false; ///< Stops the nose dropping as the vehicle leaves a ramp.
    float fallSpeedLimit = kUnlimited;
    bool applyFallLimitUpwards = false;

    void OnStart() override { initialAngularDrag = rb->angularDrag; }
    void OnPhysicsStep() override;

private:
    void AssistOnGround();
    void SteadyTakeOff();
    float TargetSpin() const;
    float AutoSteeredSpin() const;
    void AssistSpin();
    void PushDrift();
    void ApplyDownforce();
    bool LiesOnRoofOrSide() const;
    void RollOver();
    void LimitFall();

    float groundedFactor = 0.0f;
    float initialAngularDrag = 0.0f;
    float angDragTime = 0.0f;
};

} // namespace vex
