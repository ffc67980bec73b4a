/*
 * Keeps the pitch's score and marks, and gives the ball its speed when a footballer's boot meets
 * it. OnStart records where everything in `stuff` stands. A goal clears IsPlaying, so further
 * entries into the triggers do not count until ResetGame has put everything back.
 */
#include "game/world/minigames/foot_ball_manager.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/tags.h"
#include "game/world/minigames/foot_baller_ai.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr float kGoalPause = 3.0f;
constexpr float kWideOfGoal = 55.0f; ///< Degrees between an AI's facing and its goal beyond which it just boots it.
constexpr float kHoofLift = 10.0f;
constexpr float kHoofSlice = 6.0f;

} // namespace

void FootBallManager::OnStart()
{
    positions.clear();
    rotations.clear();
    for (const Ref<Object>& thing : stuff) {
        positions.push_back(thing->Position());
        rotations.push_back(thing->Rotation());
    }
}

void FootBallManager::OnFrame()
{
    if (KeyPressed(Key::Space))
        PlayerKick();
}

void FootBallManager::PlayerKick()
{
    if (player && player->canKick && player->canRun)
        player->KickBall();
}

void FootBallManager::KickTheBall(Object& kicker, const Object& goal)
{
    const Ref<FootBallerAI> footballer = kicker.Get<FootBallerAI>();
    const Vec3 toGoal = goal.Position() - kicker.Position();
    Vec3 velocity;
    if (footballer->IsPlayer) {
        // The user's kick goes where the footballer faces, with a random lift; the goal is not
        // aimed at.
        velocity = kicker.Forward() * kickForce + kUp * static_cast<float>(Random().Int(4, 11));
    } else if (Angle(kicker.Forward(), toGoal) >= kWideOfGoal) {
        // Slices left, right or not at all, by 6 sideways.
        const auto slice = static_cast<float>(Random().Int(-1, 1));
        velocity = kicker.Forward() * kickForce + kUp * kHoofLift + kicker.Right() * (kHoofSlice * slice);
    } else {
        velocity = Normalized(toGoal) * kickForce + kUp * static_cast<float>(Random().Int(4, 10));
    }
    // Replaces the ball's motion instead of adding to it, so a kick is equally strong on a rolling
    // ball.
    ball->SetVelocity(velocity);
}

void FootBallManager::OnTriggerEnter(Collider& other)
{
    if (!other.Owner().HasTag(tag::kLooseObject) || !IsPlaying)
        return;
    // Both goals share this trigger, so the ball's half of the pitch tells them apart: a ball on
    // the positive side scores for red.
    if (ball->Owner().LocalPosition().z > 0)
        ++redScore;
    else
        ++blueScore;
    scoreTxt->text = fmt::format("Red {}  :  {} Blue", redScore, blueScore);
    IsPlaying = false;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->jingle);
    After(kGoalPause, &FootBallManager::ResetGame);
}

void FootBallManager::ResetGame()
{
    for (std::size_t i = 0; i < stuff.size(); ++i)
        stuff[i]->SetPose(positions[i], rotations[i]);
    ball->SetVelocity({});
    ball->SetAngularVelocity({});
    // The stored heading must match the restored pose, or the next frame's ApplyBodyRotation would
    // turn the player back to the old one.
    if (player)
        player->yaw = player->fYaw = player->Owner().LocalEulerAngles().y;
    IsPlaying = true;
}

} // namespace vex
