#pragma once

#include "engine/scene/object.h"

namespace vex {

class Suspension;
class Wheel;

/// A visible piece of linkage that follows a wheel: a hub, an arm or spring that reaches for a point, or a solid axle.
class SuspensionPart : public Component {
public:
    Ref<Suspension> suspension;
    bool isHub = false;

    Ref<Object> connectObj;
    Vec3 connectPoint; ///< Local to `connectObj`. Blows move it.
    Vec3 initialConnectPoint;
    bool rotate = false;             ///< Points its forward axis at the connect point.
    bool stretch = false;            ///< Grows along that axis to reach it.
    bool solidAxleConnector = false; ///< It joins the body to a solid axle, as a drive shaft does.

    bool solidAxle = false; ///< Lies midway between two rims, with its forward axis towards the first.
    bool invertRotation = false;
    Ref<Wheel> wheel1;
    Ref<Wheel> wheel2;

    // Worked out each frame.
    Ref<Wheel> wheel;       ///< Its suspension's.
    Vec3 localConnectPoint; ///< The connect point in the world's axes.
    Vec3 wheelConnect1;     ///< Where a solid axle meets the two rims.
    Vec3 wheelConnect2;
    Vec3 parentUpDir;

    void OnStart() override;
    void OnFrame() override;

private:
    void FollowRim();
    void ReachForConnectPoint();
    void SpanRims();
    void LeanWithCaster();

    float initialDist = 0.0f;
    Vec3 initialScale = kOne;
};

} // namespace vex
