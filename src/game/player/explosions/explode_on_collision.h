#pragma once

#include "engine/scene/object.h"

namespace vex {

class Body;

/// A pooled aircraft projectile: it wobbles along, bursts on its first contact and goes back to its pool.
class ExplodeOnCollision : public Component {
public:
    bool missile = true; ///< A rocket, and not a lighter shell.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact&) override;

private:
    void EnableColl();

    Ref<Collider> collider;
    Ref<Body> rb;
    float t = 0.0f; ///< The phase of the wobble.
};

} // namespace vex
