/*
 * Dresses a person at the start, then passes each change of visibility to ManAI::Optimize. After
 * StartRemoval a repeating check destroys the body once the player is far away, and has a new
 * pedestrian spawned unless the person was hostile.
 */
#include "game/world/people/culler.h"

#include "engine/base/log.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/figure.h"
#include "game/core/game_manager.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"

namespace vex {
namespace {

constexpr float kRemovalPeriod = 3.0f;
constexpr float kRemovalDistance = 40.0f;
constexpr int kLastRaggedGang = 20;

} // namespace

void Culler::OnCreate()
{
    man = GetInParents<ManAI>();
}

void Culler::OnStart()
{
    if (man->Randomise)
        Dress();
    // No word comes of a body that starts out of sight and stays there.
    man->Optimize(Get<MeshRenderer>()->IsVisible());
}

void Culler::OnVisibilityChanged(bool isVisible)
{
    if (pp)
        LogInfo("{} {}", isVisible ? "Visible:" : "Invisible:", man->Owner().name);
    man->Optimize(isVisible);
}

void Culler::StartRemoval()
{
    Every(kRemovalPeriod, kRemovalPeriod, &Culler::CheckNDestroy);
}

void Culler::Dress()
{
    FxManager& effects = *FxManager::Instance;
    // Gang ids up to 20, kNone included, and from 999 up wear zombie clothes; other gang members,
    // such as those with 420 or 777, get a random suit like pedestrians. Officers outside a gang
    // keep what they have.
    if (man->IsGangsta && (man->gangID <= kLastRaggedGang || man->gangID >= gang::kZombie))
        man->figure->Wear(effects.zombieClothes.at(man->IsShooter ? 0 : 1));
    else if (man->IsGangsta || !man->IsPolice)
        man->figure->Wear(effects.GetRandomSuit());
}

void Culler::CheckNDestroy()
{
    // A frozen body, or one at 40 units or nearer, is left for the next check three seconds later.
    if (man->IsFrozen || GameManager::Instance->DistanceFromPlayer(root->Position()) <= kRemovalDistance)
        return;
    Destroy(man->Owner());
    if (!man->IsPolice)
        AIManager::Instance->SpawnAIManRandomPos();
}

} // namespace vex
