#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class MobileInput;
class VehicleParent;
class Wheel;

/// On the root of every vehicle that the player can drive, and enabled while they do. It hands the HUD's MobileInput
/// to the vehicle in each physics step, and animates the figure at the wheel.
class MobileInputGet : public Component {
public:
    /// Before the vehicle reads its inputs.
    static constexpr int kOrder = -30;
    /// A driver of this name stands in for its parent's first child, the dummy on the self-balancing scooter.
    static constexpr std::string_view kScooterRider = "SegMan";

    Ref<VehicleParent> vp;
    Ref<MobileInput> setter;
    float flipFactor = 1.0f;
    bool useAccelerometer = false; ///< Tilting turns the vehicle in the air: stunt mode.
    // The device's tilt in the last step, and how fast it changed, times `deltaFactor`. Kept, but nothing reads them.
    float deltaFactor = 10.0f;
    Vec3 accelerationPrev;
    Vec3 accelerationDelta;

    Ref<Object> man; ///< The player's figure.
    Ref<Animator> manAnim;
    Ref<Animator> pewChair; ///< Of the office chair, whose rider only leans.
    bool steerAnim = true;
    bool boostAnim = false;
    Ref<Object> firstPresonViewTarget;

    Ref<Wheel> backWheel; ///< Must be on the ground for a jump. Empty for a vehicle that cannot jump.
    int jumpforce = 400;  ///< An impulse.

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void ShowDriver(bool show);
    void ResetAccelerometerInput();
    /// Lets go of the wheel, the pedals and the boost.
    void ResetDriveInput();
    void Jump();

private:
    void AnimateDriver();
    void ShowScooterDummy(bool show);
};

} // namespace vex
