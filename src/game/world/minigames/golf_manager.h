#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class Body;
class ParticleSystem;

/// The golf tee: the golfer turns to aim, and after a stroke the camera rides behind the ball. There is no hole to
/// sink it in and no score: the ball is simply hit, from wherever it lies, as often as the player likes.
class GolfManager : public Component {
public:
    Ref<Object> golfCam;
    Ref<Object> golfer;
    Ref<Object> golfBall;
    float golfAimSpeed = 20.0f; ///< Degrees a second at full input.
    Ref<Object> targetHole;
    Ref<Object> camTargetPos; ///< The camera's resting pose.
    bool followBall = false;
    Vec3 camOffset; ///< From the resting camera to the ball, as it lies on the tee.

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Vec3 teePosition;
};

/// The swinging figure, two levels below the golf tee's object.
class Golfer : public Component {
public:
    Ref<ParticleSystem> aimPs; ///< Its forward is the way the ball goes.
    Ref<Body> ballrb;
    float force = 10.0f; ///< The impulse of a stroke.
    Ref<Animator> anim;  ///< "Chip" swings.
    Ref<GolfManager> golfMan;

    void OnStart() override;
    void OnFrame() override;

    void PlayStroke();
    /// The swing's contact frame.
    void HitBall();
};

} // namespace vex
