#pragma once

#include "engine/scene/object.h"
#include "game/core/effects/fx_manager.h"

#include <vector>

namespace vex {

/// Shows an object only while the local avatar is near it.
class EnableOnDistance : public Component {
public:
    static constexpr float kPeriod = 1.0f;

    float distanceToEnable = 6.0f;
    Ref<Object> objectToDisable; ///< Its own object when unset.

    void OnStart() override { Every(kPeriod, kPeriod, &EnableOnDistance::CheckDistance); }
    void CheckDistance();
};

/// Spins objects about their own axes, each at its own speed.
class ObjectRotater : public Component {
public:
    std::vector<Spinner> objectsToRotate;

    void OnFrame() override { RotateSpinners(); }
    void RotateSpinners();
};

} // namespace vex
