#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

/// Keeps a vehicle with one or two wheels upright, and leans it into turns.
class VehicleBalance : public VehiclePart {
public:
    Vec3 leanFactor; ///< How far it may pitch (x), how fast it pivots on one wheel (y), how far it rolls (z).
    float leanSmoothness = 0.0f;         ///< From 0 to 1.
    Curve leanRollCurve = RampTo(10.0f); ///< By speed.
    Curve leanPitchCurve = RampTo(1.0f); ///< By pitch input.
    Curve leanYawCurve = RampTo(1.0f);   ///< By steering input.
    float endoSpeedThreshold = 0.0f;     ///< Above this speed it will not stand on its nose.
    float pitchExponent = 0.0f;
    float slideLeanFactor = 1.0f; ///< Lean for each unit of sideways speed.

    void OnPhysicsStep() override;

private:
    bool IsOneWheeled() const { return vp->wheels.size() == 1; }
    /// Where its up axis should point, in the ground frame.
    void UpdateTargetLean();
    void TurnTowardsLean();

    float actualPitchInput = 0.0f;
    Vec3 targetLean; ///< In the ground frame's axes.
    Vec3 targetLeanActual = kUp;
};

} // namespace vex
