#pragma once

#include "engine/scene/object.h"

namespace vex {

class QuestBoss;
class ManAI;

/// What a side quest asks for. Only a chat (done as soon as it starts) and a fetch (which may be generated) behave
/// differently; the others name the kind of job for whoever writes the quest.
enum class QuestType { Chat, Kill, Fetch, FedEx, Collect, Escort, Environmental, Task };

/// One side quest, on a child of its giver.
class Quest : public Component {
public:
    bool randomlyGenerated = false; ///< A fetch quest made up afresh at each start, and offered again and again.
    Ref<QuestBoss> myBoss;          ///< Found at creation, on the parent.
    QuestType type = QuestType::Chat;
    std::string questDescription;         ///< The mission text while the task is under way.
    std::string taskCompletedDescription; ///< The mission text once it is done, until the player reports back.
    int reward = 0;
    Ref<Object> dlgCamTarget; ///< Its first child is where the dialogue camera looks from.
    std::vector<std::string> dialogues;
    std::vector<std::string> dialoguesOnEnd;
    Ref<Object> questStartLocation; ///< The giver's body; cleared once the giver is out of play.
    Ref<Object> goalLocation;       ///< Where the colour indicator leads when there is nothing to fetch.
    std::vector<Ref<Object>> objectsToEnable;
    std::vector<Ref<Object>> objectsToDisable;
    std::vector<Ref<Object>> objectsToFetch;
    int objectsFetched = 0;
    bool IsCompleted = false; ///< The task is done: the player has only to report back.

    void OnCreate() override;

    /// One more of `objectsToFetch` has been picked up.
    void OnObjectFetched();
    /// Where the colour indicator leads: the first thing to fetch, or else the goal. None when there is neither.
    Ref<Object> Goal() const;
};

/// A quest giver: a person with a list of quests, given in turn.
class QuestBoss : public Component {
public:
    Ref<ManAI> theBoss;
    int currQuest = 0;
    std::vector<Ref<Quest>> quests;
    bool HasAvailableQuest = false; ///< An offer waits here.

    int GetRemainingQuests() const { return static_cast<int>(quests.size()) - currQuest; }
    /// Only while quests remain.
    Quest& GetCurrentQuest() const { return *quests.at(static_cast<std::size_t>(currQuest)); }
    /// Alive, and so able to give quests.
    bool IsAlive() const;

    /// The giver has died during its own quest: it is failed, and the giver is never near again.
    void CancelQuests();
    void OnQuestCompleted() { ++currQuest; }
};

/// Marks a thing that a generated quest can ask for.
class FetchObject : public Component {};

} // namespace vex
