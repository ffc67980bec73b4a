/*
 * Sends the pose of an object this client owns and eases a remote copy towards the last pose
 * received. OnReadStream only sets the target, apart from jumps, and OnFrame does the moving.
 */
#include "game/multiplayer/net/net_transform.h"

#include "engine/physics/body.h"

#include <cmath>

namespace vex {

void NetTransform::OnCreate()
{
    view = GetInParents<NetView>();
    body = Get<Body>();
    // Listed once only; a second entry would put the pose into the stream twice.
    if (view && std::find(view->observed.begin(), view->observed.end(), Ref<Component>(*this)) == view->observed.end())
        view->observed.emplace_back(*this);
}

void NetTransform::OnFrame()
{
    // Without a view the object counts as our own and is never moved here.
    const bool isMine = !view || view->IsMine();
    HoldBody(!isMine);
    if (isMine || !hasTarget)
        return;
    // Makes the speed independent of the frame rate: at a rate of 10, one step of 0.1 s covers
    // about 63% of the gap, and so do two of 0.05 s.
    const float share = 1.0f - std::exp(-followRate * RealFrameTime());
    Owner().SetPose(glm::mix(Position(), targetPosition, share), glm::slerp(Rotation(), targetRotation, share));
}

void NetTransform::OnWriteStream(NetStream& stream)
{
    // The order must match the reads in OnReadStream.
    stream.Write(Position());
    stream.Write(Rotation());
}

void NetTransform::OnReadStream(NetStream& stream, const NetSender&)
{
    Vec3 position;
    Quat rotation;
    // Both values are read before anything changes, so an incomplete message leaves the old target
    // whole.
    if (!stream.Read(position) || !stream.Read(rotation))
        return;
    // Measured from the previous target, not from the eased pose, so lagging behind does not count
    // as a jump.
    const bool jumped = !hasTarget || glm::distance(position, targetPosition) > teleportDistance;
    targetPosition = position;
    targetRotation = rotation;
    hasTarget = true;
    if (jumped)
        Owner().SetPose(position, rotation);
}

void NetTransform::HoldBody(bool hold)
{
    // Acts only on a change; a repeated hold would store the forced kinematic state as the
    // original one.
    if (!body || hold == isHeld)
        return;
    if (hold) {
        wasKinematic = body->IsKinematic();
        body->SetKinematic(true);
    } else {
        body->SetKinematic(wasKinematic);
    }
    isHeld = hold;
}

} // namespace vex
