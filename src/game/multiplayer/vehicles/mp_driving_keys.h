#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The keys of a car's controls in a match, beside the pedals that its driving input reads: stunts, the camera,
/// looking back and the hop.
class MPDrivingKeys : public Component {
public:
    void OnFrame() override;
};

} // namespace vex
