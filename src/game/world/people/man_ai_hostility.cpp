/*
 * Turns people against the player and runs their pursuit. A provoked person enters through
 * GoAfterPlayer, a gang member through BecomePolice and, after a pause, BecomePoliceNow; both
 * reach StartPursuit, which repeats SetPoliceTarget every second. That tick sets the destination
 * and chooses between closing in with ChasePlayer and standing to aim with ShootCar. Blows work
 * separately: PoliceTrigger reports the player coming and going, and StartHitting and StopHitting
 * set CanHit, which ApplyDamage tests. IsPolice covers hostile gang members as well as officers,
 * so IsGangsta is needed to tell them apart.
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
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

constexpr float kRallySeconds = 2.5f; ///< From a gang's alarm to its charge.
constexpr float kPursuitPeriod = 1.0f;
constexpr float kCatchUpDistance = 50.0f;
constexpr float kCatchUpSpeed = 12.0f;
constexpr float kDestinationHeight = 2.0f;
constexpr float kArmsLength = 1.9f; ///< Any nearer, and a big head fills the player's view.
constexpr float kFiringDistance = 20.0f;
constexpr float kMaulingDistance = 6.0f; ///< From which zombies go at a vehicle.
constexpr int kLastMaulingGang = 19;
constexpr float kAimingTurnRate = 8.0f;

constexpr float kAimHeight = 0.6f;
constexpr LayerMask kBulletMask = mask::kScenery | mask::kVehicles | MaskOf(layer::kPlayer, layer::kPerson);
constexpr int kStrayBulletDamage = 100;
constexpr int kLeastBulletDamage = 2;
constexpr int kMostDamageInVehicle = 4;
constexpr int kMostDamageOnFoot = 5;
constexpr float kFlashSeconds = 0.1f;
constexpr float kIndicatorSeconds = 2.0f;

constexpr float kWeakestThrow = 8.0f;
constexpr float kFuseSeconds = 2.5f;
constexpr int kGrenadeThrowPower = 10;
constexpr float kBlowReach = 3.0f;

Vec3 FacingThePlayer(Vec3 from)
{
    // Only the yaw is kept, so nobody tilts toward a higher or lower player. Repeat wraps it into
    // 0 to 360: a yaw of -90 becomes 270.
    return {0.0f, Repeat(YawOf(GameManager::Instance->PlayerObject().Position() - from), 360.0f), 0.0f};
}

} // namespace

void ManAI::AlertGang()
{
    LogInfo("alertred");
    // Stands still for the alarm; for one who turns hostile, BecomePoliceNow sets the running
    // speed again.
    agent->speed = 0.0f;
    if (gangID == gang::kStory)
        AlertStoryGang();
    else
        AIManager::Instance->AlertGang(gangID);
}

void ManAI::BecomePolice()
{
    // Repeated alarms reach the same people, and this keeps each from being counted twice in
    // aliveGangstas or starting a second rally.
    if (!IsAlive || IsPolice)
        return;
    // The hostile are never culled, so one who turns out of sight must be woken for good.
    Optimize(true);
    IsPolice = true;
    // Only the story's gang counts toward its goal: a street gang turning on the player is no part of it.
    if (gangID == gang::kStory && MissionControl::Control)
        ++MissionControl::Control->aliveGangstas;
    if (gangID == gang::kStory)
        anim->SetMachine(AIManager::Instance->popoAnimController);
    else
        anim->SetTrigger("Attack");
    // IsChasingPlayer stays as it was until then. Collapse cancels this call, so someone killed
    // during the rally does not charge.
    After(kRallySeconds, &ManAI::BecomePoliceNow);
}

void ManAI::DisableWalking()
{
    BecomeIdle();
    // A pending EnableAgent would otherwise switch the agent back on after it has been disabled
    // below.
    Cancel(&ManAI::EnableAgent);
    agent->SetEnabled(false);
    SetEnabled(false);
}

void ManAI::StartHitting()
{
    if (!IsAlive)
        return;
    if (IsChasingPlayer) {
        // UpdatePolice makes the turn toward this angle, and only while the agent is stopped,
        // which SetHitting sees to.
        tarAngle = FacingThePlayer(Position());
        SetHitting(true);
    } else if (agent->Velocity() != Vec3{}) {
        // Someone who is not hostile is merely bumped into, and falls only when walking at the
        // time.
        Tumble();
    }
}

void ManAI::StopHitting()
{
    if (IsChasingPlayer)
        SetHitting(false);
}

void ManAI::Shoot()
{
    if (!muzzle)
        return;
    const Vec3 aim = GameManager::Instance->PlayerObject().Position() + kUp * kAimHeight;
    // The line ends a little above the player's position and yields what it meets first, so a wall
    // or a passer-by in between takes the bullet. If it meets nothing, there is neither sound nor
    // flash.
    const std::optional<RayHit> hit = CastLine(muzzle->Position(), aim, kBulletMask);
    if (!hit)
        return;
    HurtWhatWasShot(*hit->collider);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->shoot);
    muzzle->SetActive(true);
    After(kFlashSeconds, &ManAI::DeMuzzle);
}

void ManAI::ThrowGrenade()
{
    if (!IsShooter)
        return;
    // The throw grows with the distance but never falls below 8: a player 15 units away gives 15,
    // one 3 units away gives 8.
    const Vec3 force = Forward() * std::max(PlayerDistance(), kWeakestThrow);
    GameManager::Instance->SpawnGrenade(*pistol, force, kFuseSeconds, kGrenadeThrowPower);
}

void ManAI::HitPlayer()
{
    // Makes the sound and nothing more; the harm is done in ApplyDamage.
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->punch);
}

void ManAI::ApplyDamage(int soundId)
{
    GameManager& hub = *GameManager::Instance;
    // On foot the player can escape a blow already begun, by being 3 units away or more or by
    // ending the strike, which clears CanHit. In a car neither is tested.
    if (!hub.InTheCar && !(CanHit && PlayerDistance() < kBlowReach))
        return;
    hub.player->TakeDamage(damage);
    AudioManager& sounds = *AudioManager::Instance;
    sounds.PlayGlobalAudio(soundId == 0 ? sounds.slap : sounds.punch);
}

bool ManAI::IsZombieKind() const
{
    // The lower bound keeps negative ids out. Scream has a higher limit of its own, so the two
    // groups differ.
    return gangID == gang::kZombie || (gangID >= 0 && gangID <= kLastMaulingGang);
}

void ManAI::StartPolice()
{
    IsChasingPlayer = true;
    const UIManager& hud = *UIManager::Instance;
    // Without a marker in the HUD the officer goes without, and UpdatePolice then skips the map.
    if (hud.policeLocater)
        policeLocator = Clone(*hud.policeLocater, hud.miniMap->Owner());
}

void ManAI::GoAfterPlayer()
{
    // IsPolice is not set here. Without it this person does not take aim at a car, and dying in
    // the chase brings no wanted level.
    IsChasingPlayer = true;
    if (hitTrigger)
        hitTrigger->SetActive(true);
    anim->SetTrigger("Fight");
    agent->areas = kAllAreas;
    agent->speed = runSpeed;
    EnableAgent();
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->shockSound);
    for (const Ref<MeshRenderer>& eye : Eyes)
        eye->mesh = AIManager::Instance->angryEyes;
    StartPursuit();
    // A pending stroll would otherwise overwrite the destination that the pursuit has just set.
    Cancel(&ManAI::SetRandomTarget);
}

void ManAI::AlertStoryGang()
{
    Object& turf = *Owner().Parent();
    // Every person under the same parent is roused, this one included, so a story gang member must
    // have a parent.
    for (const Ref<ManAI>& member : turf.GetAllInChildren<ManAI>())
        member->BecomePolice();
    // Also the mark by which HasRousedStoryGang later knows that the alarm was raised.
    if (const Ref<BoxCollider> trigger = turf.Get<BoxCollider>())
        trigger->SetEnabled(false);
    AudioManager& sounds = *AudioManager::Instance;
    sounds.gangMusic->loops = true;
    sounds.gangMusic->Play();
    sounds.PlayGlobalAudio(sounds.shockSound);
}

void ManAI::BecomePoliceNow()
{
    IsChasingPlayer = true;
    agent->speed = runSpeed;
    StartPursuit();
    // The trigger may still be inactive, so inactive children are searched too. EnablePopoTrigger
    // uses the result unchecked and needs it to exist.
    popoTrigger = Owner().GetInChildren<PoliceTrigger>(Inactive::Include);
    EnablePopoTrigger();
}

void ManAI::StartPursuit()
{
    agent->stoppingDistance = kArmsLength;
    // Someone can be provoked first and turn hostile with the gang later. Without this, the second
    // call would leave two repeating ticks running.
    Cancel(&ManAI::SetPoliceTarget);
    Every(0.0f, kPursuitPeriod, &ManAI::SetPoliceTarget);
}

void ManAI::SetPoliceTarget()
{
    const GameManager& hub = *GameManager::Instance;
    const float distance = PlayerDistance();
    // Zombies and the story's gang go for the player even when policeTarget is set; the others
    // follow policeTarget. The distance is measured to the player in both cases.
    const bool seesThroughDecoy = gangID == gang::kZombie || gangID == gang::kStory;
    const Vec3 target = (seesThroughDecoy || !hub.policeTarget ? hub.PlayerObject() : *hub.policeTarget).Position();
    // Freeze and StartDancing hold the speed at zero, and this tick would set the person moving
    // again in the middle of either.
    if (!IsFrozen && !IsPending(&ManAI::DanceToNormal))
        agent->speed = distance > kCatchUpDistance ? kCatchUpSpeed : runSpeed;
    agent->SetDestination({target.x, kDestinationHeight, target.z});

    if (!IsShooter && !hub.InTheCar)
        return ChasePlayer();
    // Reached by shooters, and by anyone once the player is in a car, where blows from close by
    // are over.
    StopHitting();
    // With the player driving 10 units away, an unarmed member of gang 5 keeps coming until 6,
    // while an officer has already stopped, since the limit there is 20. Shooters of any gang use
    // 20.
    if (distance >= (!IsShooter && IsZombieKind() ? kMaulingDistance : kFiringDistance))
        ChasePlayer();
    else if (IsPolice)
        ShootCar();
}

void ManAI::ChasePlayer()
{
    agent->SetStopped(false);
    anim->SetBool("Stand", false);
    // Clears the pose that ShootCar sets. While CanHit is true the same flag belongs to a blow in
    // progress and is left alone.
    if (IsZombieKind() && !IsShooter && !CanHit)
        anim->SetBool("Hit_1", false);
    DrawPistol(false);
}

void ManAI::ShootCar()
{
    // Called every second, so the stopped agent serves as the sign that pose and weapon are
    // already set. Only the facing is renewed each time.
    if (!agent->IsStopped()) {
        agent->SetStopped(true);
        anim->SetBool("Stand", true);
        if (IsZombieKind() && !IsShooter)
            anim->SetBool("Hit_1", true);
        DrawPistol(true);
    }
    tarAngle = FacingThePlayer(Position());
}

void ManAI::SetHitting(bool isHitting)
{
    agent->SetStopped(isHitting);
    anim->SetBool(gangID == gang::kZombie ? "Hit_2" : "Hit_1", isHitting);
    CanHit = isHitting;
}

void ManAI::DrawPistol(bool isDrawn)
{
    // Only this gang has a bat and a pistol to swap; the props of the others are not touched.
    if (gangID != gang::kBatAndPistol)
        return;
    bat->SetActive(!isDrawn);
    pistol->SetActive(isDrawn);
}

void ManAI::UpdatePolice()
{
    // The map is flat, so the world's x and z become its x and y.
    if (policeLocator)
        policeLocator->SetLocalPosition(Vec3{Position().x, Position().z, 0.0f} * UIManager::kMiniMapScale);
    // Each frame makes a share of the remaining turn: at 60 frames a second about 0.13 of it, fast
    // at first and then easing off.
    if (agent->IsEnabled() && agent->IsStopped() && !IsFrozen)
        Owner().SetRotation(Slerp(Rotation(), Euler(tarAngle), FrameTime() * kAimingTurnRate));
}

void ManAI::HurtWhatWasShot(Collider& struck)
{
    GameManager& hub = *GameManager::Instance;
    const Object& object = struck.Owner();
    if (object.HasTag(tag::kPerson)) {
        // The line may start inside the shooter's own collider, so the shooter is ruled out.
        if (const Ref<ManAI> bystander = object.Get<ManAI>(); bystander && bystander.Ptr() != this)
            bystander->TakeDamage(kStrayBulletDamage, Forward(), false);
    } else if (hub.InTheCar && object.HasTag(tag::kCarDoor)) {
        hub.player->TakeDamage(Random().Int(kLeastBulletDamage, kMostDamageInVehicle + 1));
    } else if (!hub.InTheCar && object.HasTag(tag::kPlayer)) {
        // Whole points from 2 to 5 on foot, and from 2 to 4 through a car door; a shot that
        // strikes another part of the car does no harm.
        hub.player->TakeDamage(Random().Int(kLeastBulletDamage, kMostDamageOnFoot + 1));
        AIManager::Instance->policeLooking = Owner();
        After(kIndicatorSeconds, &ManAI::DeActivatePoliceDirectionIndicator);
    }
}

void ManAI::DeMuzzle()
{
    if (muzzle)
        muzzle->SetActive(false);
}

void ManAI::DeActivatePoliceDirectionIndicator()
{
    // A later shooter may have taken over the indicator, and an earlier one's timer must not clear
    // it.
    if (AIManager::Instance->policeLooking.Ptr() == &Owner())
        AIManager::Instance->policeLooking = {};
}

void PoliceTrigger::OnCreate()
{
    // Both handlers use this unchecked, so the trigger has to sit beneath a ManAI.
    man = GetInParents<ManAI>();
}

void PoliceTrigger::OnTriggerEnter(Collider& other)
{
    if (other.Owner().HasTag(tag::kPlayer))
        man->StartHitting();
}

void PoliceTrigger::OnTriggerExit(Collider& other)
{
    if (other.Owner().HasTag(tag::kPlayer))
        man->StopHitting();
}

} // namespace vex
