/*
 * Plays out how people respond to what is around them: looking, greeting, blinking, panicking,
 * dancing and freezing. Several of these change the agent's speed or the pose and book a call that
 * puts things back, as Freeze does with UnFreeze and StartDancing with DanceToNormal. The flags
 * RunningForLife, IsChasingPlayer and CanGreet decide what a person goes back to. Panic spreads
 * from ScarePeopleAround through GetScared to RunForLife and Scream.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/grabber.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr Vec3 kShutEye{1.0f, 0.1f, 1.0f};
constexpr float kBlinkSeconds = 0.1f;
constexpr int kLongestStare = 4; ///< Whole seconds between blinks.

constexpr float kLookDistance = 10.0f;
constexpr float kGreetingDistance = 15.0f;
constexpr float kSightHeight = 1.5f;
constexpr LayerMask kSightMask = mask::kScenery | MaskOf(layer::kPlayer, layer::kPerson, layer::kVehicle);
constexpr float kSulkSeconds = 10.0f;

// After a dance it looks out for the player sooner and more keenly.
constexpr float kGreetingDelayAfterDance = 1.0f;
constexpr float kGreetingPeriodAfterDance = 0.1f;

constexpr int kTooHurtToFlee = 10;
constexpr int kLastGroaningGang = 32;
constexpr float kFreezeSeconds = 5.0f;

std::string EitherOf(std::string_view trigger)
{
    // The upper bound is exclusive, so "Run" becomes Run1 or Run2.
    return fmt::format("{}{}", trigger, Random().Int(1, 3));
}

} // namespace

void ManAI::OnIkPass(Ik& ik)
{
    if (!lookAtPlayer)
        return;
    // The weight eases toward its goal instead of jumping: with the player staying near, it covers
    // about 63 percent of the way in the first second. Beyond 10 units it fades the same way.
    lookAtWeight = Lerp(lookAtWeight, PlayerDistance() < kLookDistance ? 1.0f : 0.0f, FrameTime());
    if (const Ref<Grabber> probe = GameManager::Instance->player->gb)
        ik.LookAt(probe->Position(), lookAtWeight);
}

bool ScarePeopleAround(Vec3 centre, float radius, LayerMask mask)
{
    bool hasStartedPanic = false;
    for (const Ref<Collider>& collider : CollidersInSphere(centre, radius, mask)) {
        const Ref<ManAI> person = collider->Owner().HasTag(tag::kPerson) ? collider->GetInParents<ManAI>() : nullptr;
        // The frozen are passed over, because RunForLife would give their agent its speed back.
        if (person && !person->IsFrozen && !person->GetScared())
            hasStartedPanic = true;
    }
    return hasStartedPanic;
}

bool ManAI::GetScared()
{
    // Someone with 10 health stays put, and someone with 11 runs.
    if (IsGangsta || health <= kTooHurtToFlee || !IsAlive)
        return false;
    // An exact comparison works because RunForLife assigns this very value. It keeps those already
    // running from starting over with a new target.
    if (agent->speed == runSpeed)
        return true;
    RunForLife();
    Scream();
    return false;
}

void ManAI::RunForLife()
{
    RunningForLife = true;
    anim->SetTrigger(danceId == kDashersDance ? "Run3" : EitherOf("Run"));
    EnableAgent();
    SetRandomTarget();
    agent->speed = runSpeed;
}

void ManAI::Scream()
{
    // Officers keep quiet, but gang members turned hostile still cry out. A sound already playing
    // is not cut off.
    if ((IsPolice && !IsGangsta) || aud->IsPlaying())
        return;
    // Reaches further than IsZombieKind: a member of gang 25 groans but does not count as a zombie
    // there.
    const bool groans = gangID == gang::kZombie || (gangID >= 0 && gangID <= kLastGroaningGang);
    aud->clip = groans ? AudioManager::Instance->GetZombieScream() : AudioManager::Instance->GetRandomScream();
    aud->Play();
}

void ManAI::Tumble()
{
    anim->SetTrigger("Tumble");
    if (!IsGangsta && !aud->IsPlaying())
        aud->PlayOneShot(AudioManager::Instance->GetRandomFromArray(AudioManager::Instance->fearSounds));
    if (danceId == kDashersDance)
        anim->SetTrigger("Run3");
}

void ManAI::Duck()
{
    anim->SetTrigger("Duck");
    // Nothing here restores the speed; it stays at zero until another reaction, such as
    // RunForLife, sets it.
    agent->speed = 0.0f;
}

void ManAI::BecomeIdle()
{
    anim->SetTrigger("Idle");
}

void ManAI::StopAgentAnim(int stop)
{
    LogInfo("{}", stop == 1 ? "stop" : "start");
    agent->SetStopped(stop == 1);
}

void ManAI::StartDancing()
{
    if (!IsAlive)
        return;
    anim->SetTrigger(EitherOf("Dance"));
    // Worked out from the flags and not read from the agent, whose speed is already zero if one
    // dance follows another.
    currentSpeed = IsChasingPlayer || RunningForLife ? runSpeed : walkSpeed;
    agent->speed = 0.0f;
    Cancel(&ManAI::GetObjectInView);
    // Otherwise the timer of an earlier dance would cut this one short.
    Cancel(&ManAI::DanceToNormal);
    After(kBoogieSeconds, &ManAI::DanceToNormal);
    // With the trigger off, a player who comes close sets off no blow during the dance. One that
    // was inactive anyway is not booked to be switched on.
    if (popoTrigger && popoTrigger->Owner().IsActiveSelf()) {
        popoTrigger->Owner().SetActive(false);
        After(kBoogieSeconds, &ManAI::EnablePopoTrigger);
    }
}

void ManAI::Freeze()
{
    // A second freeze would store the zero speed as lastSpeed, and the person would thaw unable to
    // walk. It does not lengthen the first one either.
    if (std::exchange(IsFrozen, true))
        return;
    CanGreet = false;
    anim->speed = 0.0f;
    lastSpeed = std::exchange(agent->speed, 0.0f);
    agent->SetVelocity({});
    After(kFreezeSeconds, &ManAI::UnFreeze);
}

void ManAI::UnFreeze()
{
    // If the person has already thawed, the booked call does nothing and cannot overwrite a newer
    // speed.
    if (!std::exchange(IsFrozen, false))
        return;
    CanGreet = true;
    anim->speed = 1.0f;
    agent->speed = lastSpeed;
}

void ManAI::CloseEyes()
{
    for (const Ref<MeshRenderer>& eye : Eyes)
        eye->Owner().SetLocalScale(kShutEye);
    After(kBlinkSeconds, &ManAI::OpenEyes);
    // Books itself again, so one call keeps the eyes blinking until Collapse cancels it. The
    // shortest gap, 1 second, is longer than the 0.1 seconds the eyes stay shut, so they open in
    // between.
    After(static_cast<float>(Random().Int(1, kLongestStare + 1)), &ManAI::CloseEyes);
}

void ManAI::OpenEyes()
{
    for (const Ref<MeshRenderer>& eye : Eyes)
        eye->Owner().SetLocalScale(kOne);
}

void ManAI::GetObjectInView()
{
    if (!IsRunning() || PlayerDistance() >= kGreetingDistance)
        return;
    // The first thing on the ray must be the player; a wall, a car or another person in between
    // prevents the greeting.
    const std::optional<RayHit> seen =
        CastRay(Position() + kUp * kSightHeight, Forward(), kGreetingDistance, kSightMask);
    if (seen && seen->collider->Owner().HasTag(tag::kPlayer))
        Greet();
}

void ManAI::Greet()
{
    if (!CanGreet)
        return;
    const AudioManager& sounds = *AudioManager::Instance;
    if (Angry) {
        anim->SetTrigger("Talk");
        aud->clip = sounds.pizza;
        aud->Play();
        // An angry person speaks once, then stays silent until Greetable is called ten seconds
        // later.
        CanGreet = false;
        After(kSulkSeconds, &ManAI::Greetable);
    } else if (!agent->IsStopped()) {
        const int greeting = Random().Int(0, kGreetingCount);
        anim->SetTrigger(fmt::format("Hi_{}", greeting));
        // There may be fewer sounds than gestures; a gesture whose number has no sound is made in
        // silence.
        if (greeting < std::ssize(sounds.gestureSounds)) {
            aud->clip = sounds.gestureSounds[greeting];
            aud->Play();
        }
    }
}

void ManAI::DanceToNormal()
{
    agent->speed = currentSpeed;
    // Flight is tested before the chase, so someone with both flags set runs away.
    if (RunningForLife) {
        RunForLife();
    } else if (IsChasingPlayer) {
        if (hitTrigger)
            hitTrigger->SetActive(true);
        anim->SetTrigger("Fight");
    } else if (!IsPolice) {
        TakePose();
    }
    // StartDancing cancelled the earlier lookout, so this does not double it. Someone who was hurt
    // has lost CanGreet and does not resume it.
    if (CanGreet)
        Every(kGreetingDelayAfterDance, kGreetingPeriodAfterDance, &ManAI::GetObjectInView);
}

void ManAI::EnablePopoTrigger()
{
    popoTrigger->Owner().SetActive(true);
}

} // namespace vex
