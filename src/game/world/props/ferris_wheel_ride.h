#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The boarding place of the Ferris wheel: it offers the ride to a player on foot, and the way off to one who is on it.
class FerrisWheelRide : public Component {
public:
    Ref<Object> boardButton;
    Ref<Object> leaveButton;
    float reach = 7.0f; ///< World units.

    void OnFrame() override;
};

} // namespace vex
