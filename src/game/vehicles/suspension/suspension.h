#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

class DriveForce;
class SuspensionPart;
class SuspensionPropertyToggle;

/// The spring that one wheel hangs from, with that wheel's brakes and steering limits. It sits where the hub is at
/// full compression, and its forward axis points out of the vehicle's side.
class Suspension : public VehiclePart {
public:
    Ref<Wheel> wheel;
    bool generateHardCollider = true; ///< A frictionless stop the size of the wheel, for when the spring bottoms out.
    float hardColliderRadiusFactor = 1.0f;
    float hardColliderRadiusFactorPrev = 1.0f; ///< These two tell when the factor has changed.
    float setHardColliderRadiusFactor = 1.0f;

    float brakeForce = 0.0f; ///< At 1 the pedal locks the wheel.
    float ebrakeForce = 0.0f;
    float steerRangeMin = 0.0f; ///< Degrees at full left lock: negative.
    float steerRangeMax = 0.0f;
    float steerFactor = 1.0f;
    float ackermannFactor = 0.0f; ///< How much further the inner wheel turns.

    // Geometry, in degrees.
    Curve camberCurve; ///< By the wheel's travel.
    float camberOffset = 0.0f;
    bool solidAxleCamber = false; ///< The camber follows the line to `oppositeWheel`.
    Ref<Suspension> oppositeWheel;
    float sideAngle = 0.0f;
    float casterAngle = 0.0f;
    float toeAngle = 0.0f;
    float pivotOffset = 0.0f; ///< World units from the steering pivot to the wheel.

    // The spring. Forces are accelerations, so they do not depend on the vehicle's mass.
    float suspensionDistance = 0.0f;
    float springForce = 0.0f;
    Curve springForceCurve = RampTo(1.0f);
    float springExponent = 1.0f;
    float springDampening = 0.0f;      ///< The share of `springForce` that opposes each unit of speed, up to one.
    float extendSpeed = 20.0f;         ///< How fast an unloaded wheel is seen to drop.
    bool applyHardContactForce = true; ///< Stands in for the hard collider.
    float hardContactForce = 50.0f;
    float hardContactSensitivity = 2.0f;
    bool applyForceAtGroundContact = true; ///< Otherwise at the top of the suspension.
    bool leaningForce = false;             ///< Pushes along its own axis as the vehicle leans.

    bool steerEnabled = true;
    bool steerInverted = false;
    bool driveEnabled = true;
    bool driveInverted = false;
    bool ebrakeEnabled = true;
    bool skidSteerBrake = false; ///< Which pedal brakes depends on the rate of turn, not on the speed.

    Vec3 damagePivot;                 ///< What a blow bends it about.
    float detachedCompression = 0.5f; ///< Shown once the wheel has come off.
    float jamForce = kUnlimited;
    bool jammed = false; ///< The wheel no longer turns.

    // Found when it starts.
    Ref<DriveForce> targetDrive;
    Ref<SuspensionPropertyToggle> properties; ///< Optional switches beside it.
    std::vector<Ref<SuspensionPart>> movingParts;
    bool flippedSide = false;       ///< It faces the vehicle's left.
    float flippedSideFactor = 1.0f; ///< -1 on the vehicle's left.
    Quat initialRotation;

    // The state of this physics step.
    float steerAngle = 0.0f; ///< From -1 to 1.
    float steerDegrees = 0.0f;
    float camberAngle = 0.0f;
    float compression = 1.0f; ///< How far the wheel hangs out: 0 at the top stop, 1 fully extended.
    float targetCompression = 1.0f;
    float penetration = 0.0f; ///< Negative while the tyre is pushed into the ground.
    Vec3 maxCompressPoint;
    Vec3 springDirection = -kUp;
    Vec3 upDir = kUp;
    Vec3 forwardDir = kForward;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// Takes its switches from the SuspensionPropertyToggle beside it.
    void UpdateProperties();

private:
    void AddHardCollider();
    void FitHardCollider();
    void UpdateCamber();
    void UpdateSpringVectors();
    void UpdateCompression();
    void ApplySpring();
    void ApplyHardContact(float risingSpeed, Vec3 point);
    void PassDrive();

    Ref<Object> compressTr;
    Ref<CapsuleCollider> compressCol;
};

} // namespace vex
