/*
 * Tracks the story's goal and turns events in the world into progress. Handlers for deliveries,
 * pickups, photos, fares and kills decide when a task is done and advance the giver's step, from
 * which Mission::CheckMission sets the goal at the next talk. Staged scenes run from StartCutScene
 * to EndCutScene on a timer, and both choose their branch by currGoal, so it must not change in
 * between. OnStart restores the saved step, or clears the story away once it has been finished.
 */
#include "game/world/story/mission_control.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/storage.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/tags.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission.h"

namespace vex {
namespace {

void SetActiveIfThere(const Ref<Object>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

void DestroyIfThere(const Ref<Object>& object)
{
    if (object)
        Destroy(object);
}

/// The object of the giver's figure, which the giver's animator drives.
Ref<Object> TalkerOf(const Mission& giver)
{
    return giver.TalkerAnim ? Ref<Object>(giver.TalkerAnim->Owner()) : Ref<Object>();
}

/// A staged scene hides the on-foot HUD, the status (whose corners would show past its bars) and the crosshairs.
void ShowOnFootHud(bool show)
{
    UIManager& hud = *UIManager::Instance;
    hud.ShowFpsUI(show);
    hud.Hud->SetActive(show);
    if (const Ref<Object> crosshairs = hud.ch_dot->Parent())
        crosshairs->SetActive(show);
}

} // namespace

void MissionControl::OnCreate()
{
    Control = *this;
}

void MissionControl::OnDestroy()
{
    // A newer instance may have registered by now, and its entry must survive the end of this one.
    if (Control == this)
        Control = {};
}

void MissionControl::OnStart()
{
    const Ref<Mission> giver = Giver();
    if (giver) {
        // A step from another build of the story, or a damaged store, resumes at the nearest step there is.
        const int lastStep = std::max(static_cast<int>(giver->AllDialogues.size()) - 1, 0);
        const int stored = Settings().GetInt(MyPlayerPrefs::Story, 0);
        // With 8 dialogues a stored 12 becomes 7 and a stored -1 becomes 0. With none, lastStep is
        // held at 0, as std::clamp needs an upper bound no lower than the lower one.
        giver->currDlg = std::clamp(stored, 0, lastStep);
        if (stored != giver->currDlg)
            LogWarning("The story's step {} is out of range; it resumes at {}", stored, giver->currDlg);
        // Past the first step the intro is over, so its scene goes, and the giver, whom EndIntro
        // would otherwise bring on, is switched on here.
        if (giver->currDlg > 0) {
            DestroyIfThere(CutScene1);
            DestroyIfThere(cutSceneTrigger);
            giver->Owner().SetActive(true);
        }
    }
    // UnlockVarora stores this 1 when the story ends. On later loads the door gets its tag at once
    // and the story's scenes and giver are removed, whatever step was restored above.
    if (Settings().GetInt(MyPlayerPrefs::Heros) == 1) {
        if (VaroraDoor)
            VaroraDoor->tag = tag::kHouseDoor;
        for (const Ref<Object>& gone : {CutScene1, CutScene2, CutScene3, cutSceneTrigger, prisonMike, jailDoor})
            DestroyIfThere(gone);
        if (giver)
            Destroy(giver->Owner());
    }
}

void MissionControl::AnnounceComplete()
{
    UIManager::Instance->ShowMessage("Mission Complete!");
}

std::string MissionControl::GoalText() const
{
    return currGoal >= 0 && currGoal < std::ssize(missionGoals) ? missionGoals[currGoal] : std::string();
}

void MissionControl::PickUP()
{
    AudioManager& sounds = *AudioManager::Instance;
    sounds.PlayGlobalAudio(sounds.golfHit);
    const Ref<Mission> giver = Giver();
    if (!giver)
        return;
    UIManager& hud = *UIManager::Instance;
    if (currGoal == kCollection) {
        ++pickedUpCount;
        hud.UpdateMissionCounter(Mission::CollectedCount(pickedUpCount));
        // The third pickup reaches the limit, and ObjectsCollected moves the goal to payment, so a
        // further one is not counted.
        if (pickedUpCount >= Mission::kPickupsToCollect)
            giver->ObjectsCollected();
    } else if (currGoal == kBattery) {
        AnnounceComplete();
        ++giver->currDlg;
    }
}

void MissionControl::CarMissionComplete()
{
    if (const Ref<Mission> giver = Giver())
        giver->CarDelivered();
}

void MissionControl::GangstaKilled()
{
    // Compares the count from before the decrement: with 3 alive the kills see 3, 2 and 1, and
    // only the last goes on. Later kills see 0 or less and cannot finish the step twice.
    if (aliveGangstas-- != 1)
        return;
    LogInfo("The story's gang is beaten");
    const Ref<Mission> giver = Giver();
    if (!giver)
        return;
    ++giver->currDlg;
    // With the loop off, the music plays to its end instead of being cut.
    AudioManager::Instance->gangMusic->loops = false;
    AnnounceComplete();
    SetActiveIfThere(giver->gangMission1, false);
}

void MissionControl::PhotoTaken()
{
    const Ref<Mission> giver = Giver();
    // photoObj is set at the photo step and emptied below, so photos taken at other times, and a
    // second one of the same subject, do nothing.
    if (!photoObj || !photoObj->IsVisible() || !giver)
        return;
    photoTaken = true;
    ++giver->currDlg;
    photoObj = {};
    AnnounceComplete();
}

void MissionControl::FaresInARow(int streak)
{
    const Ref<Mission> giver = Giver();
    // The streak must equal kFaresInARow exactly, so fares beyond it do not announce the step
    // again.
    if (currGoal != kTaxiFares || streak != kFaresInARow || !giver)
        return;
    giver->currDlg = kJailbreakStep;
    AnnounceComplete();
}

void MissionControl::StartCutScene()
{
    IsShowingCutScene = true;
    SetActiveIfThere(prisonMike, false);
    ShowOnFootHud(false);
    GameManager::Instance->PlayerObject().SetActive(false);
    UIManager& hud = *UIManager::Instance;
    // The intro returns with its own end timer; the other two scenes share the alarm and the end
    // timer set at the bottom.
    if (currGoal <= kIntro) {
        FxManager& fx = *FxManager::Instance;
        fx.SetTimeOfDay(kIntroTimeOfDay);
        fx.SetTrees_Day();
        SetActiveIfThere(CutScene1, true);
        SetActiveIfThere(cutSceneTrigger, false);
        hud.UpdateMissionDescription(GoalText());
        After(kIntroSeconds, &MissionControl::EndCutScene);
        return;
    }
    if (currGoal == kVarorasHouse) {
        SetActiveIfThere(CutScene3, true);
        SetActiveIfThere(varoraHouseTrigger, false);
        hud.ShowMissionStatus(false);
    } else {
        SetActiveIfThere(CutScene2, true);
        for (const Ref<Object>& away : {jailDoor, slavMusic, vezidPs})
            SetActiveIfThere(away, false);
        if (const Ref<Mission> giver = Giver())
            SetActiveIfThere(TalkerOf(*giver), false);
    }
    After(kAlarmAfter, &MissionControl::EnablePoliceAlarms);
    After(kSceneSeconds, &MissionControl::EndCutScene);
}

void MissionControl::EndCutScene()
{
    IsShowingCutScene = false;
    // If the scene is ended before its time, the waiting timer would otherwise end it again and
    // move the player a second time.
    Cancel(&MissionControl::EndCutScene);
    if (currGoal <= kIntro) {
        EndIntro();
    } else if (currGoal == kVarorasHouse) {
        SetActiveIfThere(CutScene3, false);
        AnnounceComplete();
        UnlockVarora();
    } else {
        EndJailbreak();
    }
    ShowOnFootHud(true);
    Object& player = GameManager::Instance->PlayerObject();
    // Clear of the trigger that started the scene, which stays live.
    player.SetPosition(player.Position() - kRight * kStepAside);
    // Switched on only after the move, so that the player does not come back live inside the
    // trigger.
    player.SetActive(true);
}

void MissionControl::EndIntro()
{
    UIManager& hud = *UIManager::Instance;
    const Ref<Mission> giver = Giver();
    if (giver)
        hud.PlaceMarkerOnWorld(giver->Position());
    for (const Ref<Object>& back : {prisonMike, jailDoor, cutSceneTrigger, slavMusic})
        SetActiveIfThere(back, true);
    if (giver)
        giver->Owner().SetActive(true);
    SetActiveIfThere(CutScene1, false);
    hud.ShowMissionStatus(true);
}

// currGoal stays as it is here; PoliceDefeated sets the next one.
void MissionControl::EndJailbreak()
{
    for (const Ref<Object>& away : {CutScene2, prisonMike, jailDoor})
        SetActiveIfThere(away, false);
    StartFinalMission();
    SetActiveIfThere(vezidPs, true);
    if (const Ref<Mission> giver = Giver())
        SetActiveIfThere(TalkerOf(*giver), true);
    UIManager::Instance->ShowMissionStatus(true);
}

void MissionControl::StartFinalMission()
{
    UIManager& hud = *UIManager::Instance;
    hud.EnableVaroraButton();
    hud.ShowZorpSelection();
    GameManager& hub = *GameManager::Instance;
    // The index is valid only if the list is longer than kVarora.
    if (hub.zorpPositions.size() > GameManager::kVarora)
        hub.zorpPositions[GameManager::kVarora]->SetPose(kJailExit, Euler(0, kJailExitYaw, 0));
}

void MissionControl::EnablePoliceAlarms()
{
    SetActiveIfThere(policeDepLights, true);
}

void MissionControl::PoliceDefeated()
{
    // Set first, because GoalText reads it.
    currGoal = kVarorasHouse;
    UIManager& hud = *UIManager::Instance;
    hud.UpdateMissionDescription(GoalText());
    hud.ShowMissionStatus(true);
    if (varoraHouseTrigger) {
        hud.PlaceMarkerOnWorld(varoraHouseTrigger->Position());
        varoraHouseTrigger->SetActive(true);
    }
}

void MissionControl::UnlockVarora()
{
    // This stored flag is what makes OnStart treat the story as finished on later loads.
    Settings().SetInt(MyPlayerPrefs::Heros, 1);
    SetActiveIfThere(varoraHouseTrigger, false);
    if (VaroraDoor)
        VaroraDoor->tag = tag::kHouseDoor;
    ++currGoal;
    if (const Ref<Mission> giver = Giver())
        giver->missionInProgress = false;
    // Side quests wait no longer.
    if (QuestManager::Instance)
        QuestManager::Instance->storyMissionInProgress = false;
}

} // namespace vex
