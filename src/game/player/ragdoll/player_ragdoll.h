#pragma once

#include "engine/scene/object.h"

namespace vex {

class Body;

/// The character while it is down: it tumbles under a chase camera, and goes back to its rest pose when hidden.
class PlayerRagdoll : public Component {
public:
    static constexpr int kHipChild = 1;
    static constexpr int kShockEffectChildOfHip = 3;

    Ref<Object> cam;
    Ref<Object> HandyCam;             ///< The phone, held instead of a weapon while the selfie camera is open.
    std::vector<Ref<Object>> weapons; ///< By slot.
    float shockForce = 10.0f;
    std::vector<Ref<Body>> bodies; ///< Found at creation. The first is the root.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    Object& Hip() const { return *Owner().Child(kHipChild); }
    Object& ShockEffect() const { return *Hip().Child(kShockEffectChildOfHip); }

    /// One jolt, and another every 0.1 s until it is cancelled.
    void GetShocks();
    void ForceStand();

private:
    Vec3 CameraSpot(float distance) const;

    // The rest pose, by body.
    std::vector<Vec3> postions;
    std::vector<Quat> rots;

    Ref<Object> heldItem;
};

} // namespace vex
