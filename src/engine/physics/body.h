#pragma once

#include "engine/base/transient.h"
#include "engine/physics/handle.h"
#include "engine/scene/object.h"

namespace vex {

class Joint;

/// How a push is meant. A force or an acceleration lasts for the next physics step; the others act once, in that step.
enum class Push {
    Force,
    Acceleration, ///< The same effect whatever the mass. As a torque it ignores inertia: radians per second squared.
    Impulse,
    VelocityChange, ///< The same effect whatever the mass and inertia.
};

/// Makes its object move by physics. Its shape is every solid collider on the object and below it, down to the next
/// body. Writing the object's transform teleports it. A body at rest sleeps, and then costs nothing.
class Body : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    float drag = 0.0f; ///< Each step keeps max(0, 1 - drag x step) of the velocity, so 300 holds a body still.
    float angularDrag = 0.05f;
    float maxAngularSpeed = 7.0f; ///< Radians per second.

    float Mass() const { return mass; }
    void SetMass(float value);

    /// In the object's axes, unscaled. Until it is set, it is the middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    bool UsesGravity() const { return usesGravity; }
    void SetUsesGravity(bool on);

    /// A kinematic body moves only by its transform. It has no velocity, and stops others as a wall does.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool on);

    /// Frozen, it turns only by its transform.
    bool IsRotationFrozen() const { return isRotationFrozen; }
    void SetRotationFrozen(bool on);

    /// Off, its colliders touch nothing and no query finds them.
    bool DetectsCollisions() const { return detectsCollisions; }
    void SetDetectsCollisions(bool on);

    /// Both velocities return to zero when the body is deactivated or made kinematic.
    Vec3 Velocity() const { return motion->velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return motion->spin; }
    void SetAngularVelocity(Vec3 spin);
    float Speed() const { return Length(Velocity()); }
    Vec3 VelocityAt(Vec3 worldPoint) const;

    void AddForce(Vec3 force, Push push = Push::Force);
    void AddLocalForce(Vec3 force, Push push = Push::Force);
    /// The force, and the torque (point - centre of mass) x force, both meant as `push`.
    void AddForceAt(Vec3 force, Vec3 worldPoint, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);
    void AddLocalTorque(Vec3 torque, Push push = Push::Force);
    /// Fades to nothing at `radius` (0 for no fading). `lift` aims it as if it came from that much lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0.0f, Push push = Push::Force);

    bool IsSleeping() const;
    void Wake();
    /// Sends it to sleep at once, as if it had lain still for long enough: for a body held up by steady pushes,
    /// which would otherwise never rest. A touch, a push or a change of velocity wakes it again.
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Joint;
    friend class physics::Actor;

    struct Motion {
        Vec3 velocity;
        Vec3 spin;
    };

    /// Up to date with every change so far. Null while the body is inactive.
    physics::Actor* CurrentActor() const;
    /// Woken for a push. Null also while it is kinematic, or for a push that does nothing.
    physics::Actor* PushableActor(Vec3 push);
    void Refresh();

    float mass = 1.0f;
    std::optional<Vec3> chosenCenterOfMass;
    bool usesGravity = true;
    bool isKinematic = false;
    bool isRotationFrozen = false;
    bool detectsCollisions = true;
    Transient<Motion> motion;
    Transient<std::vector<Joint*>> joints; ///< The running ones, at either end.
    Transient<physics::Handle<physics::Actor>> actor;
};

} // namespace vex
