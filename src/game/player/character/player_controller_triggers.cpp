/*
 * Decides what happens when the character walks into or out of a trigger volume. OnTriggerEnter
 * goes down a list of tags and object names and hands the event to the matching manager or helper.
 * OnTriggerExit undoes the two effects that last only while inside: the offered vehicle and the
 * shortened distance of an interior. AIManager, MissionControl and QuestManager may be absent and
 * are tested first; the UI, audio and game managers are used without a test.
 */
#include "game/player/character/player_controller.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tags.h"
#include "game/world/ai_manager.h"
#include "game/world/people/man_ai.h"
#include "game/world/props/curiosities.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

// Alerts the gang through the first member found under the turf. Without one, the sound still
// plays and the turf is still used up.
void RouseGang(Collider& turf)
{
    if (const Ref<ManAI> member = turf.GetInChildren<ManAI>())
        member->AlertGang();
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->shockSound);
    // Switches off the collider alone, so the turf works once while its object and members stay
    // active.
    turf.SetEnabled(false);
}

} // namespace

void PlayerController::OnTriggerEnter(Collider& other)
{
    Object& trigger = other.Owner();
    UIManager& hud = *UIManager::Instance;
    // The first that matches decides.
    if (trigger.HasTag(tag::kCarDoor)) {
        GameManager::Instance->OfferVehicle(trigger);
    } else if (trigger.HasTag(tag::kSavePoint)) {
        hud.SaveGame();
    } else if (trigger.HasTag(tag::kInterior)) {
        if (AIManager::Instance)
            AIManager::Instance->MinimizeDist();
    } else if (trigger.HasTag(tag::kDestination)) {
        hud.RemoveMarker();
        hud.ShowMessage("Destination Reached");
    } else if (trigger.HasTag(tag::kSpooky)) {
        GetSpooked(trigger);
    } else if (trigger.name == named::kStoryPickup) {
        if (MissionControl::Control)
            MissionControl::Control->PickUP();
        // Hidden even when there is no mission control to take it, unlike a quest pickup, which
        // stays until a quest is running.
        trigger.SetActive(false);
    } else if (trigger.HasTag(tag::kQuestPickup)) {
        PickUpForQuest(trigger);
    } else if (trigger.name == named::kGangTurf) {
        RouseGang(other);
    } else if (trigger.name == named::kCutSceneTrigger) {
        if (MissionControl::Control)
            MissionControl::Control->StartCutScene();
    } else if (trigger.name == named::kElectricFence) {
        GetElectrocuted();
    }
}

void PlayerController::PickUpForQuest(Object& thing)
{
    // Without a quest it is only in the way.
    const Ref<QuestManager> quests = QuestManager::Instance;
    if (!quests || !quests->questInProgress)
        return;
    thing.SetActive(false);
    quests->questInProgress->OnObjectFetched();
}

// Sets off one scare at a time: `scared` blocks further ones until BeBrave clears it. The object
// must carry a JumpScare, since the result of the lookup is used untested.
void PlayerController::GetSpooked(Object& haunt)
{
    constexpr int kLongestSuspense = 2;
    constexpr float kTimeToRecover = 3.0f;
    if (!std::exchange(scared, true)) {
        // The upper bound is left out, so the wait is 0, 1 or 2 whole seconds. That is shorter
        // than the 3 seconds of recovery, so a scare is due before another can be set off.
        haunt.Get<JumpScare>()->After(static_cast<float>(Random().Int(0, kLongestSuspense + 1)), &JumpScare::Scare);
        After(kTimeToRecover, &PlayerController::BeBrave);
        LogInfo("scared");
    }
    LogInfo("triggerred spooked");
}

void PlayerController::OnTriggerExit(Collider& other)
{
    if (other.Owner().HasTag(tag::kCarDoor))
        GameManager::Instance->WithdrawVehicle(other.Owner());
    else if (other.Owner().HasTag(tag::kInterior) && AIManager::Instance)
        AIManager::Instance->ResetDist();
}

} // namespace vex
