/*
 * Plays the story's giver: when the player walks into his trigger, Talk calls CheckMission, which
 * turns the step in currDlg into a goal on MissionControl and sets up the objects it needs.
 * Finishing a task advances currDlg, and the next talk sets up the step that follows. The player
 * may talk several times within one step, so the cases of CheckMission must stand being run again.
 */
#include "game/world/story/mission.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/tags.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/vehicles/vehicle_ids.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/ai_manager.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission_control.h"
#include "game/world/story/race_manager.h"

namespace vex {
namespace {

MissionControl& Story()
{
    return *MissionControl::Control;
}

void SetActiveIfThere(const Ref<Object>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace

std::string Mission::CollectedCount(int count)
{
    // The total is written into the text as /3, so a change of the constant has to change the text
    // too.
    static_assert(kPickupsToCollect == 3);
    return std::to_string(count) + "/3 Collected";
}

void Mission::OnStart()
{
    // The bob in OnFrame is measured from these positions, so they must be taken before it first
    // moves a device.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i])
            dy[i] = devices[i]->Position();
    }
}

void Mission::OnFrame()
{
    const int goal = Story().currGoal;
    if (goal != MissionControl::kCollection && goal != MissionControl::kBattery)
        return;
    fy += FrameTime();
    const Quat turn = Euler(0, kBobTurnRate * FrameTime(), 0);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (!devices[i])
            continue;
        Object& device = *devices[i];
        // The height is set from the start position, so it cannot drift: it swings 0.3 either way,
        // once in about 6.3 s. The turn adds to the current rotation: 0.5 degrees in a frame of
        // 1/60 s, a full circle in 12 s.
        device.SetPose(dy[i] + kUp * (kBobHeight * std::sin(fy)), turn * device.Rotation());
    }
}

void Mission::OnTriggerEnter(Collider& other)
{
    if (other.Owner().HasTag(tag::kPlayer))
        Talk();
}

void Mission::Talk()
{
    GameManager& hub = *GameManager::Instance;
    UIManager& hud = *UIManager::Instance;
    // Both refusals come before any flag is set, so a player who is wanted or on a side quest
    // leaves the story untouched. At wanted level 3 the message ends in three stars.
    if (hub.wantedLevel > 0) {
        std::string refusal = "降低通缉级别 ";
        for (int star = 0; star < hub.wantedLevel; ++star)
            refusal += "★";
        return hud.ShowOtherMessage(refusal);
    }
    const Ref<QuestManager> quests = QuestManager::Instance;
    if (quests && quests->IsQuestInProgress()) {
        const Ref<Object> giver = quests->questInProgress->questStartLocation;
        return hud.ShowNotice("Complete " + (giver ? giver->name : std::string("the other")) +
                              "'s quest and come back");
    }
    missionInProgress = true;
    if (quests)
        quests->storyMissionInProgress = true;
    // Comes before the lines are picked because it may advance currDlg: a player who pays at step
    // 3 hears the words of step 4.
    CheckMission();
    const std::vector<std::string> lines = currDlg >= 0 && currDlg < std::ssize(AllDialogues)
                                               ? AllDialogues[currDlg].dialogue
                                               : std::vector<std::string>{};
    hub.StartCutSceneCam(true, false, camtarget, lines);
}

void Mission::CheckMission()
{
    MissionControl& story = Story();
    UIManager& hud = *UIManager::Instance;
    switch (currDlg) {
    case 0:
        story.currGoal = MissionControl::kDelivery;
        SetActiveIfThere(story.cutSceneTrigger, false);
        SetActiveIfThere(carMission, true);
        SpawnCarDeliveryMission();
        break;
    case 1:
        story.currGoal = MissionControl::kRace;
        SetActiveIfThere(carMission, false);
        break;
    case 2:
        story.currGoal = MissionControl::kCollection;
        SetActiveIfThere(objectCollectMission, true);
        // A second visit shows what has already been found.
        hud.UpdateMissionCounter(CollectedCount(story.pickedUpCount));
        break;
    case 3:
        // After a reload the goal is rebuilt here, or the payment would be shown as the intro.
        story.currGoal = MissionControl::kPayment;
        // Payment takes at least two talks. The first only starts a one-second timer that sets
        // checkMoney; a later one takes missionMoney, 3000 by default. With less in the bank the
        // step stays, and the player can come back.
        if (!checkMoney) {
            if (!IsPending(&Mission::CheckForMoney))
                After(kMoneyOfferDelay, &Mission::CheckForMoney);
        } else if (TakeMoney(missionMoney)) {
            story.currGoal = MissionControl::kBattery;
            SetActiveIfThere(batteryCollectMission, true);
        }
        break;
    case 4:
        story.currGoal = MissionControl::kBattery;
        SetActiveIfThere(batteryCollectMission, true);
        break;
    case 5:
        story.currGoal = MissionControl::kGang;
        SetActiveIfThere(gangMission1, true);
        break;
    case 6:
        story.currGoal = MissionControl::kPhoto;
        story.photoObj = jailNumber;
        break;
    case 7:
        story.currGoal = MissionControl::kTaxiFares;
        ReplaceTaxi();
        break;
    case MissionControl::kJailbreakStep: story.currGoal = MissionControl::kJailbreak; break;
    default: break;
    }
}

void Mission::SpawnCarDeliveryMission()
{
    // The car waits for the first talk, and a second talk finds it still there. The wreck rule keeps the same slot.
    const Ref<Object> spot = Story().vezidCarLocation;
    // The first race's car slot doubles as the record that a car is out: while it is filled, no
    // second one is made.
    if (!spot || races.empty() || !races.front() || races.front()->car)
        return;
    Object& car =
        Clone(*GameManager::Instance->garageCars.at(vehicle_id::kDeliverySaloon), spot->Position(), spot->Rotation());
    car.Get<VehicleParent>()->carToDeliver = true;
    races.front()->car = car;
}

void Mission::ReplaceTaxi()
{
    constexpr float kStrayReach = 25.0f; ///< From the rank, beyond which the taxi counts as gone.
    constexpr int kWeakestHealth = 30;
    const Ref<Object> rank = AIManager::Instance ? AIManager::Instance->taxiSpawnPoint : nullptr;
    const GameManager& hub = *GameManager::Instance;
    if (!rank || !hub.crazyTaxi)
        return;
    const Ref<Body> taxi = hub.crazyTaxi->taxiRB;
    const Ref<VehicleParent> body = taxi ? taxi->GetInParents<VehicleParent>() : nullptr;
    // The taxi is kept only if it is both near and sound: at 25 units with health 30 it stays; at
    // 26 units, or with health 29, a new one is sent. A taxi whose body or VehicleParent is
    // missing counts as gone.
    if (body && Distance(taxi->Position(), rank->Position()) <= kStrayReach && body->carHealth >= kWeakestHealth)
        return;
    Clone(*hub.garageCars.at(vehicle_id::kTaxi), rank->Position(), rank->Rotation());
}

bool Mission::TakeMoney(int money)
{
    Bank& bank = *Bank::Instance;
    // Having exactly the price is enough. When the player is short nothing is changed, so the
    // caller can try again.
    if (bank.MyMoney < money)
        return false;
    bank.DeductMoney(money);
    ++currDlg;
    ++Story().currGoal;
    MissionControl::AnnounceComplete();
    return true;
}

void Mission::CarDelivered()
{
    // Set outright rather than counted up, so a second call in a row leaves the same step. The
    // goal itself moves on at the next talk.
    currDlg = 1;
    if (carMission && carMission->ChildCount() > 0)
        carMission->Child(0)->SetActive(false);
    MissionControl::AnnounceComplete();
}

void Mission::ObjectsCollected()
{
    MissionControl& story = Story();
    SetActiveIfThere(objectCollectMission, false);
    currDlg = 3;
    story.currGoal = MissionControl::kPayment;
    UIManager& hud = *UIManager::Instance;
    MissionControl::AnnounceComplete();
    hud.UpdateMissionCounter("");
    story.pickedUpCount = 0;
}

void Mission::StartRace(int raceId)
{
    if (raceId < 0 || raceId >= std::ssize(races) || !races[raceId])
        return;
    RaceManager& race = *races[raceId];
    race.Owner().SetActive(true);
    race.StartCountDown();
}

void Mission::EndRace()
{
    ++currDlg;
    MissionControl::AnnounceComplete();
    // The step advances at once; the 500 follow three seconds later.
    After(kRewardDelay, &Mission::GiveReward);
}

void Mission::GiveReward()
{
    Bank::Instance->CollectMoney(kRaceReward);
}

} // namespace vex
