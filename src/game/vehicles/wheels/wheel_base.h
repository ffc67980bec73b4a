#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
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
    bool canDetach = false;         ///< `detachForce` is finite.

    // The loose wheel, made when it starts and kept hidden until it comes off.
    Ref<Object> detachedWheel;
    Ref<MeshCollider> detachedCol;
    Ref<Body> detachedBody;
    Ref<MeshRenderer> detachFilter;

    // The ground ray of the last step that cast one.
    std::vector<RayHit> wheelHits; ///< Those looked at: the nearest alone, when that is no part of the vehicle.
    int hitIndex = 0;              ///< Of the ground in `wheelHits`.
    bool validHit = false;
    float hitDist = kUnlimited;

    void OnDestroy() override { Destroy(detachedWheel); }

protected:
    /// The nearest ground that is no part of the vehicle, or null.
    const RayHit* FindGround(Vec3 origin, Vec3 direction, float reach);

    /// Sets `canDetach`, and when it may come off makes its loose copy of `model`.
    void MakeDetachedWheel(const Object& model);
    /// Hides `model`, and sets the loose wheel rolling in its place with the shape of `outline`.
    void ComeLoose(Object& model, const Mesh& outline, Surface surface);
    void ComeBack(Object& model);
};

} // namespace vex
