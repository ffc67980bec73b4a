#pragma once

#include "engine/scene/object.h"

namespace vex {

/// On an avatar: standing at a shared car's door puts the car on offer to its owner.
class VehicleDoorSensor : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace vex
