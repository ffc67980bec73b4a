#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Turns the first-person view by mouse, touch and gyroscope. It sits on the camera: the pitch turns the camera and
/// the yaw turns the body, the camera's grandparent.
class Look : public Component {
public:
    static constexpr float kNormalGyroSensitivity = 0.8f;

    float sensitivity = 10.0f; ///< Degrees turned by a drag across the whole display.
    float iniSensitivity = 0.0f;
    float gyroSensitivity = kNormalGyroSensitivity;
    float inigyroSensitivity = 0.0f;
    float sniperSensitivity = 0.0f;
    float recoil = 0.0f; ///< Degrees, taken off the pitch in every frame while it lasts.
    float pitch = 0.0f;  ///< The angles aimed for. Positive pitch looks down.
    float yaw = 0.0f;
    float fPitch = 0.0f; ///< The angles applied in this frame.
    float fYaw = 0.0f;
    float invertPitch = 1.0f; ///< -1 while the selfie camera faces the character.
    float smoothing = 60.0f;  ///< The share of the remaining turn made per real second.

    void OnStart() override;
    void OnLateFrame() override;

    void InitializeSensitivity();
    void ResetSensitivity();
    void SetYaw(float degrees) { yaw = degrees; }
    void SetPitchYaw(float newPitch, float newYaw);
    void SetRecoil(float degrees) { recoil += degrees; }

private:
    void ReadInput();
    void Drag(Vec2 pixels);
    void TurnCameraAndBody();

    Quat recoilRot;
};

} // namespace vex
