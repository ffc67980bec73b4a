#pragma once

#include "game/multiplayer/net/net_view.h"

namespace vex {

class Body;

/// Streams its object's pose in world space. The controller sends it; every other copy glides after it, and jumps
/// when it has moved too far to glide (a teleport). A body that is not ours is held kinematic, so that it follows and
/// does not fight.
class NetTransform : public Component, public NetStreamed {
public:
    float teleportDistance = 10.0f; ///< World units between two poses that count as a jump.
    float followRate = 15.0f; ///< How fast a copy closes on the last pose: the share left after a second is e^-rate.

    void OnCreate() override;
    void OnFrame() override;

    void OnWriteStream(NetStream& stream) override;
    void OnReadStream(NetStream& stream, const NetSender& sender) override;

    /// Whether a pose has come since the copy was made.
    bool HasTarget() const { return hasTarget; }
    Vec3 TargetPosition() const { return targetPosition; }

private:
    void HoldBody(bool hold);

    Ref<NetView> view;
    Ref<Body> body;
    Vec3 targetPosition;
    Quat targetRotation;
    bool hasTarget = false;
    bool isHeld = false;
    bool wasKinematic = false;
};

} // namespace vex
