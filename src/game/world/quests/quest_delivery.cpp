/*
 * Advances quests by two routes. A carried thing is looked for by distance on a timer, and its
 * arrival sets the quest's completed flag directly; a trigger pickup just reports to the quest,
 * which counts it and decides completion itself. The destination is shown on enabling and hidden
 * once the delivery is made.
 */
#include "game/world/quests/quest_delivery.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/world/quests/quest.h"

namespace vex {
namespace {

/// Time to pick the thing up and be on the way before it is looked for at its destination.
constexpr float kFirstCheck = 10.0f;
constexpr float kCheckPeriod = 0.2f;

} // namespace

void QuestDelivery::OnEnable()
{
    destination->SetActive(true);
}

void QuestDelivery::OnStart()
{
    Every(kFirstCheck, kCheckPeriod, &QuestDelivery::CheckDelivery);
}

void QuestDelivery::CheckDelivery()
{
    if (Distance(objectToDeliver->Position(), destination->Position()) >= kReach)
        return;
    // Hidden in the player's hands, it would stay held by nothing.
    PlayerController& player = *GameManager::Instance->player;
    // The held body may be a child of the thing delivered, so its whole hierarchy is tested.
    if (player.grabbedRB && player.grabbedRB->Owner().IsWithin(*objectToDeliver))
        player.Drop();
    objectToDeliver->SetActive(false);
    myQuest->IsCompleted = true;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->missionComplete);
    UIManager::Instance->UpdateMissionDescription(myQuest->taskCompletedDescription);
    destination->SetActive(false);
    // Ends the timer; otherwise the thing, still within reach, would complete the quest again
    // every 0.2 s.
    Cancel(&QuestDelivery::CheckDelivery);
}

void ObjectDelivery::OnStart()
{
    collectedObject->SetActive(false);
}

void ObjectDelivery::OnTriggerEnter(Collider& other)
{
    if (!other.Owner().HasTag(tag::kPlayer))
        return;
    myQuest->OnObjectFetched();
    collectedObject->SetActive(true);
    // Switched off so that walking in again doesn't count a second time.
    if (const Ref<Collider> own = Get<Collider>())
        own->SetEnabled(false);
    if (const Ref<Animator> animator = Get<Animator>())
        animator->SetTrigger("Action");
    OBJECTtOdISABLE->SetActive(false);
}

} // namespace vex
