/*
 * Runs the golf tee: one component aims and moves the camera, the other swings and strikes the
 * ball. PlayStroke only starts the swing, and HitBall later pushes the ball and sets followBall.
 * OnLateFrame reads that flag to choose between the resting pose and riding behind the ball, until
 * OnEnable clears it.
 */
#include "game/world/minigames/golf_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "game/core/audio/audio_manager.h"

namespace vex {
namespace {

constexpr float kOverviewHeight = 3.0f; ///< Above the hole, where the camera starts.
constexpr float kSettleRate = 2.0f;

} // namespace

void GolfManager::OnCreate()
{
    // Recorded before anything can move the ball, since OnEnable puts it back here.
    teePosition = golfBall->Position();
}

void GolfManager::OnEnable()
{
    // Each visit starts on the tee: a ball left far down the fairway by the last one would be out of reach.
    followBall = false;
    golfBall->SetPosition(teePosition);
    if (const Ref<Body> body = golfBall->Get<Body>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void GolfManager::OnStart()
{
    // With the ball at (0, 0, 5) and the resting camera at (0, 2, 0) this is (0, -2, 5), so a ball
    // at (0, 0, 30) later puts the camera at (0, 2, 25).
    camOffset = golfBall->Position() - camTargetPos->Position();
    golfCam->SetPosition(targetHole->Position() + kUp * kOverviewHeight);
}

void GolfManager::OnFrame()
{
    golfer->Rotate({0, InputAxis("Horizontal") * FrameTime() * golfAimSpeed, 0});
}

void GolfManager::OnLateFrame()
{
    if (followBall) {
        golfCam->SetPosition(golfBall->Position() - camOffset);
        golfCam->LookAt(golfBall->Position());
        return;
    }
    // The clamp stops a frame longer than half a second from overshooting the resting pose.
    golfCam->SetPosition(
        Lerp(golfCam->Position(), camTargetPos->Position(), std::clamp(kSettleRate * FrameTime(), 0.0f, 1.0f)));
    golfCam->SetRotation(camTargetPos->Rotation());
}

void Golfer::OnStart()
{
    golfMan = Owner().Parent()->Parent()->Get<GolfManager>();
    anim = Get<Animator>();
}

void Golfer::OnFrame()
{
    if (KeyPressed(Key::Space))
        PlayStroke();
}

void Golfer::PlayStroke()
{
    anim->SetTrigger("Chip");
}

void Golfer::HitBall()
{
    ballrb->AddForce(aimPs->Forward() * force, Push::Impulse);
    golfMan->followBall = true;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->golfHit);
}

} // namespace vex
