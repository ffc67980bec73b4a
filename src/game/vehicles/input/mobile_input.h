#pragma once

#include "engine/scene/object.h"

namespace vex {

enum class ScreenOrientation { Undefined, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the driver's hands and feet are doing. It sits on the HUD, whose pedals and buttons call the setters; on the
/// PC platform the keyboard writes the values instead.
class MobileInput : public Component {
public:
    ScreenOrientation screenRot = ScreenOrientation::LandscapeLeft;
    float accel = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float ebrake = 0.0f;
    bool boost = false;

    void OnStart() override;
    void OnFrame() override;

    void SetAccel(float f) { accel = Clamp01(f); }
    void SetBrake(float f) { brake = Clamp01(f); }
    void SetEbrake(float f) { ebrake = Clamp01(f); }
    void SetSteer(float f) { steer = Clamp(f, -1.0f, 1.0f); }
    void SetBoost(bool b);

private:
    void ReadKeyboard();
};

} // namespace vex
