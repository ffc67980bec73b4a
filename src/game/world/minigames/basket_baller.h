#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class Body;
class Camera;
class Label;
class ParticleSystem;
class Trail;
class Widget;

/// The basketball shoot-out: fifty seconds to swipe the ball into the hoop, three more for each basket, and a pay-out
/// for every basket at the end. The hoop's trigger is on this object.
class BasketBaller : public Component {
public:
    Ref<Body> ball;
    Ref<Object> dir;    ///< The throwing frame: its forward is toward the hoop.
    Ref<Object> Arm;    ///< The thrower's hand.
    float power = 5.0f; ///< The push toward the hoop, and the lift of a swipe over half the screen's height.
    float powX = 0.0f;  ///< How much a swipe's sideways speed (screen heights a second) pushes the ball sideways.
    float wind = 0.0f;  ///< A steady force along this object's forward axis, on a ball in flight.

    Ref<ParticleSystem> dunkPs, cashPs, gameOverPs;
    Ref<Animator> anim;     ///< The thrower: "Throw" throws, "GameEnd" ends; layer 1 is its waiting pose.
    Ref<Animator> cheerGuy; ///< A spectator, whom "Cheer" makes cheer.
    Ref<Trail> line;        ///< Follows the pointer while a swipe is held.
    Ref<Camera> cam;

    Ref<Widget> myCanvas; ///< The panel in front of the camera, sized to the screen's shape.
    Ref<Label> countTxt, scoreTxt, rewardTxt;
    Ref<Object> startPanel; ///< The offer to start or to leave, shown between games.

    bool CanThrow = true;
    bool gameOn = false;
    int timer = 50; ///< Seconds left.
    int score = 0;  ///< Baskets.
    int reward = 0; ///< The pay-out counted up on the panel.
    int scoreReward = 15;

    // The latest swipe.
    Vec2 startPos, endPos, direction;
    float touchTimeStart = 0.0f, touchTimeFinish = 0.0f, timeInterval = 0.0f;
    Vec2 currentForce;         ///< The swipe's direction over its duration.
    float forwardPower = 0.0f; ///< The screen's height over the swipe's.
    Vec3 ball_IniPos;          ///< The ball's place in the hand.

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void StartGame();
    /// The release frame of the throw.
    void ShootBall();
    void CountDown();
    void GameOver();
    void StartReward();
    void GiveReward();
    void ExitBasketBall();
    void EnableThrow();
    void ClearTrail();
    void PopCounter();
    void Dunk();
    void DisableAnimLayer();
    void ScaleCanvas();
    void AnimateThrow();

private:
    void FollowSwipe(Vec2 pointer);
    void EndSwipe(Vec2 end);
    void SettleCounter();

    bool isSwiping = false;
};

} // namespace vex
