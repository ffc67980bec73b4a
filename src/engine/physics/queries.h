#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

#include <optional>

// Queries see every change made so far, even within a frame. They find triggers unless told otherwise, and never find
// the colliders of a body whose detection is off. Their results are the caller's own.

namespace vex {

constexpr float kEndless = 100000.0f;

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Ref<Body> body; ///< Empty for scenery.
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;

    /// The object of the body or, without one, of the collider.
    Object& StruckObject() const { return body ? body->Owner() : collider->Owner(); }
};

/// The nearest hit. A ray passes out of a collider it starts inside. `direction` may have any length.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach = kEndless, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Hit);

/// One hit for each collider met, nearest first.
std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float reach = kEndless, LayerMask layers = kAllLayers,
                               Triggers triggers = Triggers::Hit);

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

/// The colliders that touch a sphere, in the order in which they were enabled.
std::vector<Ref<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                             Triggers triggers = Triggers::Hit);

} // namespace vex
