/*
 * Runs the side quests as a loop of timers and polls. A timer marks a living giver as having a
 * quest; a poll twice a second looks for a marked giver in reach and drives the HUD button;
 * ShowQuestDialogue turns that giver's current quest into questInProgress. Completion pays, clears
 * the mark, picks whose turn is next and restarts the timer. HasAvailableQuest, nearestQuestBoss
 * and questInProgress carry the state from one step to the next.
 */
#include "game/world/quests/quest_manager.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/player/phone/izorp.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_randomizer.h"
#include "game/world/quests/quest_ui_manager.h"

namespace vex {
namespace {

constexpr float kFirstCheck = 3.0f;
constexpr float kCheckPeriod = 0.5f;
constexpr float kAfterAdvert = 1.0f;
constexpr int kQuestsOfFirstGiverInARow = 2;

/// Whole seconds from `least` up to but not including `beyond`.
float WholeSecondsBetween(int least, int beyond)
{
    return static_cast<float>(Random().Int(least, beyond));
}

// The first offer comes a whole 120 to 179 s after the city loads. The second part of that wait is drawn when the
// first has passed, which leaves the draws of the city's first two minutes as they would be without quests.
constexpr float kEarliestFirstOffer = 120.0f;
constexpr int kFirstOfferSpread = 60;

float NextOfferDelay()
{
    // The upper bound is excluded, so the wait is 240 to 479 whole seconds, four minutes to just
    // under eight.
    return WholeSecondsBetween(240, 480);
}

const char* Said(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void QuestManager::OnStart()
{
    Every(kFirstCheck, kCheckPeriod, &QuestManager::CheckNearestQuest);
    After(kEarliestFirstOffer, &QuestManager::OfferSoon);
    AdManager::Instance->SetReceiver(Gift::Quest, *this, [this] { UnlockQuestOnAd(); });
}

void QuestManager::OfferLater(float seconds)
{
    // One offer waits at a time: a video brings the waiting one forward rather than adding another.
    Cancel(&QuestManager::MakeQuestAvailable);
    After(seconds, &QuestManager::MakeQuestAvailable);
}

void QuestManager::OfferSoon()
{
    // A video watched in the first two minutes may already have an offer waiting, which a fresh
    // draw would cancel and push back.
    if (!IsPending(&QuestManager::MakeQuestAvailable))
        OfferLater(WholeSecondsBetween(0, kFirstOfferSpread));
}

void QuestManager::UnlockQuestOnAd()
{
    OfferLater(kAfterAdvert);
}

void QuestManager::UnlockNextQuest()
{
    OfferLater(NextOfferDelay());
}

int QuestManager::IndexOf(const QuestBoss& boss) const
{
    return questBosses[1].Ptr() == &boss ? 1 : 0;
}

void QuestManager::MakeQuestAvailable()
{
    const auto isAlive = [this](int i) { return questBosses[i] && questBosses[i]->IsAlive(); };
    LogInfo("Max: {} | vazuz {}", Said(isAlive(0)), Said(isAlive(1)));
    const int preferred = nextQuestBoss;
    const int other = 1 - preferred;
    const int chosen = isAlive(preferred) ? preferred : isAlive(other) ? other : -1;
    if (chosen < 0)
        return;
    questBosses[chosen]->HasAvailableQuest = true;
    IZorp::instance->OnQuestAvailable(chosen);
}

// Returns the first giver in array order whose quest starts within reach. Distances are not
// compared with each other, so giver 0 wins when both are near.
Ref<QuestBoss> QuestManager::FindNearestQuestBoss() const
{
    const GameManager& hub = *GameManager::Instance;
    for (const Ref<QuestBoss>& boss : questBosses) {
        if (!boss || !boss->HasAvailableQuest || boss->GetRemainingQuests() <= 0)
            continue;
        const Ref<Object> start = boss->GetCurrentQuest().questStartLocation;
        if (start && hub.DistanceFromPlayer(start->Position()) < kGiverReach)
            return boss;
    }
    return nullptr;
}

void QuestManager::ShowQuestButton(bool show)
{
    questUI->showQuestBtn->SetActive(show);
}

void QuestManager::CheckNearestQuest()
{
    const GameManager& hub = *GameManager::Instance;
    // In a car this check leaves the button and nearestQuestBoss as they are.
    if (hub.InTheCar)
        return;
    nearestQuestBoss = FindNearestQuestBoss();
    if (!nearestQuestBoss)
        return ShowQuestButton(false);
    if (questInProgress && questInProgress->myBoss != nearestQuestBoss)
        return;
    const bool isWanted = hub.wantedLevel > 0;
    UIManager::Instance->wanted_msg->SetActive(isWanted);
    ShowQuestButton(!isWanted);
}

void QuestManager::ShowQuestDialogue()
{
    if (storyMissionInProgress)
        return UIManager::Instance->ShowNotice("Complete Vezid's quest and come back");
    Ref<Quest> quest = questInProgress;
    const std::vector<std::string>* lines = nullptr;
    if (quest) {
        // A quest already under way is only talked about: the closing words once its task is done,
        // the opening words again until then.
        lines = quest->IsCompleted ? &quest->dialoguesOnEnd : &quest->dialogues;
    } else {
        if (!nearestQuestBoss || nearestQuestBoss->GetRemainingQuests() <= 0)
            return;
        quest = &nearestQuestBoss->GetCurrentQuest();
        questInProgress = quest;
        questBoss = quest->myBoss;
        // Must come before the lines are read, since for a generated quest it rewrites the
        // dialogues.
        StartQuest(*quest);
        // A chat is done as it starts, and still opens with its own words.
        lines = &quest->dialogues;
        LogInfo("Quest started: {}", quest->Owner().name);
    }
    const Ref<Object> target = quest->dlgCamTarget ? quest->dlgCamTarget->Child(0) : nullptr;
    ShowQuestButton(false);
    GameManager::Instance->StartCutSceneCam(true, true, target, *lines);
}

void QuestManager::StartQuest(Quest& quest)
{
    // Generation comes first because it puts its pick into objectsToFetch, which the loop below
    // then switches on.
    if (quest.randomlyGenerated && quest.type == QuestType::Fetch)
        questRandomizer->Generate(quest);
    for (const auto* objects : {&quest.objectsToFetch, &quest.objectsToEnable}) {
        for (const Ref<Object>& object : *objects)
            object->SetActive(true);
    }
    // A chat is all talk: its first words are also its last.
    if (quest.type == QuestType::Chat)
        quest.IsCompleted = true;
}

void QuestManager::OnQuestCompleted()
{
    const Ref<Quest> quest = questInProgress;
    if (!quest)
        return;
    QuestBoss& boss = *quest->myBoss;
    Bank::Instance->CollectMoney(quest->reward);
    // The giver is not told when a generated quest is done, so the same Quest object can be
    // started again and its fetch count has to go back to zero.
    if (quest->randomlyGenerated) {
        quest->objectsFetched = 0;
    } else {
        boss.OnQuestCompleted();
    }
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->missionComplete);
    // Cleared so that the same quest, if started again, opens with its first words and not its
    // last.
    quest->IsCompleted = false;
    questInProgress = nullptr;
    questBoss = nullptr;

    // The offer that is withdrawn is that of the giver whose quest this was, whoever was due to give the next.
    const int giver = IndexOf(boss);
    IZorp::instance->OnQuestComplete(giver);
    boss.HasAvailableQuest = false;
    // Giver 0's quests come in pairs. From a count of 0 the first completion gives 1 and keeps the
    // turn; the second gives 2, hands the turn to giver 1 and resets the count. If giver 1 is
    // missing or has no quests left, the count keeps growing, and the turn passes at the first
    // later completion that finds some.
    if (giver == 1) {
        nextQuestBoss = 0;
    } else if (++maxsQuestCount >= kQuestsOfFirstGiverInARow && questBosses[1] &&
               questBosses[1]->GetRemainingQuests() > 0) {
        nextQuestBoss = 1;
        maxsQuestCount = 0;
    }
    UnlockNextQuest();
}

void QuestManager::GiveReward()
{
    if (!questInProgress)
        return;
    if (questInProgress->reward > 0)
        Bank::Instance->CollectReward(questInProgress->reward);
    ResetObjects(*questInProgress);
    questInProgress = nullptr;
}

// Returns the quest's objects to rest: what StartQuest switched on goes off again, and
// objectsToDisable comes back on.
void QuestManager::ResetObjects(const Quest& quest)
{
    for (const auto* objects : {&quest.objectsToEnable, &quest.objectsToFetch}) {
        for (const Ref<Object>& object : *objects)
            object->SetActive(false);
    }
    for (const Ref<Object>& object : quest.objectsToDisable)
        object->SetActive(true);
}

void QuestManager::OnQuestFailed()
{
    IZorp::instance->OnQuestCancel();
    UnlockNextQuest();
}

} // namespace vex
