#pragma once

#include "game/vehicles/wheels/wheel_base.h"

namespace vex {

struct HoverContact {
    bool grounded = false;
    Ref<Collider> col;
    Vec3 point;
    Vec3 normal = kUp;
    Vec3 relativeVelocity; ///< In the thruster's axes.
    float distance = 0.0f;
};

/// A thruster that holds up one corner of a hover vehicle and pushes it along. Its forward axis points out of the
/// vehicle's side. Forces are accelerations.
class HoverWheel : public WheelBase {
public:
    float hoverDistance = 0.0f;  ///< The height at which its lift runs out.
    float bufferDistance = 0.0f; ///< Below this height it also cushions a fall.
    float floatForce = 1.0f;
    float bufferFloatForce = 2.0f;
    Curve floatForceCurve = RampTo(1.0f);
    float floatExponent = 1.0f;
    float floatDampening = 0.0f;
    float brakeForce = 1.0f;
    float ebrakeForce = 2.0f;
    float steerFactor = 0.0f; ///< Its sideways push when steering: negative at the rear.
    float sideFriction = 0.0f;

    Ref<Object> visualWheel;
    float visualTiltRate = 10.0f;
    float visualTiltAmount = 0.5f;
    MeshPtr wheelMeshLoose;
    Surface detachedWheelMaterial;

    // Written by the motor and the steering.
    bool doFloat = false;
    float targetSpeed = 0.0f;
    float targetForce = 0.0f;
    float steerRate = 0.0f;

    HoverContact contactPoint;
    float compression = 1.0f; ///< Its height, as a share of `hoverDistance`.

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Detach();
    void Reattach();

private:
    void FindContact();
    void Float();
    void Drive();
    float Thrust() const { return flippedSideFactor * targetForce * Clamp(targetSpeed, -1.0f, 1.0f); }
    float SteeringPush() const { return -flippedSideFactor * steerFactor * steerRate; }

    float flippedSideFactor = 1.0f; ///< -1 on the vehicle's right.
};

} // namespace vex
