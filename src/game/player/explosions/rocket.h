#pragma once

#include "engine/scene/object.h"

namespace vex {

class Body;

/// A rocket that homes on its target or flies straight, and bursts on whatever its trigger meets. It is switched off
/// between flights.
class Rocket : public Component {
public:
    Ref<Object> rocketSpawn; ///< The launch pose.
    Ref<Object> target;
    bool DestroyOnCollision = false; ///< A one-off copy.
    float speed = 100.0f;            ///< While homing.
    Vec3 tarOffset;                  ///< Added to the target's position for steering.
    float targetGravity = 25.0f;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider&) override { Explode(); }

    /// This rocket, switched on; or, while it is still in flight, a one-off copy.
    Rocket& TakeForLaunch();
    void Fire(float speedMul);
    void Explode();

private:
    void SpeedUp();
    void ActivateGravity();

    Ref<Body> rig;
    bool isFlying = false;
};

} // namespace vex
