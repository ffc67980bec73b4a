#pragma once

#include "engine/physics/queries.h"
#include "engine/render/mesh.h"
#include "game/vehicles/root/vehicle_part.h"

namespace vex {

/// What rolling and hovering wheels share: finding the ground, and coming off in a crash.
class WheelBase : public VehiclePart {
public:
    bool getContact = true; ///< Casts its ground ray in this step.
    bool grounded = false;
    bool connected = true;
    float detachForce = kUnlimited; ///< The blow that tears it off.
    float mass = 0.05f;             ///< What the vehicle loses with it.
    Ref<Object> detachedWheel;      ///< Made when it first comes off.

    bool CanDetach() const { return detachForce != kUnlimited; }

    void OnDestroy() override { Destroy(detachedWheel); }

protected:
    /// The nearest ground that is no part of the vehicle.
    std::optional<RayHit> FindGround(Vec3 origin, Vec3 direction, float reach) const;

    /// Hides `model`, and sets a loose copy of it rolling with the shape of `outline`.
    void ComeLoose(Object& model, const Mesh& outline, Surface surface);
    void ComeBack(Object& model);
};

} // namespace vex
