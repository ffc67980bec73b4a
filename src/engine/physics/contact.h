#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace vex {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;
};

/// Two solid colliders touching, as one side sees it. Every direction points into that side.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Ref<Body> otherBody; ///< Empty for scenery.
    Vec3 point;          ///< Of the first of `points`, which is the deepest.
    Vec3 normal;
    Vec3 impulse;                         ///< What kept the two apart in this step.
    Vec3 relativeVelocity;                ///< The other's velocity less its own, before the blow.
    std::span<const ContactPoint> points; ///< Valid during the callback. Empty on exit.

    /// The object of the other's body or, without one, of the other collider.
    Object& OtherObject() const { return otherBody ? otherBody->Owner() : other->Owner(); }
};

} // namespace vex
