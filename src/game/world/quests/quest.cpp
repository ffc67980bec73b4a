/*
 * Counts a side quest's fetched things up to completion, and lets a giver abandon its quests.
 * Cancelling tells the manager of the failure first, then detaches every quest from its starting
 * place, and finally empties the manager's current quest.
 */
#include "game/world/quests/quest.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/world/people/man_ai.h"
#include "game/world/quests/quest_manager.h"

namespace vex {

void Quest::OnCreate()
{
    myBoss = GetInParents<QuestBoss>();
}

void Quest::OnObjectFetched()
{
    ++objectsFetched;
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->taskComplete);
    // Tested for equality, so the flag and the text are set once, on the last pickup.
    if (objectsFetched == std::ssize(objectsToFetch)) {
        IsCompleted = true;
        UIManager::Instance->UpdateMissionDescription(taskCompletedDescription);
    }
}

Ref<Object> Quest::Goal() const
{
    return objectsToFetch.empty() ? goalLocation : objectsToFetch.front();
}

bool QuestBoss::IsAlive() const
{
    return theBoss && theBoss->health > 0;
}

void QuestBoss::CancelQuests()
{
    QuestManager& manager = *QuestManager::Instance;
    manager.OnQuestFailed();
    for (const Ref<Quest>& quest : quests)
        quest->questStartLocation = nullptr;
    UIManager& hud = *UIManager::Instance;
    hud.ShowMissionStatus(false);
    hud.ShowMessage("Quest Failed");
    // There may be no quest in progress, and then nothing is hidden.
    if (const Ref<Quest> quest = std::exchange(manager.questInProgress, nullptr))
        quest->Owner().SetActive(false);
}

} // namespace vex
