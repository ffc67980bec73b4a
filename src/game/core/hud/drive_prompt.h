#pragma once

#include "engine/scene/object.h"

namespace vex {

class Label;

/// On the drive button, which stays up for the whole ride: moves it out of the driver's view and says what it does.
class DrivePrompt : public Component {
public:
    Ref<Object> placeOnFoot;
    Ref<Object> placeInVehicle;
    Ref<Label> label;

    void OnLateFrame() override;
};

} // namespace vex
