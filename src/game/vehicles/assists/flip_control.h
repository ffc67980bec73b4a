#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

/// Lets the driver turn the vehicle in the air, and lines it up with the ground ahead.
/// Its vectors hold pitch, yaw and roll.
class FlipControl : public VehiclePart {
public:
    bool disableDuringCrash = false;
    Vec3 flipPower;
    bool freeSpinFlip = false; ///< A spin goes on after the input ends.
    bool stopFlip = false;     ///< A spin is stopped as the vehicle comes upright.
    Vec3 rotationCorrection;
    float groundCheckDistance = 100.0f;
    float groundSteepnessLimit = 0.5f; ///< Ground whose normal is less upright than this is not lined up with.
    float diveFactor = 0.0f;           ///< Drops the nose along the flight path.

    void OnCreate() override;
    void OnPhysicsStep() override;

    /// Switches the rotation correction off, or back to what it was at first.
    void EnabeRC(bool enable) { rotationCorrection = enable ? rotCorrectionIni : Vec3{}; }

private:
    Vec3 Input() const { return {vp->pitchInput, vp->yawInput, vp->rollInput}; }
    /// Applies a torque on those axes that the driver is not turning.
    void SpinFreeAxes(Vec3 torque) const;
    Vec3 LandingNormal() const;
    void Flip();
    void StopFlip();
    void CorrectRotation();
    void Dive();

    Quat velDir; ///< Forward along the world's up, up along the velocity.
    Vec3 rotCorrectionIni;
};

} // namespace vex
