/*
 * Ties joints to their bodies and turns each kind of joint into rows of constraints. Connect
 * records the two bodies, the far anchor and the rest rotation, and a running joint is listed with
 * both bodies. Each Constrain then measures the turn about an axis and adds its springs, limits
 * and locks, converting degrees to radians on the way.
 */
#include "engine/physics/joints.h"

#include "engine/physics/world/joint_rows.h"

namespace vex {

using physics::JointRows;

namespace {

// The lower limit is an upper limit on the opposite turn: a minAngle of -45 becomes -twist <= 45
// degrees about the reversed axis.
void LimitTwist(JointRows& rows, const JointRows::Turn& turn, float minAngle, float maxAngle, float bounce = 0.0f)
{
    rows.LimitTurn(turn.axis, turn.twist, Radians(maxAngle), bounce);
    rows.LimitTurn(-turn.axis, -turn.twist, -Radians(minAngle), bounce);
}

} // namespace

void Joint::Connect(Body& other)
{
    // The joint must leave the old bodies' lists before `own` and `connected` are overwritten, or
    // they would keep pointing to it.
    if (IsRunning())
        Joint::OnDisable();
    own = *Get<Body>();
    connected = other;
    // The computed anchor goes to farAnchor and connectedAnchor stays empty, so a later Connect
    // works it out afresh.
    farAnchor = connectedAnchor.value_or(other.Owner().PointToLocal(Owner().PointToWorld(anchor)));
    restRotation = Inverse(other.Rotation()) * Rotation();
    if (IsRunning())
        Joint::OnEnable();
}

void Joint::OnEnable()
{
    // Either body may be empty, as before Connect, and is then skipped.
    for (const Ref<Body>& body : {own, connected}) {
        if (body) {
            body->joints->push_back(this);
            body->Refresh();
        }
    }
}

void Joint::OnDisable()
{
    for (const Ref<Body>& body : {own, connected}) {
        if (body) {
            std::erase(*body->joints, this);
            body->Refresh();
        }
    }
}

void FixedJoint::Constrain(JointRows& rows) const
{
    // Locking both the swing and the twist leaves no turn free, so any axis would serve.
    const JointRows::Turn turn = rows.TurnAbout(kRight);
    rows.LockSwing(turn);
    rows.LockTurn(turn.axis, turn.twist);
    rows.PinAnchors();
}

void SpringJoint::Constrain(JointRows& rows) const
{
    rows.PullAnchors(spring, damper, maxDistance);
}

void HingeJoint::Constrain(JointRows& rows) const
{
    const JointRows::Turn turn = rows.TurnAbout(axis);
    if (spring > 0.0f || damper > 0.0f)
        rows.SpringTurn(turn.axis, turn.twist - Radians(targetAngle), spring, damper);
    if (useLimits)
        LimitTwist(rows, turn, minAngle, maxAngle, bounce);
    rows.LockSwing(turn);
    rows.PinAnchors();
}

void RagdollJoint::Constrain(JointRows& rows) const
{
    constexpr float kNarrowestCone = 5.0f; // Degrees. A limb would rattle in a narrower one, so it is locked.
    const JointRows::Turn turn = rows.TurnAbout(axis);
    rows.ResistTurning(stiffness * rows.OwnMass());
    LimitTwist(rows, turn, minAngle, maxAngle);
    // A swing of zero length has no direction to normalize, so it adds no limit.
    if (swing <= kNarrowestCone)
        rows.LockSwing(turn);
    else if (!turn.swing.fuzzyZero())
        rows.LimitTurn(turn.swing.normalized(), turn.swing.length(), Radians(swing));
    rows.PinAnchors();
}

} // namespace vex
