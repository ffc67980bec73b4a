#pragma once

#include "game/vehicles/wheels/ground_surface.h"
#include "game/vehicles/wheels/wheel_base.h"

namespace vex {

class DriveForce;
class NetCar;
class Suspension;

/// What the names of suspensions contain, by wheel id.
constexpr std::array<std::string_view, 4> kWheelCorners{"FR", "FL", "RR", "RL"};

struct WheelContact {
    bool grounded = false;
    Ref<Collider> col;
    Vec3 point; ///< Where it will be after this step.
    Vec3 normal = kUp;
    Vec3 relativeVelocity; ///< In the wheel's axes: x rolls, z runs along the axle.
    float distance = 0.0f; ///< From the tyre at the top of its travel to the ground.
    float surfaceFriction = 0.0f;
    int surfaceType = 0;
};

/// Which of the two grips is looked up by the difference of the slips, rather than by its own slip.
enum class SlipDependenceMode { dependent, forward, sideways, independent };

/// A tyre. It finds the ground, spins under drive and brakes, and turns its slip into a push on the vehicle.
/// Its parent is a Suspension, its first child the rim, and the rim's first child the tyre.
class Wheel : public WheelBase {
public:
    static constexpr float kNoLeak = -1.0f;

    // Spinning.
    float feedbackRpmBias = 0.0f;      ///< At 0 the engine feels the wheel's own speed, at 1 the ground's.
    Curve rpmBiasCurve = RampTo(1.0f); ///< Shapes torque, less and less up to `rpmBiasCurveLimit`.
    float rpmBiasCurveLimit = kUnlimited;
    float axleFriction = 0.0f; ///< Rolling resistance while no torque is applied.

    // Grip. Frictions are accelerations, so they do not depend on the vehicle's mass.
    float frictionSmoothness = 0.5f;
    float forwardFriction = 1.0f;
    float sidewaysFriction = 1.0f;
    float forwardRimFriction = 0.5f;
    float sidewaysRimFriction = 0.5f;
    float forwardCurveStretch = 1.0f;
    float sidewaysCurveStretch = 1.0f;
    Curve forwardFrictionCurve = RampTo(1.0f); ///< By slip. Too steep a start makes the vehicle shiver.
    Curve sidewaysFrictionCurve = RampTo(1.0f);
    SlipDependenceMode slipDependence = SlipDependenceMode::sideways;
    float forwardSlipDependence = 2.0f;      ///< Below 2, sliding sideways costs forward grip.
    float sidewaysSlipDependence = 2.0f;     ///< Below 2, a locked or spinning wheel loses sideways grip.
    Curve normalFrictionCurve{{0.0f, 1.0f}}; ///< By how level the ground is.
    bool applyForceAtGroundContact = false;  ///< Otherwise at the top of the suspension.

    // Size. Widths are measured from the middle.
    float tireRadius = 0.0f;
    float rimRadius = 0.0f;
    float tireWidth = 0.0f;
    float rimWidth = 0.0f;
    bool generateHardCollider = true;
    float initialTireRadius = 0.0f; ///< What `MultiplySize` scales.
    float initialRimRadius = 0.0f;
    float initialTireWidth = 0.0f;
    float initialRimWidth = 0.0f;

    // What the sizes, pressure and burst were when last looked at, and the time before, to tell what changed.
    float setTireRadius = 0.0f;
    float setRimRadius = 0.0f;
    float setTireWidth = 0.0f;
    float setRimWidth = 0.0f;
    float setTirePressure = 1.0f;
    bool setPopped = false;
    float tireRadiusPrev = 0.0f;
    float rimRadiusPrev = 0.0f;
    float tireWidthPrev = 0.0f;
    float rimWidthPrev = 0.0f;
    float tirePressurePrev = 1.0f;
    bool poppedPrev = false;
    bool updatedSize = false; ///< A size or the pressure changed in this step.
    bool updatedPopped = false;

    // Punctures and damage.
    float tirePressure = 1.0f;
    bool popped = false;
    bool canPop = false;         ///< Spiked ground punctures it.
    float airLeakTime = kNoLeak; ///< Counts the rolling done on a flat tyre.
    float deformAmount = 0.0f;   ///< How far a flat tyre is pushed up round its rim.
    float rimGlow = 0.0f;        ///< How brightly a scraping rim glows.
    float damage = 0.0f;         ///< Degrees of wobble.
    MeshPtr tireMeshLoose;       ///< Simpler shapes for a wheel that has come off.
    MeshPtr rimMeshLoose;
    Ref<Object> detachedTire; ///< The loose wheel's tyre.
    Ref<MeshRenderer> detachTireFilter;
    Surface detachedTireMaterial;
    Surface detachedRimMaterial;

    Ref<SoundSource> impactSnd;
    std::vector<SoundClip> tireHitClips;
    SoundClip rimHitClip;
    SoundClip tireAirClip;
    SoundClip tirePopClip;

    // Found when it is created.
    Ref<Suspension> suspensionParent;
    Ref<NetCar> pc; ///< The vehicle's network side, in a match.
    Ref<DriveForce> targetDrive;
    Ref<Object> rim;
    Ref<Object> tire;

    // The state of this physics step.
    WheelContact contactPoint;
    Vec3 contactVelocity; ///< Of the ground.
    Vec3 frictionForce;
    float actualRadius = 0.0f;
    float rawRPM = 0.0f;     ///< What rolling freely would give.
    float currentRPM = 0.0f; ///< After drive and brakes.
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    float airTime = 0.0f;
    float travelDist = 1.0f; ///< 0 fully compressed, 1 hanging.
    float circumference = 0.0f;
    float castDist = 0.0f; ///< The length of the ground ray.
    float forwardSlipFactor = 0.0f;
    float sidewaysSlipFactor = 0.0f;
    float forwardSlipDependenceFactor = 0.0f;
    float sidewaysSlipDependenceFactor = 0.0f;
    float brakeForce = 0.0f;
    float brakeCheckValue = 0.0f; ///< The speed that tells whether the brake pedal reverses.
    float glowAmount = 0.0f;
    Color glowColor; ///< Of a hot rim.

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// The radius at the present pressure.
    float RollingRadius() const { return popped ? rimRadius : Lerp(rimRadius, tireRadius, Clamp01(tirePressure)); }
    const GroundSurface& Ground() const;

    /// Relative to the size it started with.
    void MultiplySize(float size);
    void Deflate();
    void FixTire();
    void Detach();
    void Reattach();
    /// An index of kWheelCorners, or -1.
    int GetWheelID() const;
    /// An authoring aid: takes the four sizes from the meshes.
    void GetWheelDimensions(float radiusMargin, float widthMargin);

private:
    /// Whether a size or the pressure has changed since the last time.
    bool TrackSizes();
    bool TrackPopped();
    /// A size, the pressure or the burst differs from what the last steps saw, or air is leaking.
    bool IsChanging() const;
    void MakeDetachedTire();
    void ReadDriveInputs();
    void FindContact();
    void TouchGround(const RayHit& hit);
    void PlayLanding();
    void UpdateRawRpm();
    void UpdateBrakeForce();
    void ApplyDriveAndBrakes();
    float EvaluateTorque(float torque) const;
    void MeasureSlip();
    void ApplyFriction();
    void ApplyBurnoutYaw();
    bool IsBurningOut() const;

    void PlaceRim();
    void TurnAndSpin();
    void FitRimCollider();
    void LeakAir();
    void PlayAtNaturalPitch(SoundClip clip);
    void BlackenTire();
    void DeformTire();
    void GlowRim();

    Ref<SphereCollider> sphereCol;
    Ref<Object> sphereColTr;
    MaterialPtr rimMat;  ///< This wheel's own, made when its rim first glows.
    MaterialPtr tireMat; ///< This wheel's own, at the lowest quality.
    float initialTirePressure = 1.0f;
    Vec3 localVel; ///< In the world's axes, at `forceApplicationPoint`.
    Vec3 forceApplicationPoint;
    float actualEbrake = 0.0f; ///< The hand brake's force on this wheel, with the lever full on.
    float actualTargetRPM = 0.0f;
    float actualTorque = 0.0f;
    float rimAngle = 0.0f;
};

} // namespace vex
