/*
 * Runs the lane as a cycle of states moved on by taps and delayed calls. StartGame sets the pins
 * and leads to ShowGameUI; the first tap then fixes the angle, the second fixes the power and
 * starts the bowler's throw. BowlingZorp passes the release on to SpawnBall, which launches the
 * ball, and its contact with a pin schedules CheckHits for the sound. Separately, timers begun in
 * ThrowBall lead through ThrowCam and CheckScore back to StartGame, whether or not the ball has
 * hit anything.
 */
#include "game/world/minigames/bowling_mgr.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/world/minigames/pointer.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr float kIntroTime = 3.0f;
constexpr float kFollowDelay = 3.0f;
constexpr float kResultDelay = 3.0f;
constexpr float kNextFrameDelay = 3.0f;
constexpr float kHitCheckDelay = 0.2f;
constexpr float kHitCooldown = 4.0f;

constexpr float kMeterSwing = 100.0f;
constexpr float kAimMarkerHeight = 2.5f;
constexpr float kAimPerUnit = 0.1f;   ///< From the meter's -100 to 100 to an angle of -10 to 10.
constexpr float kPowerPerUnit = 0.2f; ///< From the meter's 0 to 200 to a power of 0 to 40.
constexpr float kPowerBarWidth = 10.0f;
constexpr float kSpinPerTap = 0.5f;
constexpr float kHintPulse = 0.02f;

constexpr float kRollShare = 1.0f / 3.0f;
constexpr float kAngleShare = 0.25f;
constexpr float kDropSpeed = 3.0f;

// Both limits are cosines of the tilt: 0.97 is about 14 degrees from upright, and 0.75 about 41.
constexpr float kKnockedTilt = 0.97f; ///< The upright share of a pin's axis below which it has been hit.
constexpr float kFallenTilt = 0.75f;  ///< And below which it is down.
constexpr int kPinCount = 10;
constexpr int kCheeringCount = 7; ///< More than this many pins down makes the bowler cheer.
constexpr int kMoneyPerPin = 5;

enum React { Waiting, Cheering, Sulking };

bool OneInMost()
{
    return Random().Int(1, 10) < 6;
}

} // namespace

void BowlingMGR::OnCreate()
{
    // Taken before the lane first switches on, which already sets the pins up.
    pinPositions.clear();
    for (const Ref<Object>& pin : pins)
        pinPositions.push_back(pin->LocalPosition());
    playerPosIni = player->Owner().LocalPosition();
    playerRotini = player->Owner().LocalRotation();
}

void BowlingMGR::OnEnable()
{
    showStuff->SetActive(false);
    scoreTxt->text = "";
    uiAnim->SetInt("state", Idle);
    gameState = Idle;
    StartGame();
}

void BowlingMGR::OnStart()
{
    StartGame();
    for (const Ref<Object>& light : lights)
        light->SetActive(!FxManager::Instance->IsDay);
}

void BowlingMGR::OnDisable()
{
    showStuff->SetActive(true);
}

void BowlingMGR::StartGame()
{
    ResetPins();
    gameState = Idle;
    player->SetInt("React", Waiting);
    fakeBall->SetActive(true);
    After(kIntroTime, &BowlingMGR::ShowGameUI);
    scoreTxt->text = "";
}

void BowlingMGR::ResetPins()
{
    // Pins and positions are matched by index, and a pin without a recorded position is left where
    // it is. Velocities are cleared as well, or a pin still tumbling would fall again as soon as
    // it was stood up.
    for (std::size_t i = 0; i < pins.size() && i < pinPositions.size(); ++i) {
        Object& pin = *pins[i];
        pin.SetLocalPose(pinPositions[i], {});
        if (const Ref<Body> body = pin.Get<Body>()) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
    }
    ball->SetVelocity({});
    ball->SetAngularVelocity({});
    ball->Owner().SetRotation({});
    // Being switched off also tells OnFrame that there is no ball to spin.
    ball->Owner().SetActive(false);
    spin = 0.0f;
}

void BowlingMGR::ShowGameUI()
{
    gameState = Aiming;
    uiAnim->SetInt("state", Aiming);
    scoreTxt->text = "Tap to Aim";
}

void BowlingMGR::OnFrame()
{
    // One clock drives both meters and the pulsing hint, and it is not reset between states, so a
    // meter starts wherever the sine happens to be. At a difficulty of 2, a full swing takes about
    // 3.1 seconds.
    t += FrameTime() * difficulty;
    const bool tapped = ReadPointer().pressed;
    AudioManager& sounds = *AudioManager::Instance;
    switch (gameState) {
    case Aiming:
        xPos = kMeterSwing * std::sin(t);
        angleSelector->SetAnchoredPosition({xPos, kAimMarkerHeight});
        if (tapped) {
            // The tap freezes the marker's current place: 60 on the meter becomes an angle of 6.
            angle = xPos * kAimPerUnit;
            gameState = Powering;
            uiAnim->SetInt("state", Powering);
            scoreTxt->text = "Select Power";
            sounds.PlayGlobalAudio(sounds.blip);
        }
        break;
    case Powering:
        // Shifted up so that the bar runs from 0 to 200 and is never negative. A tap at 150 gives
        // a power of 30.
        yPos = kMeterSwing * std::sin(t) + kMeterSwing;
        powSelector->size = {kPowerBarWidth, yPos};
        if (tapped) {
            power = yPos * kPowerPerUnit;
            ThrowBall();
            sounds.PlayGlobalAudio(sounds.blip);
        }
        break;
    case Rolling: spinTxts->SetLocalScale(Vec3{1.0f + kHintPulse * std::sin(t)}); break;
    default: break;
    }

    // The state is already Rolling while the bowler winds up, so the ball itself is tested. The
    // tap that set the power therefore adds no spin unless the ball is already out.
    if (!ball->Owner().IsActive())
        return;
    // Taps add up: three on the right and one on the left leave a spin of 1 to the right. The sum
    // is applied again in every frame, so an early tap bends the path more than a late one.
    if (tapped)
        spin += ReadPointer().position.x > ScreenSize().x / 2 ? kSpinPerTap : -kSpinPerTap;
    ball->AddForce(Right() * spin, Push::Acceleration);
}

void BowlingMGR::ThrowBall()
{
    // Nothing is launched yet; angle and power must keep their values until SpawnBall reads them.
    gameState = Rolling;
    uiAnim->SetInt("state", Idle);
    player->SetTrigger("Throw");
    After(kFollowDelay, &BowlingMGR::ThrowCam);
    spinTxts->SetActive(true);
}

void BowlingMGR::SpawnBall()
{
    fakeBall->SetActive(false);
    Object& rolling = ball->Owner();
    // The rolling ball takes over exactly where the one in the hand was, so the swap does not show
    // as a jump.
    rolling.SetPose(fakeBall->Position(), fakeBall->Rotation());
    rolling.SetActive(true);
    // A power of 30 and an angle of 6 give 10 forward, 1.5 to the right and 3 down.
    ball->SetVelocity(Forward() * (power * kRollShare) + Right() * (angle * kAngleShare) - Up() * kDropSpeed);
    AudioManager::Instance->PlayGlobalAudio(bowlThrow);
    scoreTxt->text = Comment();
}

std::string BowlingMGR::Comment() const
{
    // The side does not matter, only how far off centre the aim is. The first match wins, so the
    // order counts: an angle of 3 with a power of 35 gets a line from the second test and does not
    // reach the plain power test.
    const float aim = std::abs(angle);
    if (aim > 5)
        return OneInMost() ? "LOL Can You even see Zorp" : "Lolololol";
    if (aim > 1 && power > 30)
        return OneInMost() ? "Goal..!!" : "Easy there zorp!!";
    if (aim > 1 && power > 20)
        return "Noice";
    if (power > 30)
        return "That's the Power!";
    if (power > 20)
        return "Nice Aiming!!!";
    return Random().Int(1, 10) > 5 ? "Eat Much Zorp?" : "You weak bruh!";
}

int BowlingMGR::PinsLeaning(float upright) const
{
    // The height of a pin's up axis is 1 when it stands and 0 when it lies flat. Only tilt counts,
    // so a pin pushed aside but still upright is not included.
    return static_cast<int>(std::ranges::count_if(pins, [&](const Ref<Object>& pin) { return pin->Up().y < upright; }));
}

void BowlingMGR::CheckHits()
{
    // The looser limit catches pins that have only begun to tip, as this runs a fraction of a
    // second after the contact.
    const int hit = PinsLeaning(kKnockedTilt);
    LogInfo("H{}", hit);
    if (hit > 0)
        AudioManager::Instance->PlayGlobalAudio(strikeSound);
}

void BowlingMGR::ThrowCam()
{
    cam->SetTrigger("throw");
    After(kResultDelay, &BowlingMGR::CheckScore);
}

void BowlingMGR::CheckScore()
{
    const int fallen = PinsLeaning(kFallenTilt);
    if (fallen == kPinCount)
        UIManager::Instance->ShowOtherMessage("STRIKE!!!");
    cam->SetTrigger("Cheer");
    ReturnBowler();
    // Eight pins or more cheer, seven or fewer sulk. The pay is separate from this: seven pins
    // still earn 35.
    if (fallen > kCheeringCount) {
        player->SetInt("React", Cheering);
        AudioManager::Instance->PlayRandomHappyCheer();
    } else {
        player->SetInt("React", Sulking);
    }
    spinTxts->SetActive(false);
    After(kNextFrameDelay, &BowlingMGR::StartGame);
    scoreTxt->text = fmt::format("Pins: {}\nReward : {} $", fallen, kMoneyPerPin * fallen);
    if (fallen > 0)
        Bank::Instance->CollectMoney(kMoneyPerPin * fallen);
}

void BowlingMGR::ReturnBowler()
{
    player->Owner().SetLocalPose(playerPosIni, playerRotini);
}

void BowlingMGR::QuitMiniGame()
{
    gameState = Idle;
    // Otherwise a pending CheckScore or StartGame would still pay out or set up another frame
    // after the player has left.
    CancelAll();
    ReturnBowler();
    UIManager::Instance->StartMiniGame(false);
}

void BowlingZorp::OnContactEnter(const Contact& contact)
{
    // One roll can touch many pins, so the first contact closes canHit and a single check is made
    // for them all.
    if (!canHit || contact.other->Owner().name != "Pin")
        return;
    // Scheduled on the lane rather than on the ball, so the CancelAll in QuitMiniGame drops it
    // too. The ball must be placed somewhere under the lane's object for this lookup.
    GetInParents<BowlingMGR>()->After(kHitCheckDelay, &BowlingMGR::CheckHits);
    canHit = false;
    After(kHitCooldown, &BowlingZorp::ResetHit);
}

void BowlingZorp::SpawnBall()
{
    GetInParents<BowlingMGR>()->SpawnBall();
}

} // namespace vex
