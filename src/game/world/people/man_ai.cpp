/*
 * Gives people on foot their start, their peaceful routine and their rest while out of sight.
 * OnCreate finds the parts, OnEnable takes the pose at each waking and joins the population count,
 * and OnStart makes the lasting choices and sets the timers. TakePose serves both of the latter
 * and tells them whether the person must stay put. People enter themselves in AIManager's lists,
 * through which the crowd code and chibi town reach them.
 */
#include "game/world/people/man_ai.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/figure.h"
#include "game/core/game_manager.h"
#include "game/world/ai_manager.h"
#include "game/world/people/chibi.h"

namespace vex {
namespace {

constexpr float kAgentDelay = 0.2f;
constexpr float kWanderPeriod = 0.1f;
constexpr float kArrivalDistance = 1.0f;
constexpr float kFirstBlink = 5.0f;
constexpr float kFirstGreeting = 5.0f;
constexpr float kGreetingPeriod = 0.5f;
constexpr float kCostumeChance = 0.5f;

constexpr int kLastRandomDance = 10;
constexpr int kPlainWalk = 1;
constexpr int kSingingWalk = 2;
constexpr float kBriskWalkSpeed = 2.5f;

/// One who is switched on in chibi town is smaller and gruffer than one who starts in it.
constexpr Chibi kReturningChibi{{0.6f, 0.5f, 0.6f}, 0.7f};

void ShowOneOf(const std::vector<Ref<Object>>& accessories)
{
    if (accessories.empty())
        return;
    if (const Ref<Object> chosen = Random().Pick(accessories))
        chosen->SetActive(true);
}

/// Looks are chosen once, so what was not chosen goes: a person in the crowd then carries a few objects instead of
/// a wardrobe, and moves, wakes and draws that much faster.
void DropTheUnworn(const std::vector<Ref<Object>>& accessories)
{
    for (const Ref<Object>& accessory : accessories) {
        if (accessory && !accessory->IsActiveSelf())
            Destroy(accessory);
    }
}

} // namespace

void ManAI::OnCreate()
{
    figure = Get<Figure>();
    agent = Get<NavAgent>();
    anim = Get<Animator>();
    coll = Get<CapsuleCollider>();
    aud = Get<SoundSource>();
    bodies = figure->bodies;
    if (IsPolice)
        popoTrigger = GetInChildren<PoliceTrigger>();
}

void ManAI::OnEnable()
{
    if (IsPolice) {
        StartPursuit();
    } else {
        // Set before TakePose, which may raise the agent's speed for a brisk walk.
        agent->speed = walkSpeed;
        // OnDisable restarts the animator when the person is switched off, so the pose has to be
        // taken again here.
        if (TakePose())
            walkSpeed = 0.0f;
        if (Angry)
            agent->SetEnabled(false);
        // OnDisable takes the person off again under the same conditions. ManagePeopleCount reads
        // this count to decide whether the crowd needs topping up.
        if (!IsGangsta)
            ++AIManager::Instance->ActivePeopleCount;
    }
    if (AIManager::Instance->chibiTown)
        MakeChibi(Owner(), kReturningChibi);
}

void ManAI::OnStart()
{
    if (IsPolice)
        StartPolice();
    else
        StartCivilian();

    agent->speed = walkSpeed;
    if (IsGangsta && IsShooter && pistol)
        pistol->SetActive(true);
    if (Randomise)
        PickRandomLooks();
    // Must come before the test below, so that these people get no greeting timer.
    if (IsIdle || IsPolice)
        CanGreet = false;
    if (CanGreet)
        Every(kFirstGreeting, kGreetingPeriod, &ManAI::GetObjectInView);
    After(kAgentDelay, &ManAI::EnableAgent);
    if (!mouths.empty())
        mouth->mesh = Random().Pick(mouths);
    // Once a mouth is picked, this person gives up its share in the others.
    mouths = {};

    // At the first start this replaces the smaller size from OnEnable with (0.7, 0.6, 0.7).
    // Outside chibi town the person waits in otherSMRs for ActivateChibi, and OnDestroy takes it
    // out.
    if (AIManager::Instance->chibiTown)
        MakeChibi(Owner());
    else
        AIManager::Instance->otherSMRs.emplace_back(Owner());
}

void ManAI::OnFrame()
{
    // The gaits blend by this, so that nobody walks on the spot or glides.
    if (anim->IsEnabled())
        anim->SetFloat("Speed", Length(agent->Velocity()));
    if (IsPolice && IsAlive)
        UpdatePolice();
}

void ManAI::OnDisable()
{
    // The manager may be gone by now, and the count is kept from falling below zero.
    if (IsPolice)
        Cancel(&ManAI::SetPoliceTarget);
    else if (!IsGangsta && AIManager::Instance && AIManager::Instance->ActivePeopleCount > 0)
        --AIManager::Instance->ActivePeopleCount;

    // An animator that was switched off out of sight would otherwise come back in the middle of its old life.
    if (!Owner().IsActive())
        anim->Restart();
}

void ManAI::OnDestroy()
{
    Destroy(policeLocator);
    if (AIManager::Instance)
        std::erase(AIManager::Instance->otherSMRs, Ref(Owner()));
}

void ManAI::SetRandomTarget()
{
    // Polled ten times a second: with 1.5 units left the walk goes on, with 0.8 it counts as
    // finished and a new point is drawn.
    if (!agent->IsRunning() || agent->RemainingDistance() >= kArrivalDistance)
        return;
    if (const Ref<Object> target = AIManager::Instance->GetRandomTarget())
        agent->SetDestination(target->Position());
}

void ManAI::Optimize(bool visible)
{
    // Living officers and frozen corpses ignore visibility. Other living people rest both animator
    // and rig, while an unfrozen corpse switches only its rig.
    if (IsAlive ? IsPolice : IsFrozen)
        return;
    if (IsAlive)
        anim->SetEnabled(visible);
    rig->SetActive(visible);
}

float ManAI::PlayerDistance() const
{
    return GameManager::Instance->DistanceFromPlayer(Position());
}

void ManAI::StartCivilian()
{
    if (!Eyes.empty())
        After(kFirstBlink, &ManAI::CloseEyes);
    // The order decides the list: an idle shopkeeper counts as a shopkeeper, and an idle gang
    // member joins neither list, so OptimizePeople does not reach it through them.
    if (IsShopkeeper)
        AIManager::Instance->shopPeople.emplace_back(Owner());
    else if (!IsIdle)
        Every(0.0f, kWanderPeriod, &ManAI::SetRandomTarget);
    else if (!IsGangsta)
        AIManager::Instance->idlePeople.emplace_back(Owner());
    if (TakePose())
        walkSpeed = 0.0f;
}

bool ManAI::TakePose()
{
    if (UseMobile || SitNAim || Angry) {
        anim->SetTrigger(UseMobile ? "UseMobile" : SitNAim ? "SitNAim" : "Angry");
        return true;
    }
    // A fixed dance holds its place, and its root motion is on unless it is number 16.
    if (danceId > kNoDance) {
        anim->SetInt("Dance", danceId);
        anim->rootMotion = danceId != kDanceOnTheSpot;
        return true;
    }
    // Neither random choice holds the person in place, so the result is false and the caller
    // leaves walkSpeed alone. Someone with no speed gets no walk.
    if (danceId < kNoDance)
        StartRandomDance();
    else if (walkSpeed != 0.0f)
        StartRandomWalk();
    return false;
}

void ManAI::StartRandomDance()
{
    // The upper bound is exclusive, so this draws 1 to 10. Only 9 starts the looping beat, and the
    // others leave the voice silent.
    const int dance = Random().Int(1, kLastRandomDance + 1);
    anim->SetInt("Dance", dance);
    anim->rootMotion = true;

    // The pose is taken more than once, and an earlier draw's beat must not outlast its dance.
    aud->Stop();
    aud->loops = dance == kBeatboxDance;
    if (aud->loops) {
        aud->clip = AudioManager::Instance->beatBox;
        aud->Play();
    }
}

void ManAI::StartRandomWalk()
{
    // Draws 1 to 3: walk 1 keeps the agent's speed, 2 and 3 raise it to 2.5, and 2 also sings.
    const int walk = Random().Int(1, kWalkCount + 1);
    anim->SetInt("Walk", walk);
    if (walk != kPlainWalk)
        agent->speed = kBriskWalkSpeed;
    if (walk == kSingingWalk) {
        aud->clip = AudioManager::Instance->happySong;
        aud->Play();
    }
}

void ManAI::PickRandomLooks()
{
    if (Random().Chance(kCostumeChance)) {
        ShowOneOf(Costumes);
    } else {
        for (const auto* accessories : {&Headwear, &Eyewear, &Moustaches, &Beards})
            ShowOneOf(*accessories);
    }
    // Has to follow the choice above, because whatever is still switched off is destroyed. After a
    // costume is chosen, that takes the unused hats, glasses, moustaches and beards too.
    for (const auto* accessories : {&Costumes, &Headwear, &Eyewear, &Moustaches, &Beards})
        DropTheUnworn(*accessories);
}

void ManAI::EnableAgent()
{
    agent->SetEnabled(true);
}

} // namespace vex
