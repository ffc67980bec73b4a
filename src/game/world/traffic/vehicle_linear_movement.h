#pragma once

#include "engine/scene/object.h"

namespace vex {

class FollowAI;

/// On the stand-in of a traffic car: while the car is culled, carries both along its waypoints without physics.
class VehicleLinearMovement : public Component {
public:
    static constexpr float kHeight = 0.3f; ///< Of the stand-in above the waypoints.

    Ref<FollowAI> ai;
    bool asd = false; ///< Logs each step.

    void OnEnable() override;
    void OnDisable() override { Cancel(&VehicleLinearMovement::Move); }

private:
    void Move();
};

} // namespace vex
