/*
 * Drives one footballer: by joystick and drag if IsPlayer, or else by a navigation agent that
 * chases the ball. A kick has two steps, as KickBall starts the animation and ApplyForceToBall
 * later strikes whatever is in reach. A high ball or another's boot turns the figure limp through
 * BecomeRagdoll. StandUp then brings back the animated figure, and CanWalkNow gives back movement.
 */
#include "game/world/minigames/foot_baller_ai.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/render/display.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/figure.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/look/look.h"
#include "game/player/weapons/shooter.h"
#include "game/world/minigames/foot_ball_manager.h"

namespace vex {
namespace {

constexpr float kKickReach = 3.0f; ///< An AI footballer kicks at a ball this near.
constexpr float kBootReach = 2.0f; ///< The kick meets a ball this near.
constexpr float kFootReach = 1.0f; ///< And fells whoever stands this near the boot.
constexpr float kHighBall = 1.5f;  ///< Above the pitch: a ball this high knocks a footballer over.
constexpr float kLyingTime = 2.5f;
constexpr float kKickRecovery = 1.0f;
constexpr float kAnimationGain = 3.0f;
constexpr float kAnimationDamping = 0.9f;
constexpr float kSidewaysShare = 1.5f; ///< Running sideways is this much slower.
constexpr float kTurnRate = 20.0f;

} // namespace

void FootBallerAI::OnCreate()
{
    // The parent must carry the FootBallManager, with its ball already set, because both are used
    // at once.
    manager = Owner().Parent()->Get<FootBallManager>();
    ball = manager->ball->Owner();
    anim = Get<Animator>();
    figure = Get<Figure>();
    frame = Get<Collider>();
    bodies = figure->bodies;
    figure->SetLimp(false);
    // The user's footballer gets no agent, so code for both kinds must test IsPlayer or the agent
    // first.
    if (IsPlayer)
        manager->player = this;
    else
        agent = Get<NavAgent>();
}

void FootBallerAI::OnStart()
{
    if (agent)
        agent->speed = speed;
    yaw = fYaw = Owner().LocalEulerAngles().y;
}

void FootBallerAI::OnFrame()
{
    if (IsPlayer) {
        if (canRun)
            ControlPlayer();
        return;
    }
    // The agent is off from a fall until CanWalkNow, and the footballer neither chases nor kicks
    // meanwhile.
    if (!agent->IsEnabled())
        return;
    agent->SetDestination(ball->Position());
    // Scaled by the footballer's own top speed, so running flat out tends to 3 whatever that speed
    // is.
    anim->SetFloat("fwd", kAnimationGain * Length(agent->Velocity()) / speed, kAnimationDamping, FrameTime());
    if (Distance(ball->Position(), Position()) < kKickReach && canKick)
        KickBall();
}

void FootBallerAI::ControlPlayer()
{
    const float h = JoystickAxis("Horizontal");
    const float v = JoystickAxis("Vertical");
    anim->SetFloat("fwd", kAnimationGain * v, kAnimationDamping, FrameTime());
    anim->SetFloat("turn", kAnimationGain * h, kAnimationDamping, FrameTime());
    // Sideways movement gets two thirds of the speed. The position is set directly, so the body's
    // velocity is cleared afterwards to keep pushes from collisions from carrying the player
    // along.
    Owner().SetPosition(Position() + speed * FrameTime() * (v * Forward() + h * Right() / kSidewaysShare));
    playerBody->SetVelocity({});

    const float sensitivity = GameManager::Instance->shooter->look->sensitivity;
    const float width = ScreenSize().x;
    const std::span<const Touch> touches = Touches();
    for (const Touch& touch : touches) {
        // Fingers in the left third of the screen do not turn the player. Dividing by the width
        // makes the turn independent of resolution: a drag over a fifth of the screen adds 0.2
        // times the sensitivity.
        if (touch.position.x > width / 3.0f && touch.delta != Vec2{})
            yaw += touch.delta.x * sensitivity / width;
    }
    // A mouse dragged with its button held stands in for a finger.
    if (touches.empty())
        yaw += DragMotion().x * sensitivity / width;
    ApplyBodyRotation();
}

void FootBallerAI::ApplyBodyRotation()
{
    fYaw = yaw;
    // Covers a share of the remaining turn in each frame, about a third at 60 frames a second,
    // which smooths the turn.
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), Euler(0, fYaw, 0), FrameTime() * kTurnRate));
}

void FootBallerAI::KickBall()
{
    anim->SetTrigger("Kick");
    // Blocks further kicks until this one has recovered. StandUp sets it again as well, since a
    // fall can come in the middle of a kick.
    canKick = false;
}

void FootBallerAI::ApplyForceToBall()
{
    // Measured again at the strike, because the ball may have moved on: an AI starts its kick
    // within 3 but meets the ball only within 2.
    if (Distance(ball->Position(), Position()) < kBootReach) {
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->golfHit);
        manager->KickTheBall(Owner(), *myGoal);
    }
    // Done even when the boot misses the ball. The kicker's own collider is skipped, or a kick
    // could fell the kicker.
    for (const Ref<Collider>& near : CollidersInSphere(foot->Position(), kFootReach, mask::kPeople)) {
        if (!near->Owner().HasTag(tag::kPerson) || &near->Owner() == &Owner())
            continue;
        if (const Ref<FootBallerAI> other = near->Owner().Get<FootBallerAI>())
            other->BecomeRagdoll();
    }
    After(kKickRecovery, &FootBallerAI::ResetKick);
}

void FootBallerAI::OnContactEnter(const Contact& contact)
{
    Object& other = contact.OtherObject();
    // The height is taken in the pitch's own space, so it does not depend on where the pitch lies
    // in the world.
    if (other.HasTag(tag::kLooseObject) && manager->Owner().PointToLocal(other.Position()).y > kHighBall)
        BecomeRagdoll();
}

void FootBallerAI::BecomeRagdoll()
{
    // A disabled animator marks a footballer who is already down. Another hit then neither repeats
    // the sound nor schedules a second StandUp.
    if (!anim->IsEnabled())
        return;
    // The animator has to let go of the bones for the limp bodies to move them.
    anim->SetEnabled(false);
    frame->SetEnabled(false);
    figure->SetLimp(true);
    if (IsPlayer) {
        playerBody->SetKinematic(true);
        canRun = false;
    } else {
        agent->SetEnabled(false);
    }
    After(kLyingTime, &FootBallerAI::StandUp);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->punch);
}

void FootBallerAI::StandUp()
{
    // Get up where the body came to rest, facing the way it was.
    const Vec3 hips = figure->hips->Position();
    // Read while the figure is still limp, since leaving that state hands the bones back to the
    // animation. The result picks the matching way to get up.
    const bool isFaceUp = Dot(bodies[kFacingBody]->Owner().Forward(), kUp) > 0;
    figure->SetLimp(false);
    // Only the hips' place on the ground is used; their height while lying is not the height of
    // the footballer's origin.
    Owner().SetPosition({hips.x, Position().y, hips.z});
    frame->SetEnabled(true);
    anim->SetEnabled(true);
    anim->SetTrigger(isFaceUp ? "Stand1" : "Stand2");
    canKick = true;
}

void FootBallerAI::CanWalkNow()
{
    // Movement comes back here and not in StandUp, so that the footballer does not slide over the
    // pitch while still getting up.
    if (IsPlayer) {
        canRun = true;
        playerBody->SetKinematic(false);
    } else {
        agent->SetEnabled(true);
    }
}

} // namespace vex
