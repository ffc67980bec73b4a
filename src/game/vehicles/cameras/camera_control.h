#pragma once

#include "game/vehicles/cameras/chase_camera.h"

namespace vex {

class GearboxTransmission;
class Label;

/// The camera of whichever ground vehicle the player drives. To the chase it adds the view from above, an orbit by
/// finger or mouse, the look of boosting and drifting, and the zoom of an arrest. It also feeds the speedometer. Away
/// from the city it does without the hub, the HUD, the sound library and any of its own parts left empty.
class CameraControl : public ChaseCamera {
public:
    /// The camera's local pose in the view from above.
    static constexpr Vec3 kTopDownPosition{0, 25, -5};
    static constexpr Vec3 kTopDownAngles{50, 0, 0};

    float maxFOV = 75.0f;   ///< While boosting.
    float xRotation = 0.0f; ///< Degrees by which the camera looks down.
    Ref<Object> speedAirPs; ///< Streaks of rushing air.
    Ref<Label> carNameTxt;
    Ref<Object> camBtn; ///< Hidden during an orbit.
    Ref<GearboxTransmission> gearBox;
    Vec3 smoothFinalRot; ///< The rig's Euler angles at the end of the last follow.

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void SetTargets(Object& car, Ref<Object> fpv) override;
    void SetNearClipping(float clipDist);

    // The orbit: camera_control_orbit.cpp.

    static constexpr float kLatchedRotateSpeed = 99.0f;

    bool rotateCam = false;
    bool exitRotation = false; ///< The orbit is swinging back behind the vehicle.
    float rotateSpeed = 10.0f; ///< Raised when the key holds the orbit.

    void EnableCamRotation();
    /// The orbit ends a little later, unless it is taken up again.
    void DisableCamRotation();
    void EndTouchRotate();
    void ResetCamRotater();

private:
    static constexpr int kNoFinger = -1;

    void Initialize() override;
    /// Online, in the seat beside a remote driver.
    bool RidesAsPassenger() const;
    void FollowChase();
    void ZoomOnArrest();
    void ShowBoost();
    void ShowCruise();
    void ShowRushingAir(bool show);
    void PlayDriftMusic();
    bool IsInLongDrift() const;
    void ZoomWithBoost();

    void AttachRotater();
    void ToggleOrbit();
    /// Both give pixels, and may start or end the orbit.
    Vec2 ReadOrbitFinger();
    Vec2 ReadOrbitMouse();
    void Orbit(Vec2 drag);
    void PlaceCameraOnOrbit(float share);

    Ref<Object> camRotAnchor; ///< On the vehicle. Its child is where the orbiting camera belongs.
    int rotationID = kNoFinger;
    bool isOrbitLatched = false; ///< By the key: the orbit outlasts the mouse's motion.
};

/// Beside a CameraControl: the camera button and looking back.
class BasicCameraInput : public Component {
public:
    // Without both names it passes nothing on.
    std::string xInputAxis = "Mouse X";
    std::string yInputAxis = "Mouse Y";
    float lookRotX = 0.0f;
    float lookRotY = 0.0f;

    void OnPhysicsStep() override;

    void ChangeCameraAngle();
    void SetLookRotation(bool lookBack) { lookRotY = lookBack ? -1.0f : 0.0f; }
    void SetLookRotX(float x) { lookRotX = x; }
};

} // namespace vex
