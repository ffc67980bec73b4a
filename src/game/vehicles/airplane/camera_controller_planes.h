#pragma once

#include "engine/scene/object.h"

namespace vex {

class AirplaneControls;

/// The airplane camera. Its parent is a rig that sits on the airplane and turns after it.
class CameraControllerPlanes : public Component {
public:
    static inline Ref<CameraControllerPlanes> instance;

    Ref<Object> cameraRig;
    Ref<AirplaneControls> player;  ///< The airplane being flown, or flown last.
    LayerMask planeGroundMask = 0; ///< What airplanes look for beneath them.
    float volume = 0.3f;           ///< Scales every airplane's sounds.
    float rotationSlerpSpeed = 4.0f;

    bool freeCamera = false;     ///< Keeps its heading and a level horizon, whatever the airplane does.
    float rotationSpeed = 90.0f; ///< Degrees a second, for the free camera.
    float cameraSensitivty = 1.0f;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Chase(const Pose& plane);
    void Orbit();
    void TurnRigTowards(Quat rotation);

    float rigRotationX = 0.0f;
    float rigRotationY = 0.0f;
    Quat restRotation; ///< Local. An arrest or a shake leaves it.
};

} // namespace vex
