// The match HUD's controls for the car the local player drives: reset, rocket, hover height, nitro and stunts.

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/hud/speedometer.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr float kResetLift = 2.5f;
constexpr float kResetDelay = 3.0f;

// Both conditions matter: carToDrive by itself does not show that the player is seated, so the
// reset and the rocket do nothing on foot.
MobileInputGet* DrivenCar()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub && hub->InTheCar ? hub->carToDrive.Ptr() : nullptr;
}

} // namespace

void MPUIManager::ShowCarReset()
{
    if (carResetBtn)
        carResetBtn->SetActive(true);
}

void MPUIManager::ResetCar()
{
    MobileInputGet* car = DrivenCar();
    if (!car)
        return;
    Object& body = car->Owner();
    // Only the heading is kept. A car lying on its side at height 1 with heading 90 is set upright
    // at height 3.5, still facing 90; the lift gives it room to turn over.
    body.SetPose(body.Position() + kUp * kResetLift, Euler(0, body.EulerAngles().y, 0));
    if (carResetBtn)
        carResetBtn->SetActive(false);
    // The button stays hidden for 3 seconds, which spaces out the resets. With no driven car the
    // early return leaves it as it was.
    After(kResetDelay, &MPUIManager::ShowCarReset);
}

void MPUIManager::CarShoot()
{
    if (MobileInputGet* car = DrivenCar(); car && car->vp)
        car->vp->ShootRocket();
}

void MPUIManager::OnHoverChanged()
{
    if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hoverSlider)
        hub->SetHoverHeight(hoverSlider->Value());
}

void MPUIManager::UpdateNos(float n)
{
    if (nosSlider)
        nosSlider->SetValue(n);
}

void MPUIManager::UpdateSpeedometer(const VehicleParent& vp, Ref<GearboxTransmission>)
{
    if (speedNeedle && speedTxt)
        ShowSpeed(vp, *speedNeedle, *speedTxt);
}

void MPUIManager::ActivateStuntMode()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->carToDrive)
        return;
    // The hub switches the mode and returns the new state, so icon and score text follow its
    // answer instead of keeping a flag here.
    const bool on = hub->ActivateStunts();
    if (stuntImg)
        stuntImg->sprite = on ? stuntOn : stuntOff;
    if (stuntScoreText)
        stuntScoreText->text = on ? "Score: 0" : "";
}

void MPUIManager::UpdateScore(const std::string& score, float currScore)
{
    constexpr float kScorePerMoney = 10.0f;
    if (stuntScoreText)
        stuntScoreText->text = score;
    // The division is truncated, so the sound needs at least 10 points: 9.9 gives 0 and stays
    // silent, 10 gives 1 and plays. The text is updated either way.
    if (static_cast<int>(currScore / kScorePerMoney) > 0)
        if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
            audio->PlayGlobalAudio(audio->cash);
}

void MPUIManager::UpdateStuntText()
{
    if (stunter && stuntTxt)
        stunter->Caption(*stuntTxt, stuntEndTime);
}

} // namespace vex
