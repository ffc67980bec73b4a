#include "game/core/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

/// How the switch camera turns on the way to one point of its flight. Rates are shares of the remainder per second.
struct FlightLeg {
    float turnRate;
    float roll;
    float rollRate;
};

constexpr FlightLeg kFlightLegs[] = {{6.0f, 40.0f, 0.15f}, {4.0f, -40.0f, 0.15f}, {2.0f, 0.0f, 4.0f}};

constexpr float kArrivalDistance = 0.01f;

void Approach(Object& object, Vec3 position, float moveRate, Quat rotation, float turnRate)
{
    object.SetPosition(Lerp(object.Position(), position, FrameTime() * moveRate));
    object.SetRotation(Slerp(object.Rotation(), rotation, FrameTime() * turnRate));
}

} // namespace

void GameManager::FlySwitchCamera()
{
    const FlightLeg& leg = kFlightLegs[currCamPoint];
    Approach(*switchCamAnchor, sCamPositions[currCamPoint], camSpeed, Euler(sCamTarRot), leg.turnRate);
    switchCam->SetLocalRotation(Slerp(switchCam->LocalRotation(), Euler(0, 0, leg.roll), FrameTime() * leg.rollRate));
    const bool isDescending = currCamPoint == std::ssize(sCamPositions) - 1;
    if (isDescending && Distance(switchCamAnchor->Position(), sCamPositions.back()) < kArrivalDistance)
        EndSwitchFlight();
}

void GameManager::EndSwitchFlight()
{
    IsSwitching = false;
    switchCamAnchor->SetActive(false);
    UIManager::Instance->ShowFpsUI(true);
    // The jailbreak ends with a switch to the freed Varora, and every officer in town after her.
    if (MissionControl::Control && MissionControl::Control->currGoal == MissionControl::kJailbreak) {
        MissionControl& story = *MissionControl::Control;
        story.currGoal = MissionControl::kLosePolice;
        UIManager::Instance->UpdateMissionDescription(story.GoalText());
        if (const Ref<Mission> giver = story.Giver())
            giver->Owner().SetActive(false);
        Run(SetWantedLevel_Max());
    }
}

void GameManager::FollowCutSceneTarget()
{
    // A target in a part that has streamed out leaves the camera where it is.
    if (cutSceneTarget)
        Approach(*switchCam, cutSceneTarget->Position(), 2.0f * camSpeed, cutSceneTarget->Rotation(), camSpeed);
}

void GameManager::StartCutSceneCam(bool start, bool isQuest, Ref<Object> target, std::vector<std::string> dlgs)
{
    UIManager& hud = *UIManager::Instance;
    if (start) {
        switchCam->SetPosition(shooter->Position());
        switchCam->SetRotation(shooter->Rotation());
        cutSceneTarget = target;
        hud.dialogues = std::move(dlgs);
        IsQuest = isQuest;
    } else {
        switchCam->SetLocalPose({}, {});
    }
    PlayingCutScene = start;
    shooter->Owner().SetActive(!start);
    switchCamAnchor->SetActive(start);
    hud.ShowFpsUI(!start);
    hud.ShowDialogue(start);
}

void GameManager::BlurCams(bool blur)
{
    if (!InTheCar)
        return player->BlurCam(blur);
    // Dying in a vehicle switches its camera off.
    if (const Camera* camera = Camera::Main()) {
        if (const Ref<Animator> animator = camera->Get<Animator>())
            animator->SetBool("ShowFx", blur);
    }
}

void GameManager::RideFerrisWheel(bool ride)
{
    PlayerObject().SetActive(!ride);
    UIManager::Instance->FPSControls->SetActive(!ride);
    ferrisWheelCam->SetActive(ride);
    player->ResetFov();
}

} // namespace vex
