#pragma once

#include "engine/math/curve.h"
#include "engine/physics/body.h"
#include "game/vehicles/root/kit_globals.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {

/// Base for a component on or under a vehicle's root.
class VehiclePart : public Component {
public:
    Ref<VehicleParent> vp;
    Ref<Body> rb;

    void OnCreate() override;

protected:
    void Accelerate(Vec3 acceleration, Vec3 worldPoint) const
    {
        rb->AddForceAt(acceleration, worldPoint, Push::Acceleration);
    }

    /// About the vehicle's own axes.
    void Spin(Vec3 acceleration) const { rb->AddLocalTorque(acceleration, Push::Acceleration); }

    /// How fast a point of the vehicle moves away from the ground.
    float SpeedAlongGroundNormal(Vec3 worldPoint) const { return Dot(rb->VelocityAt(worldPoint), vp->norm->Forward()); }
};

inline void VehiclePart::OnCreate()
{
    vp = F::GetTopmostParentComponent<VehicleParent>(Owner());
    if (!vp)
        vp = Get<VehicleParent>();
    rb = vp->Get<Body>();
}

/// A straight line from the origin to 1 at `end`.
inline Curve RampTo(float end)
{
    return Curve::Linear({{0.0f, 0.0f}, {end, 1.0f}});
}

} // namespace vex
