/*
 * Turns one joint into rows for Bullet's constraint solver, for a single step. The constructor
 * finds both anchors in the world and lets the joint describe itself by calling the pin, pull,
 * lock, limit and spring methods, which append rows. The solver then asks getInfo1 for the number
 * of rows and getInfo2 for their contents. Errors are measured against the rest pose, and a row's
 * speed is that of the own body less the other's.
 */
#include "engine/physics/world/joint_rows.h"

#include "engine/scene/object.h"

namespace vex::physics {
namespace {

const btVector3 kAxes[] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

/// A joint that starts far out of place eases back, and does not fling its bodies.
constexpr double kMaxMendingSpeed = 30.0;
constexpr double kMaxMendingSpin = 3.0;

} // namespace

JointRows::JointRows(Joint& joint, Actor& own, Actor& other, double step)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, own.rigid, other.rigid), joint(joint), own(own), step(step),
      ownAnchor(own.ObjectPose() * Precise(joint.anchor * own.body.Owner().WorldScale())),
      otherAnchor(other.ObjectPose() * Precise(joint.farAnchor * other.body.Owner().WorldScale()))
{
    constexpr int kIterations = 24; // Joints start from nothing in each step, unlike contacts.
    setOverrideNumSolverIterations(kIterations);
    // The solver compares impulses, so a force of 500 over a step of 0.02 becomes a threshold of
    // 10.
    setBreakingImpulseThreshold(joint.breakForce * step);
    // Comes last, because the rows are made from the anchors, the step and the bodies.
    joint.Constrain(*this);
}

JointRows::Turn JointRows::TurnAbout(Vec3 localAxis) const
{
    const btQuaternion now = m_rbA.getOrientation();
    const btQuaternion rest = m_rbB.getOrientation() * Precise(joint.restRotation);
    const btVector3 axis = Precise(localAxis).safeNormalize();
    btQuaternion turn = rest.inverse() * now;
    // A quaternion and its negative are the same rotation. Choosing the one with w of at least
    // zero keeps the twist within half a turn: 350 degrees reads as -10.
    if (turn.w() < 0.0)
        turn = -turn;
    const btVector3 restAxis = quatRotate(rest, axis);
    const btVector3 worldAxis = quatRotate(now, axis);
    const double twist = 2.0 * std::atan2(axis.dot({turn.x(), turn.y(), turn.z()}), turn.w());
    return {worldAxis, twist, restAxis.cross(worldAxis).safeNormalize() * restAxis.angle(worldAxis)};
}

JointRows::Row& JointRows::AddLinear(const btVector3& axis)
{
    // The cross products are the lever arms by which spin moves the anchor along the axis. The
    // returned reference holds until another row is added.
    return rows.emplace_back(Row{.along = axis,
                                 .aboutOwn = (ownAnchor - m_rbA.getCenterOfMassPosition()).cross(axis),
                                 .aboutOther = (otherAnchor - m_rbB.getCenterOfMassPosition()).cross(axis)});
}

JointRows::Row& JointRows::AddAngular(const btVector3& axis)
{
    return rows.emplace_back(Row{.aboutOwn = axis, .aboutOther = axis});
}

double JointRows::SpeedOf(const Row& row) const
{
    return row.along.dot(m_rbA.getLinearVelocity() - m_rbB.getLinearVelocity()) +
           row.aboutOwn.dot(m_rbA.getAngularVelocity()) - row.aboutOther.dot(m_rbB.getAngularVelocity());
}

double JointRows::Mending(double error, double maxSpeed) const
{
    constexpr double kShareEachStep = 0.4;
    // Closes 0.4 of the error in a step: an error of 0.1 with a step of 0.02 asks for a speed of
    // -2.
    return std::clamp(-error * kShareEachStep / step, -maxSpeed, maxSpeed);
}

/// The row may spend what the spring would give, but only until the speed at which the spring would end the step
/// relaxed. So it cannot overshoot, however stiff it is.
void JointRows::MakeSpring(Row& row, double error, double spring, double damper) const
{
    // The force at the end of the step is -spring * (error + speed * step) - damper * speed, which
    // is zero at the speed below. Error 0.1, spring 100, damper 3 and step 0.02 give a resistance
    // of 5 and a speed of -2; from rest the row may spend 0.2.
    const double resistance = damper + spring * step;
    row.speed = resistance > 0.0 ? -error * spring / resistance : 0.0;
    row.most = std::abs(row.speed - SpeedOf(row)) * resistance * step;
    row.least = -row.most;
}

void JointRows::PinAnchors()
{
    for (const btVector3& axis : kAxes)
        AddLinear(axis).speed = Mending((ownAnchor - otherAnchor).dot(axis), kMaxMendingSpeed);
}

void JointRows::PullAnchors(double spring, double damper, double slack)
{
    const btVector3 apart = ownAnchor - otherAnchor;
    const double distance = apart.length();
    // Keeps what exceeds the slack: anchors 0.5 apart with a slack of 0.2 are stretched by 0.3.
    // Within the slack only the damper acts.
    const btVector3 stretch = distance > slack ? apart * (1.0 - slack / distance) : kZero;
    for (const btVector3& axis : kAxes)
        MakeSpring(AddLinear(axis), stretch.dot(axis), distance > slack ? spring : 0.0, damper);
}

void JointRows::LockTurn(const btVector3& axis, double angle)
{
    AddAngular(axis).speed = Mending(angle, kMaxMendingSpin);
}

void JointRows::LockSwing(const Turn& turn)
{
    btVector3 across[2];
    // Both directions are square to the axis, so the twist about it stays free.
    btPlaneSpace1(turn.axis, across[0], across[1]);
    for (const btVector3& axis : across)
        LockTurn(axis, turn.swing.dot(axis));
}

void JointRows::LimitTurn(const btVector3& axis, double angle, double limit, double bounce)
{
    Row& row = AddAngular(axis);
    // With no positive impulse to spend, the row can slow or reverse a rising angle but not raise
    // it.
    row.most = 0.0;
    // Below the limit this is the speed that would just reach it: 0.1 radians short with a step of
    // 0.02 allows 5 radians a second.
    row.speed = angle < limit ? (limit - angle) / step : Mending(angle - limit, kMaxMendingSpin);
    if (const double speed = SpeedOf(row); bounce > 0.0 && speed > std::max(row.speed, 0.0))
        row.speed = std::min(row.speed, -speed * bounce);
}

void JointRows::SpringTurn(const btVector3& axis, double angle, double spring, double damper)
{
    MakeSpring(AddAngular(axis), angle, spring, damper);
}

void JointRows::ResistTurning(double torque)
{
    for (const btVector3& axis : kAxes) {
        Row& row = AddAngular(axis);
        // With a target speed of zero and a capped impulse, the row acts as friction.
        row.most = torque * step;
        row.least = -row.most;
    }
}

void JointRows::getInfo1(btConstraintInfo1* info)
{
    // The solver divides by what a row can move, so none may be left that moves nothing.
    std::erase_if(rows, [this](const Row& row) {
        // A row along an axis is kept; one about an axis goes when neither body can turn. This
        // must precede the count, which getInfo2 has to match.
        return row.along.isZero() && m_rbA.getInvInertiaDiagLocal().isZero() && m_rbB.getInvInertiaDiagLocal().isZero();
    });
    info->m_numConstraintRows = static_cast<int>(rows.size());
    info->nub = 0;
}

void JointRows::getInfo2(btConstraintInfo2* info)
{
    int at = 0;
    for (const Row& row : rows) {
        for (int i = 0; i < 3; ++i) {
            info->m_J1linearAxis[at + i] = row.along[i];
            info->m_J2linearAxis[at + i] = -row.along[i];
            info->m_J1angularAxis[at + i] = row.aboutOwn[i];
            info->m_J2angularAxis[at + i] = -row.aboutOther[i];
        }
        // The solver takes this as the speed to reach, and the limits as impulses.
        info->m_constraintError[at] = row.speed;
        info->m_lowerLimit[at] = row.least;
        info->m_upperLimit[at] = row.most;
        at += info->rowskip;
    }
}

} // namespace vex::physics
