#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The helicopter camera. It moves in physics steps, as the helicopter does, so the two are drawn in step.
/// Its first child carries the lens.
class CameraSmoothFollow : public Component {
public:
    Ref<Object> target; ///< It trails this, and looks at this object's parent.
    float damping = 5.0f;
    bool smoothRotation = true;
    float rotationDamping = 10.0f;

    void OnPhysicsStep() override;
    void OnDisable() override;
};

} // namespace vex
