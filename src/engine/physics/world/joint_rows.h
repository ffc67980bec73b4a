#pragma once

#include "engine/physics/world/actor.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace vex::physics {

/// What one joint asks of the solver in one step: a few rows, each a speed to reach along or about one axis and the
/// most impulse to spend on it. Speeds and errors are those of the joint's own body against the connected one.
class JointRows final : public btTypedConstraint {
public:
    JointRows(Joint& joint, Actor& own, Actor& other, double step);

    /// The turn away from the rest pose, split about an axis of the own body.
    struct Turn {
        btVector3 axis;  ///< In the world.
        double twist;    ///< Radians about the axis.
        btVector3 swing; ///< The rotation by which the axis itself leans, as an axis scaled by radians.
    };

    Turn TurnAbout(Vec3 localAxis) const;
    double OwnMass() const { return own.body.Mass(); }

    void PinAnchors();
    void PullAnchors(double spring, double damper, double slack);
    void LockTurn(const btVector3& axis, double angle);
    void LockSwing(const Turn& turn);
    /// Keeps an angle about an axis from rising above a limit.
    void LimitTurn(const btVector3& axis, double angle, double limit, double bounce = 0.0);
    void SpringTurn(const btVector3& axis, double angle, double spring, double damper);
    void ResistTurning(double torque);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0.0; }

    Joint& joint;

private:
    struct Row {
        btVector3 along = kZero;
        btVector3 aboutOwn;
        btVector3 aboutOther;
        double speed = 0.0;
        double least = -BT_LARGE_FLOAT;
        double most = BT_LARGE_FLOAT;
    };

    Row& AddLinear(const btVector3& axis);
    Row& AddAngular(const btVector3& axis);
    double SpeedOf(const Row& row) const;
    double Mending(double error, double maxSpeed) const;
    void MakeSpring(Row& row, double error, double spring, double damper) const;

    Actor& own;
    double step;
    btVector3 ownAnchor;
    btVector3 otherAnchor;
    std::vector<Row> rows;
};

} // namespace vex::physics
