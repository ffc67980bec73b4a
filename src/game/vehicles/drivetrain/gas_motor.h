#pragma once

#include "game/vehicles/drivetrain/motor.h"

namespace vex {

class DriveForce;
class GearboxTransmission;

/// The engine of a wheeled vehicle. It turns the throttle into a speed and a torque on the DriveForce beside it.
class GasMotor : public Motor {
public:
    /// By thousands of revolutions a minute; its last key is the engine's limit. At 0 at rest, nothing pulls away.
    Curve torqueCurve{{0.0f, 0.0f}, {8.0f, 1.0f}};
    float inertia = 0.0f; ///< From 0 to 1: how slowly it answers the throttle.
    bool canReverse = false;
    std::vector<Ref<DriveForce>> outputDrives;
    float driveDividePower = 3.0f; ///< Each of n outputs gets (1/n) to this power of the torque.
    Ref<GearboxTransmission> transmission;
    bool pitchIncreaseBetweenShift = false;

    Ref<DriveForce> targetDrive;
    float maxRPM = 0.0f; ///< In thousands.
    bool shifting = false;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool IsPulling() const { return actualAccel != 0.0f; }
    /// Call after changing the torque curve.
    void GetMaxRPM();

private:
    void ReadThrottle();
    void Rev();
    void DriveOutputs();
    float ShiftPitchFactor() const;

    float actualAccel = 0.0f;
    float airPitch = 1.0f;
};

} // namespace vex
