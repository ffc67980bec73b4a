#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class Body;
class Collider;
class Figure;
class FootBallManager;
class NavAgent;

/// One footballer of the pitch, its child. The user's runs by the joystick and turns by a drag; the others chase the
/// ball on the navigation mesh. Each kicks at its own goal, and is knocked flat by a high ball or a flying boot.
class FootBallerAI : public Component {
public:
    /// The body that tells, as the footballer lies, whether it is face up or face down.
    static constexpr int kFacingBody = 1;

    bool IsPlayer = false;
    float speed = 4.0f; ///< Units a second.
    Ref<Object> myGoal;
    Ref<Object> foot;
    Ref<NavAgent> agent;
    Ref<FootBallManager> manager;
    Ref<Animator> anim; ///< Floats "fwd" and "turn"; triggers "Kick", "Stand1" (from the back), "Stand2".
    Ref<Object> ball;
    std::vector<Ref<Body>> bodies; ///< The ragdoll.
    Ref<Body> playerBody;          ///< The user's footballer's own body.
    bool canKick = true;
    bool canRun = true;
    float yaw = 0.0f; ///< The user's heading, in the pitch's frame.
    float fYaw = 0.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void KickBall();
    /// The kick's contact frame.
    void ApplyForceToBall();
    void BecomeRagdoll();
    void StandUp();
    /// The end of getting up.
    void CanWalkNow();
    void ResetKick() { canKick = true; }
    void ControlPlayer();
    void ApplyBodyRotation();

private:
    Ref<Figure> figure;
    Ref<Collider> frame; ///< The upright capsule, which would fight the ragdoll.
};

} // namespace vex
