#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

class Suspension;

/// What steering wheels and steering thrusters share: a limit that tightens with speed, and a model that turns.
class Steering : public VehiclePart {
public:
    Curve steerCurve = Curve::Linear({{0.0f, 1.0f}, {30.0f, 0.1f}}); ///< The share of full lock, by speed.
    float steerCurveStretch = 1.0f;
    bool rotate = false; ///< Its object is a steering wheel, turned about its z axis.
    float maxDegreesRotation = 0.0f;
    float rotationOffset = 0.0f;
    float steerAmount = 0.0f; ///< The input after the limit.

    void OnStart() override { steerRot = rotationOffset; }

protected:
    void TurnModel(float blend);

private:
    float steerRot = 0.0f;
};

/// Turns the driver's steering into the angles of the steered wheels.
class SteeringControl : public Steering {
public:
    float steerRate = 0.1f; ///< The share of the remaining turn made in a reference step.
    bool limitSteer = true;
    bool applyInReverse = true; ///< The limit also holds going backwards.
    std::vector<Ref<Suspension>> steeredWheels;

    void OnPhysicsStep() override;
    void OnFrame() override { TurnModel(steerRate * TimeScale()); }

    /// An authoring aid: puts the first-person viewpoint behind the steering wheel.
    void ascc();
};

} // namespace vex
