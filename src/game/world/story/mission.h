#pragma once

#include "engine/scene/object.h"
#include "game/world/story/dialogue.h"

namespace vex {

class Animator;
class MeshRenderer;
class RaceManager;

/// The story's giver, Vezid: a trigger round him that talks to the player, and the steps of the story that he hands
/// out. `currDlg` is the story's progress, and the only part of it that is saved.
class Mission : public Component {
public:
    static constexpr int kPickupsToCollect = 3;
    static constexpr int kRaceReward = 500;
    static constexpr float kRewardDelay = 3.0f;
    static constexpr float kMoneyOfferDelay = 1.0f;
    static constexpr float kBobHeight = 0.3f;
    static constexpr float kBobTurnRate = 30.0f; ///< Degrees a second.

    bool missionInProgress = false; ///< From the first talk until the story ends. Side quests wait for it.
    Ref<Animator> TalkerAnim;
    int currDlg = 0; ///< Into `AllDialogues`.
    int missionMoney = 3000;
    Ref<Object> camtarget; ///< Where the dialogue camera settles.
    std::vector<Ref<RaceManager>> races;
    std::vector<Dialogue> AllDialogues; ///< By step.
    Ref<Object> carMission;
    Ref<Object> objectCollectMission;
    Ref<Object> batteryCollectMission;
    Ref<Object> gangMission1;
    Ref<MeshRenderer> jailNumber;
    bool checkMoney = false;            ///< The money has been asked for, and may now be paid.
    std::array<Ref<Object>, 4> devices; ///< What bobs in the collection goals.
    std::array<Vec3, 4> dy{};           ///< Their start positions.
    float fy = 0.0f;

    /// The mission counter in the collection goal.
    static std::string CollectedCount(int count);

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Sets up the goal of the current step. Some steps advance here.
    void CheckMission();
    bool TakeMoney(int money);
    void CarDelivered();
    void ObjectsCollected();
    void StartRace(int raceId);
    void EndRace();
    void GiveReward();
    void CheckForMoney() { checkMoney = true; }
    /// Parks the car to deliver in Vezid's yard, unless one is already out.
    void SpawnCarDeliveryMission();

private:
    void Talk();
    /// Sends a fresh taxi to the rank when the one there has strayed or is nearly a wreck.
    void ReplaceTaxi();
};

} // namespace vex
