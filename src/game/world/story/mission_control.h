#pragma once

#include "engine/scene/object.h"

namespace vex {

class MeshRenderer;
class Mission;

/// The story: its goals, the pickups and kills that complete them, and its three staged scenes.
/// `currGoal` is not saved: the giver rebuilds it from his dialogue step when he is next talked to.
class MissionControl : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MissionControl> Control;

    // The goals, in story order.
    static constexpr int kIntro = 0;
    static constexpr int kDelivery = 1;
    static constexpr int kRace = 2;
    static constexpr int kCollection = 3;
    static constexpr int kPayment = 4;
    static constexpr int kBattery = 5;
    static constexpr int kGang = 6;
    static constexpr int kPhoto = 7;
    static constexpr int kTaxiFares = 8;
    static constexpr int kJailbreak = 9;
    static constexpr int kLosePolice = 10;
    static constexpr int kVarorasHouse = 11;
    static constexpr int kStoryOver = 12;
    /// The dialogue step that the taxi fares reach.
    static constexpr int kJailbreakStep = 8;
    static constexpr int kFaresInARow = 3;

    static constexpr float kIntroSeconds = 120.0f;
    static constexpr float kSceneSeconds = 37.0f;
    static constexpr float kAlarmAfter = 24.3f;
    static constexpr float kIntroTimeOfDay = 0.54f;
    static constexpr float kStepAside = 2.0f; ///< Along -x, where a scene leaves the player.
    static constexpr Vec3 kJailExit{-242.0449f, 4.867633f, -352.5861f};
    static constexpr float kJailExitYaw = 138.869f;

    int currGoal = 0;
    int aliveGangstas = 0;
    int pickedUpCount = 0;
    std::vector<Ref<Mission>> missions; ///< Only the first is used.
    Ref<Object> CutScene1, CutScene2, CutScene3;
    Ref<Object> cutSceneTrigger;
    Ref<Object> vezidPs;
    Ref<Object> prisonMike;
    Ref<Object> jailDoor;
    Ref<Object> policeDepLights;
    Ref<Object> slavMusic;
    Ref<Object> VaroraDoor;
    std::vector<std::string> missionGoals; ///< By goal.
    Ref<MeshRenderer> photoObj;
    bool photoTaken = false;
    bool IsShowingCutScene = false;
    Ref<Object> checkPointGate;
    Ref<Object> spinner;
    Ref<Object> vezidCarLocation;
    Ref<Object> varoraHouseTrigger;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The giver, until the finished story has cleared him away.
    Ref<Mission> Giver() const { return missions.empty() ? nullptr : missions.front(); }
    /// The text of the current goal, or nothing past the last.
    std::string GoalText() const;

    /// The HUD's celebration of a goal done.
    static void AnnounceComplete();

    void PickUP();
    void CarMissionComplete();
    void GangstaKilled();
    void StartCutScene();
    void EndCutScene();
    void PoliceDefeated();
    void UnlockVarora();
    void StartFinalMission();
    void EnablePoliceAlarms();
    /// The taxi's count of fares in a row, after each fare that arrived in time.
    void FaresInARow(int streak);
    /// The phone's camera took a picture, with `photoObj` in view or not.
    void PhotoTaken();

private:
    void ShowCutSceneSet(Object& set);
    void EndIntro();
    void EndJailbreak();
};

} // namespace vex
