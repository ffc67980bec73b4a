#pragma once

#include "game/vehicles/input/mobile_input_get.h"

namespace vex {

/// Drives the vehicle on its object from named axes and buttons, without a HUD. An empty name leaves that input alone.
class BasicInput : public Component {
public:
    static constexpr int kOrder = MobileInputGet::kOrder;

    Ref<VehicleParent> vp;
    std::string accelAxis, brakeAxis, steerAxis, ebrakeAxis;
    std::string boostButton, upshiftButton, downshiftButton;
    std::string pitchAxis, yawAxis, rollAxis;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

} // namespace vex
