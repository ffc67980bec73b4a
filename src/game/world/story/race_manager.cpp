#include "game/world/story/race_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

constexpr Vec3 kGateParking{0, 100, 0};
constexpr float kSpinnerRate = 30.0f; ///< Degrees a second.

} // namespace

void RaceManager::StartCountDown()
{
    CDAnim->SetActive(true);
    GameManager::Instance->PlayerObject().SetActive(false);
    // Getting out of the car brings them back.
    UIManager::Instance->FPSControls->SetActive(false);
    After(kCountDownSeconds, &RaceManager::StartRace);
    if (const Ref<SoundSource> music = Get<SoundSource>()) {
        music->loops = true;
        music->Play();
    }
}

void RaceManager::StartRace()
{
    CDAnim->SetActive(false);
    AudioManager::Instance->PlayGlobalAudio(gogogo);
    GameManager& hub = *GameManager::Instance;
    if (car)
        Destroy(car);
    car = Clone(*hub.garageCars.at(vehicle_id::kRaceCar));
    isRacing = true;
    Every(0.0f, 1.0f, &RaceManager::CheckRaceTime);

    const Ref<Object> gate = MissionControl::Control->checkPointGate;
    PlaceGate(*checkPoints.at(tarPoint));
    gate->SetActive(true);
    car->SetPose(startCarPos->Position(), startCarPos->Rotation());
    if (const Ref<Body> body = car->Get<Body>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    timer = raceTime + extraTime;
    UIManager& hud = *UIManager::Instance;
    hud.PlaceMarkerOnWorld(checkPoints.at(tarPoint)->Position());

    // The drive button may last have offered an aircraft.
    hud.vType = VehicleType::Car;
    hub.carToDrive = car->Get<MobileInputGet>();
    hub.EnterOrExitCar();
    JumpOutBtn->SetActive(false);
}

void RaceManager::CheckRaceTime()
{
    --timer;
    UIManager::Instance->UpdateMissionCounter(fmt::format("{} sec left", timer));
    if (timer <= 0)
        RaceCompleted(false);
}

void RaceManager::OnPhysicsStep()
{
    // A car that was wrecked and cleared away, or a race already over, has no gate to reach.
    if (!isRacing || !car)
        return;
    const Ref<Object> gate = MissionControl::Control->checkPointGate;
    if (Distance(car->Position(), gate->Position()) < kGateReach)
        PassGate();
}

void RaceManager::PassGate()
{
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->Dun);
    if (++tarPoint >= std::ssize(checkPoints))
        return RaceCompleted(true);
    const Object& next = *checkPoints[tarPoint];
    PlaceGate(next);
    GameManager::Instance->worldMarker->SetPosition(next.Position());
}

void RaceManager::PlaceGate(const Object& checkPoint)
{
    MissionControl::Control->checkPointGate->SetPose(checkPoint.Position(), checkPoint.Rotation());
}

void RaceManager::OnFrame()
{
    if (const Ref<Object> spinner = MissionControl::Control->spinner)
        spinner->Rotate({0, 0, kSpinnerRate * FrameTime()});
}

void RaceManager::RaceCompleted(bool won)
{
    isRacing = false;
    UIManager& hud = *UIManager::Instance;
    hud.ShowDriveButton(true);
    hud.Flash();
    Object& gate = *MissionControl::Control->checkPointGate;
    gate.SetPosition(kGateParking);
    gate.SetActive(false);
    if (won) {
        myMission->EndRace();
    } else {
        hud.ShowMessage(" Mission Failed! ");
        tarPoint = 0;
        if (extraTime <= kMostBonusToGrow)
            extraTime += kPenaltyBonus;
        hud.ShowMissionStatus(false);
        hud.UpdateMissionCounter("");
    }
    hud.RemoveMarker();
    if (const Ref<SoundSource> music = Get<SoundSource>())
        music->loops = false;
    CancelAll();
    JumpOutBtn->SetActive(true);
}

} // namespace vex
