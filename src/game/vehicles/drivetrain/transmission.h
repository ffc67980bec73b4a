#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

class DriveForce;

/// Gears the DriveForce beside it down by a ratio, and shares the result among its outputs.
class Transmission : public VehiclePart {
public:
    static constexpr float kUnknownRpm = -1.0f;

    float strength = 1.0f; ///< At 1, crashes do it no harm.
    float health = 1.0f;   ///< At 0 it is stuck in its ratio.
    bool automatic = false;
    bool skidSteerDrive = false; ///< Its outputs may turn opposite ways.
    std::vector<Ref<DriveForce>> outputDrives;
    float driveDividePower = 3.0f; ///< Each of n outputs gets (1/n) to this power of the torque.

    Ref<DriveForce> targetDrive;
    float maxRPM = kUnknownRpm;

    void OnStart() override;

    void SetOutputDrives(float ratio);
    /// The limit is read from the engine again in the next physics step.
    void ResetMaxRPM() { maxRPM = kUnknownRpm; }

protected:
    /// Gears down `engineRpm` and the engine's torque. A ratio of 0 passes nothing.
    void Transmit(float engineRpm, float ratio);
    bool IsBrakingToReverse() const { return vp->brakeIsReverse && vp->brakeInput > 0.0f; }

private:
    Ref<DriveForce> newDrive;
};

/// A transmission without steps.
class ContinuousTransmission : public Transmission {
public:
    float targetRatio = 0.0f; ///< From 0 at `minRatio` to 1 at `maxRatio`.
    float minRatio = 0.0f;
    float maxRatio = 0.0f;
    float currentRatio = 0.0f;
    bool canReverse = false;
    bool reversing = false;
    float manualShiftRate = 0.5f; ///< Of `targetRatio`, a second.

    void OnPhysicsStep() override;

private:
    void ChooseRatio();
};

} // namespace vex
