#pragma once

#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/suspension/steering_control.h"

namespace vex {

/// The engine of a hover vehicle: it powers the thrusters directly.
class HoverMotor : public Motor {
public:
    int minHeight = 0; ///< The range of the driver's height slider.
    int maxHeight = 0;
    Curve forceCurve{{0.0f, 1.0f}, {50.0f, 0.0f}}; ///< By speed; its last key is the top speed.
    std::vector<Ref<HoverWheel>> wheels;

    void OnPhysicsStep() override;
    void OnFrame() override;
};

/// Turns the driver's steering into sideways pushes of the thrusters.
class HoverSteer : public Steering {
public:
    float steerRate = 1.0f;
    std::vector<Ref<HoverWheel>> steeredWheels;

    void OnPhysicsStep() override;
    void OnFrame() override { TurnModel(steerRate * 0.1f * TimeScale()); }
};

} // namespace vex
