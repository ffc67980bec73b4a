/*
 * Carries a person from contact or injury through death to its aftermath. Trigger contacts are
 * sorted by tag into MeetCar, TakeDamage or Die, and TakeDamage itself ends in Die once health
 * runs out. Die takes effect a single time, guarded by IsAlive: it lets the body go limp, then
 * settles with the police, the population lists, the gang and the quest. The order matters:
 * Collapse cancels the pending calls, so it comes before the steps that tidy up after them.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/figure.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/world/ai_manager.h"
#include "game/world/people/culler.h"
#include "game/world/people/man_ai.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission_control.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kVeerChance = 0.3f;
constexpr float kFightBackChance = 0.3f;
constexpr float kCashChance = 0.7f;
constexpr int kLeastZombieBounty = 3;
constexpr int kMostZombieBounty = 9;

constexpr int kMostHealthCarsKill = 200;
constexpr float kSlowestCarToKillPolice = 2.0f;
constexpr float kCarReboundSpeed = 20.0f;
constexpr float kSlowestThrow = 1.0f;
constexpr int kThrownObjectDamage = 16;
constexpr float kThrownObjectPush = 350.0f; ///< For each unit between the object and the person.
constexpr float kHeadHeight = 1.0f;         ///< A ragdoll that strikes above this scores a head hit.

constexpr float kKillTimeScale = 0.2f;
constexpr float kKillSlowMotionSeconds = 0.3f;
constexpr float kCorpseSeconds = 10.0f;

/// Brushing past a cone on the pavement is not being hit by it.
bool IsFlying(const Collider& thing)
{
    const Ref<Body> body = thing.AttachedBody();
    return body && body->Speed() >= kSlowestThrow;
}

/// Whether running somebody over with this vehicle is the player's crime.
bool IsPlayersVehicle(const Object& vehicle)
{
    // A FollowAI that is switched off is not steering, so its vehicle counts as the player's. Only
    // a vehicle without one is compared with carToDrive.
    if (const Ref<FollowAI> driver = vehicle.Get<FollowAI>())
        return !driver->IsEnabled();
    const Ref<MobileInputGet> driven = GameManager::Instance->carToDrive;
    return driven && &driven->Owner() == &vehicle;
}

} // namespace

void ManAI::OnTriggerEnter(Collider& other)
{
    if (!IsAlive)
        return;
    Object& thing = other.Owner();
    const Vec3 offset = thing.Position() - Position();
    if (thing.HasTag(tag::kCar)) {
        MeetCar(other);
    } else if (thing.HasTag(tag::kLooseObject) && IsFlying(other)) {
        // Gone before the damage is dealt, so the same throw cannot strike twice.
        thing.SetActive(false);
        Tumble();
        TakeDamage(kThrownObjectDamage, Flat(offset) * kThrownObjectPush, false);
    } else if (thing.HasTag(tag::kRagdollPart)) {
        // A ragdoll's limb kills outright, whatever health is left, and passes its velocity on as
        // the push. Without a body the push is zero.
        const Ref<Body> limb = other.AttachedBody();
        Die(limb ? limb->Velocity() : Vec3{}, false, offset.y > kHeadHeight);
    }
}

void ManAI::TakeDamage(int amount, Vec3 hitForce, bool headHit)
{
    // IsAlive, not health, tells the dead from the living: a car or a ragdoll can kill someone
    // whose health is still high.
    if (!IsAlive) {
        health -= amount;
        return;
    }
    // For someone in pursuit the detour is brief, since SetPoliceTarget sets the destination anew
    // each second.
    if (!IsFrozen && Random().Chance(kVeerChance))
        SetRandomTarget();
    if (!IsPolice) {
        // Health is compared before the damage comes off, so only a first hit provokes this. If
        // that one lands during a freeze, later hits find health already lower and the reaction is
        // skipped.
        if (health == kUnhurt && !IsFrozen)
            ReactToFirstHit();
        agent->SetStopped(false);
    }
    Scream();
    CanGreet = false;
    Cancel(&ManAI::GetObjectInView);

    // Exactly zero is death: someone with 16 health dies of one thrown object, which takes 16. A
    // gang member who survives raises the alarm only until BecomePolice has set IsPolice.
    health -= amount;
    if (health <= 0)
        Die(hitForce, true, headHit);
    else if (IsGangsta && !IsPolice)
        AlertGang();
}

// With callPolice set, the death of an officer raises the wanted level even in mid-chase; that of
// a gang member does not, turned hostile or not.
void ManAI::Die(Vec3 hitForce, bool callPolice, bool headHit)
{
    if (!std::exchange(IsAlive, false))
        return;
    Collapse(hitForce);
    if (IsPolice)
        LeaveThePolice();
    // Killing a civilian who has picked a fight is no crime.
    if (callPolice && !IsGangsta && (IsPolice || !IsChasingPlayer))
        GameManager::Instance->WantedLevelUp(1);
    // Zombies drop nothing here because SettleGangDeath pays a bounty for them.
    if (!IsCheatObject && gangID != gang::kZombie && Random().Chance(kCashChance))
        GameManager::Instance->SpawnCash(Position() + kUp);
    FxManager::Instance->PlayBloodPs(bodies.front()->Position());
    if (callPolice) {
        UIManager::Instance->ShowActionMessage(headHit);
        if (ProgressManager::Instance && ProgressManager::Instance->SMKs)
            FxManager::Instance->SloMoShort(kKillTimeScale, kKillSlowMotionSeconds);
    }
    LeaveThePopulation();
    if (IsGangsta)
        SettleGangDeath();
    aud->Stop();
    if (myQuestBoss)
        FailOwnQuest();
}

void ManAI::FailOwnQuest()
{
    // The death cancels a quest only if the one in progress started at this person; any other goes
    // on.
    const Ref<QuestManager> quests = QuestManager::Instance;
    if (quests && quests->questInProgress && quests->questInProgress->questStartLocation == &Owner())
        myQuestBoss->CancelQuests();
}

void ManAI::ReactToFirstHit()
{
    anim->rootMotion = false;
    if (Random().Chance(kFightBackChance))
        GoAfterPlayer();
    else
        RunForLife();
}

void ManAI::MeetCar(Collider& car)
{
    const Ref<Body> vehicle = car.AttachedBody();
    if (!vehicle)
        return;
    // Someone with more than 200 health stops the car instead: its velocity is replaced by 20
    // units a second straight away from the person, who takes no harm. At exactly 200 the car
    // still kills.
    if (health > kMostHealthCarsKill)
        return vehicle->SetVelocity(Normalized(car.Position() - Position()) * kCarReboundSpeed);
    if (IsPolice && vehicle->Speed() < kSlowestCarToKillPolice)
        return;
    Die({}, IsPlayersVehicle(vehicle->Owner()), false);
    AudioManager::Instance->PlayRandomCarAHit();
}

void ManAI::Collapse(Vec3 hitForce)
{
    // Animator, agent and collider go off before the ragdoll comes on, or they would keep posing,
    // steering and obstructing the limp limbs.
    anim->SetEnabled(false);
    agent->SetEnabled(false);
    coll->SetEnabled(false);
    if (hitTrigger)
        hitTrigger->SetActive(false);
    rig->SetActive(true);
    figure->SetLimp(true);
    bodies.front()->AddForce(hitForce, Push::Impulse);
    // Must come before the removal is booked, or it would cancel that too. It also ends blinking,
    // a pursuit and a rally that is still waiting to charge.
    CancelAll();
    After(kCorpseSeconds, &ManAI::EnableDestroy);
}

void ManAI::LeaveThePolice()
{
    if (popoTrigger)
        popoTrigger->Owner().SetActive(false);
    // Collapse has cancelled the timers that would have hidden the muzzle flash and cleared the
    // indicator, so both are done here at once.
    DeMuzzle();
    DeActivatePoliceDirectionIndicator();
    Destroy(policeLocator);
    AIManager& police = *AIManager::Instance;
    // A gang member turned hostile has IsPolice too, but BecomePolice adds nobody to this list.
    // Nothing erased means no officer to count off or replace.
    if (std::erase(police.alivePolice, Ref(Owner())) == 0)
        return;
    police.SubtractPolice();
    // The replacement is armed as the fallen officer was, and comes on top of any reserve that
    // SubtractPolice sends.
    police.SpawnPoPos(1, IsShooter ? AIManager::kArmed : AIManager::kUnarmed);
}

void ManAI::LeaveThePopulation()
{
    AIManager& city = *AIManager::Instance;
    for (auto* people : {&city.idlePeople, &city.shopPeople, &city.alivePeople})
        std::erase(*people, Ref(Owner()));
}

// A story gang member killed before turning hostile was not added to aliveGangstas, and
// BecomePolice passes over the dead, so that death raises the alarm but is not reported as a kill.
void ManAI::SettleGangDeath()
{
    // The gang hears of it first: once its last member is struck off, the id names another gang.
    if (!IsPolice)
        AlertGang();
    else if (gangID == gang::kStory && HasRousedStoryGang() && MissionControl::Control)
        MissionControl::Control->GangstaKilled();
    AIManager::Instance->UpdateGang(*this);
    if (gangID == gang::kZombie) {
        // The upper bound is exclusive, hence the added one: the bounty is 3 to 9.
        Bank::Instance->CollectMoney(Random().Int(kLeastZombieBounty, kMostZombieBounty + 1));
        --GameManager::Instance->aliveZombies;
    }
}

bool ManAI::HasRousedStoryGang() const
{
    // AlertStoryGang switches the parent's box collider off, and that is the only record of the
    // alarm. A missing parent or collider counts as roused.
    const Ref<Object> turf = Owner().Parent();
    const Ref<BoxCollider> trigger = turf ? turf->Get<BoxCollider>() : nullptr;
    return !trigger || !trigger->IsEnabled();
}

void ManAI::EnableDestroy()
{
    // Relies on a Culler among the children; there is no check for one.
    GetInChildren<Culler>()->StartRemoval();
}

} // namespace vex
