/*
 * Turns a swipe into a throw and runs the timed round around it. OnFrame follows the pointer, and
 * EndSwipe reduces the swipe to forwardPower, currentForce and timeInterval before starting the
 * throw animation. ShootBall reads those fields later, at the release, and CanThrow stays false
 * for the cooldown so that no new swipe replaces them at once. CountDown leads to GameOver, which
 * pays and starts a chain of delayed calls through StartReward and GiveReward to ExitBasketBall,
 * where the counters are restored for the next game.
 */
#include "game/world/minigames/basket_baller.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/tags.h"
#include "game/world/minigames/pointer.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr int kStartingTime = 50;
constexpr int kTimePerBasket = 3;
constexpr float kThrowCooldown = 2.0f;
constexpr float kTrailLinger = 1.0f;
constexpr float kEndPause = 2.0f;
constexpr float kPayOutDelay = 1.0f;
constexpr float kPayOutStep = 0.2f;
constexpr float kPopTime = 0.2f;
constexpr float kPoppedScale = 1.25f;
constexpr float kTrailDepth = 0.4f; ///< In front of the camera.
constexpr float kShortestSwipe = 0.00001f;
constexpr float kLowestLift = -800.0f;
constexpr float kLiftPerPower = 100.0f;
constexpr float kHalfScreenPower = 2.0f;
constexpr float kSlowSwipe = 0.4f; ///< Seconds; a slower swipe throws lower.
constexpr float kSlowSwipeDamping = 0.5f;
constexpr float kForwardShare = 1.5f; ///< The push toward the hoop is `power` over this.
constexpr int kWaitingLayer = 1;

} // namespace

void BasketBaller::OnStart()
{
    ball_IniPos = ball->Owner().LocalPosition();
    ScaleCanvas();
}

void BasketBaller::ScaleCanvas()
{
    const Vec2 screen = ScreenSize();
    // The width follows the screen's shape while the height is fixed: 1920 by 1080 gives 1.78 * 10
    // - 3, about 14.8.
    myCanvas->size = {screen.x / screen.y * 10.0f - 3.0f, 8.285f};
}

void BasketBaller::StartGame()
{
    CanThrow = gameOn = true;
    // A swipe still held from before the game must not throw the first ball.
    isSwiping = false;
    Every(1.0f, 1.0f, &BasketBaller::CountDown);
    DisableAnimLayer();
    startPanel->SetActive(false);
}

void BasketBaller::DisableAnimLayer()
{
    anim->SetLayerWeight(kWaitingLayer, 0.0f);
}

void BasketBaller::CountDown()
{
    --timer;
    countTxt->text = fmt::format("{}s", timer);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->tick);
    if (timer <= 0)
        GameOver();
}

void BasketBaller::OnFrame()
{
    // A press during the cooldown is not recorded, so holding the pointer until the cooldown ends
    // throws nothing; a new press is needed.
    if (!CanThrow)
        return;
    const Pointer pointer = ReadPointer();
    if (pointer.pressed) {
        isSwiping = true;
        touchTimeStart = GameTime();
        startPos = pointer.position;
        line->Owner().SetActive(true);
        line->Clear();
    }
    // A press that went to a button began no swipe.
    if (!isSwiping)
        return;
    if (pointer.held)
        FollowSwipe(pointer.position);
    if (pointer.released) {
        isSwiping = false;
        EndSwipe(pointer.position);
    }
}

void BasketBaller::FollowSwipe(Vec2 pointer)
{
    line->Owner().SetPosition(cam->ScreenToWorld({pointer, kTrailDepth}));
}

void BasketBaller::EndSwipe(Vec2 end)
{
    touchTimeFinish = GameTime();
    endPos = end;
    timeInterval = touchTimeFinish - touchTimeStart;
    const float height = endPos.y - startPos.y;
    // A tap, or a stroke straight across, is no throw: its power would be a division by zero.
    if (height == 0.0f || timeInterval <= 0.0f) {
        ClearTrail();
        return;
    }
    const Vec2 stroke = startPos - endPos;
    direction = Length(stroke) < kShortestSwipe ? Vec2{} : Normalized(stroke);
    // The shorter the swipe, the larger this gets: half the screen's height gives 2, a quarter
    // gives 4.
    forwardPower = ScreenSize().y / height;
    // The stroke runs from end to start, so the minus sign turns it back along the swipe. As
    // direction has unit length, only the swipe's angle and duration count here: half a second
    // gives a length of 2, however long the stroke.
    currentForce = -direction / timeInterval;

    AnimateThrow();
    CanThrow = false;
    After(kThrowCooldown, &BasketBaller::EnableThrow);
    After(kTrailLinger, &BasketBaller::ClearTrail);
}

void BasketBaller::AnimateThrow()
{
    anim->SetTrigger("Throw");
}

void BasketBaller::EnableThrow()
{
    // The cooldown of the last throw can run out after GameOver, and must not allow throwing again
    // then.
    if (gameOn)
        CanThrow = true;
}

void BasketBaller::ClearTrail()
{
    line->Clear();
    line->Owner().SetActive(false);
}

void BasketBaller::ShootBall()
{
    Object& held = ball->Owner();
    held.SetActive(true);
    // Back under the hand first, because ball_IniPos is local to it. The last throw's motion is
    // cleared, and the body is made dynamic before the force, which a kinematic body would ignore.
    held.SetParent(Arm);
    held.SetLocalPosition(ball_IniPos);
    ball->SetVelocity({});
    ball->SetAngularVelocity({});
    ball->SetKinematic(false);

    // With a power of 5, half the screen gives a lift of 5, the full height 5 + 100 = 105, and a
    // quarter 5 - 200 = -195. The floor stops tiny swipes from giving huge negative values. A
    // swipe of one second divides the result by 1.5, so 105 becomes 70.
    float lift = std::max(power - kLiftPerPower * (forwardPower - kHalfScreenPower), kLowestLift);
    if (timeInterval > kSlowSwipe)
        lift /= timeInterval + kSlowSwipeDamping;
    const Vec3 force = kUp * lift + dir->Forward() * (power / kForwardShare) + dir->Right() * (currentForce.x * powX);
    ball->AddForce(force);
    // Out of the hand, but still part of the game, so that it goes when the game does.
    held.SetParent(Owner());
}

void BasketBaller::OnPhysicsStep()
{
    if (!ball->IsKinematic())
        ball->AddForce(Forward() * wind);
}

void BasketBaller::OnTriggerEnter(Collider& other)
{
    if (other.Owner().HasTag(tag::kLooseObject))
        Dunk();
}

void BasketBaller::Dunk()
{
    AudioManager& sounds = *AudioManager::Instance;
    dunkPs->Play();
    cheerGuy->SetTrigger("Cheer");
    sounds.PlayGlobalAudio(sounds.Dun);
    sounds.PlayRandomHappyCheer();
    if (timer > 0) {
        timer += kTimePerBasket;
        countTxt->text = fmt::format("{}s", timer);
        PopCounter();
    } else {
        // The game's money has been paid already; this basket brings its own.
        Bank::Instance->CollectMoney(scoreReward);
    }
    // Also raised after time is up, so a late basket adds one step to a pay-out still being
    // counted.
    ++score;
    scoreTxt->text = fmt::format("{}", score);
}

void BasketBaller::PopCounter()
{
    countTxt->Owner().Parent()->SetLocalScale(Vec3{kPoppedScale});
    // A second basket within the pop would otherwise be shrunk early by the first one's pending
    // call.
    Cancel(&BasketBaller::SettleCounter);
    After(kPopTime, &BasketBaller::SettleCounter);
}

void BasketBaller::SettleCounter()
{
    countTxt->Owner().Parent()->SetLocalScale(kOne);
}

void BasketBaller::GameOver()
{
    Cancel(&BasketBaller::CountDown);
    CanThrow = gameOn = false;
    gameOverPs->Play();
    // The whole sum is paid here, before the show: 4 baskets at 15 pay 60. GiveReward only counts
    // it up on the panel, as 15, 30, 45, 60.
    Bank::Instance->CollectMoney(scoreReward * score);
    After(kEndPause, &BasketBaller::StartReward);
}

void BasketBaller::StartReward()
{
    anim->SetTrigger("GameEnd");
    After(kPayOutDelay, &BasketBaller::GiveReward);
}

void BasketBaller::GiveReward()
{
    // Uses up score as its loop counter, one basket per call, and schedules itself until none is
    // left. With no baskets it goes straight to the exit delay.
    if (score > 0) {
        --score;
        reward += scoreReward;
        rewardTxt->text = fmt::format("{}", reward);
        cashPs->Play();
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->cash);
    }
    if (score > 0)
        After(kPayOutStep, &BasketBaller::GiveReward);
    else
        After(kEndPause, &BasketBaller::ExitBasketBall);
}

void BasketBaller::ExitBasketBall()
{
    reward = 0;
    timer = kStartingTime;
    score = 0;
    scoreTxt->text = "0";
    countTxt->text = fmt::format("{}s", timer);
    rewardTxt->text = "";
    startPanel->SetActive(true);
    UIManager::Instance->StartMiniGame(false);
}

} // namespace vex
