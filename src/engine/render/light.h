#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vex {

/// A lamp that really lights its surroundings: a headlight, a search light, a room's bulb. Only the two that matter
/// most to the camera shine at once, so fake the many (street lamps) with Finish::Lamp and an additive pool.
class Light : public Component {
public:
    Color color{1.0f, 0.84f, 0.5f};
    float intensity = 1.0f;
    float range = 20.0f;
    float coneAngle = 360.0f; ///< Degrees across, about the object's forward axis.
    bool isNightOnly = true;  ///< Sunshine drowns it, and saves its cost.

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSeat seat;
};

} // namespace vex
