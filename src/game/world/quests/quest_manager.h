#pragma once

#include "engine/scene/object.h"

namespace vex {

class Quest;
class QuestBoss;
class QuestRandomizer;
class QuestUIManager;

/// Offers the side quests of the city's two givers, one at a time, and sees each through.
///
/// An offer comes a few minutes after the city loads and after each quest, or a second after a rewarded video. The
/// phone announces it; near its giver the HUD shows the quest button; talking starts the quest, and talking again
/// once its task is done pays the reward.
///
/// The story and the side quests take turns. The story reads IsQuestInProgress() before it starts a mission, and
/// sets `storyMissionInProgress` while its first mission runs, so that no side quest starts meanwhile.
class QuestManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<QuestManager> Instance;

    static constexpr float kGiverReach = 8.0f; ///< World units.

    Ref<QuestRandomizer> questRandomizer;
    std::array<Ref<QuestBoss>, 2> questBosses;
    Ref<QuestUIManager> questUI;
    Ref<QuestBoss> nearestQuestBoss; ///< Whose quest the button offers.
    Ref<Quest> questInProgress;
    int nextQuestBoss = 0;    ///< The giver preferred for the next offer.
    int maxsQuestCount = 0;   ///< Quests of giver 0 completed in a row.
    Ref<QuestBoss> questBoss; ///< The giver of the quest in progress.
    bool storyMissionInProgress = false;

    void OnCreate() override { Instance = this; }
    void OnStart() override;

    bool IsQuestInProgress() const { return static_cast<bool>(questInProgress); }

    /// Starts the quest of the nearest giver, or talks about the one in progress.
    void ShowQuestDialogue();
    /// Pays for the quest in progress, moves its giver on, and schedules the next offer.
    void OnQuestCompleted();
    /// The reward of the quest video: the next offer comes at once.
    void UnlockQuestOnAd();
    /// The next offer, a few minutes from now.
    void UnlockNextQuest();
    /// Pays for the quest in progress and puts its objects back, without moving its giver on.
    void GiveReward();
    /// The giver of the quest in progress has died.
    void OnQuestFailed();

private:
    void CheckNearestQuest();
    void MakeQuestAvailable();
    void OfferSoon();
    void StartQuest(Quest& quest);
    void ResetObjects(const Quest& quest);
    void OfferLater(float seconds);
    int IndexOf(const QuestBoss& boss) const;
    Ref<QuestBoss> FindNearestQuestBoss() const;
    void ShowQuestButton(bool show);
};

} // namespace vex
