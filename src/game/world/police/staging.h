#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The camera of a staged scene. A clip moves its two marks, and it keeps to the near side of any wall between them.
class StageCamera : public Component {
public:
    Ref<Object> eye;
    Ref<Object> focus;

    void OnLateFrame() override;
};

/// Has a child for each character, and shows the one who is being played.
class LeadingRole : public Component {
public:
    void OnEnable() override;
};

} // namespace vex
