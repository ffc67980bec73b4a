#pragma once

#include "engine/physics/body.h"

#include <limits>

namespace vex {

/// Ties the Body on its object to another, and stops the two colliding. Set the fields, and then call Connect.
class Joint : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Vec3 anchor; ///< Local to this object.
    /// Local to the other body's object. Left empty, it is wherever `anchor` lies when Connect is called.
    std::optional<Vec3> connectedAnchor;
    /// A greater force or torque destroys the joint.
    float breakForce = std::numeric_limits<float>::infinity();

    /// The pose that the two objects have now is the one that angles are measured from, also in clones: connect a
    /// ragdoll in its rest pose. Works on inactive objects.
    void Connect(Body& other);
    Ref<Body> OwnBody() const { return own; }
    Ref<Body> ConnectedBody() const { return connected; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Actor;
    friend class physics::JointRows;

    virtual void Constrain(physics::JointRows& rows) const = 0;
    virtual bool IsLimb() const { return false; }

    Ref<Body> own;
    Ref<Body> connected;
    Vec3 farAnchor;
    Quat restRotation; ///< Of this object, in the other's axes.
};

class FixedJoint : public Joint {
    void Constrain(physics::JointRows& rows) const override;
};

/// Pulls the two anchors together.
class SpringJoint : public Joint {
public:
    float spring = 10.0f;     ///< Force for each unit of stretch. Any stiffness is stable.
    float damper = 0.2f;      ///< Force for each unit of speed.
    float maxDistance = 0.0f; ///< Slack within which it does not pull.

private:
    void Constrain(physics::JointRows& rows) const override;
};

/// Angles are the degrees of AngleAxis(angle, axis) that turn the object from its rest pose, within ±180.
class HingeJoint : public Joint {
public:
    Vec3 axis = kRight; ///< Local to this object.
    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    float bounce = 0.0f; ///< The share of its speed with which it comes back from a limit.
    float spring = 0.0f; ///< Torque for each radian away from `targetAngle`.
    float damper = 0.0f;
    float targetAngle = 0.0f;

private:
    void Constrain(physics::JointRows& rows) const override;
};

/// Joins a limb to its parent limb. The limb bends about `axis`, as a hinge does, and that axis may itself lean by
/// `swing`: a knee has a wide bend and no swing, a shoulder much of both. One ragdoll's limbs never collide.
class RagdollJoint : public Joint {
public:
    Vec3 axis = kRight;
    float minAngle = -45.0f;
    float maxAngle = 45.0f;
    float swing = 30.0f;    ///< Degrees.
    float stiffness = 0.3f; ///< Friction torque for each unit of the limb's mass. At 0 it flops for ever.

private:
    void Constrain(physics::JointRows& rows) const override;
    bool IsLimb() const override { return true; }
};

} // namespace vex
