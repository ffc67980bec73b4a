/*
 * Shows the driving controls and turns button presses and keys into calls on the current car.
 * ShowCarControls and HideCarControls bracket a drive, and a delayed call reveals the reset button
 * in between. The keyboard goes through the same methods as the buttons. Hover height passes from
 * keys to slider to wheels, with the slider holding the value in force.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/quests/quest_ui_manager.h"

namespace vex {
namespace {

constexpr float kResetDelay = 3.0f;
constexpr float kResetLift = 2.5f;
constexpr std::size_t kFewestWheelsThatDrift = 4;

// Units a second.
constexpr float kHoverClimb = 25.0f;
constexpr float kHoverDescent = 50.0f;
constexpr float kHighestHover = 100.0f;

} // namespace

void UIManager::ShowCarControls(const MobileInputGet& car)
{
    CarControls->SetActive(true);
    FPSControls->SetActive(false);
    // The reset button appears only after three seconds, and each use starts the wait again.
    After(kResetDelay, &UIManager::ShowCarReset);
    stuntImg->sprite = stuntOff;
    PlayMG_Btn->SetActive(false);
    sleepBtn->SetActive(false);
    if (QuestManager::Instance)
        QuestManager::Instance->questUI->showQuestBtn->SetActive(false);
    driftBtn->SetActive(car.vp->wheels.size() >= kFewestWheelsThatDrift);
    // Buttons follow what the car has: no back wheel hides the jump, and no rocket hides the
    // trigger.
    carJumpBtn->SetActive(static_cast<bool>(car.backWheel));
    carShootBtn->SetActive(static_cast<bool>(car.vp->rocket));
}

void UIManager::HideCarControls()
{
    stuntScoreText->text.clear();
    CarControls->SetActive(false);
    FPSControls->SetActive(true);
    driveButton->SetActive(false);
    // Without this, leaving within the delay would bring up the reset button while the player is
    // on foot.
    Cancel(&UIManager::ShowCarReset);
    carResetBtn->SetActive(false);
    heightSlider->SetActive(false);
    // A taxi or a race may have taken it away.
    jumpOutCarBtn->SetActive(true);
}

void UIManager::PressDrivingKeys()
{
    const GameManager& hub = *GameManager::Instance;
    // The camera key is read before the test for a car, so it also works without one. The keys
    // below act on carToDrive and need it set.
    if (KeyPressed(Key::C))
        ChangeCamAngle();
    if (!hub.InTheCar || !hub.carToDrive)
        return;
    // The height slider is shown just for hover vehicles, so its visibility tells whether the
    // height keys apply.
    if (heightSlider->IsActiveSelf())
        TakeHoverKeyInput();
    if (KeyPressed(Key::Tab))
        ActivateStuntMode();
    if (KeyPressed(Key::LeftCtrl))
        MakeCarJump();
    // Tied to the button, so the key cannot get round the wait between resets.
    if (KeyPressed(Key::R) && carResetBtn->IsActiveSelf())
        ResetCar();
}

void UIManager::ChangeCamAngle()
{
    GameManager::Instance->carCamInput->ChangeCameraAngle();
}

void UIManager::MakeCarJump()
{
    GameManager::Instance->carToDrive->Jump();
}

void UIManager::ResetCar()
{
    Object& car = GameManager::Instance->carToDrive->Owner();
    // Keeps the heading but drops pitch and roll, which puts an overturned car back on its wheels.
    // The lift of 2.5 gives it room to turn over.
    car.SetPose(car.Position() + kUp * kResetLift, Euler(0, car.EulerAngles().y, 0));
    carResetBtn->SetActive(false);
    After(kResetDelay, &UIManager::ShowCarReset);
}

void UIManager::LookBack(bool back)
{
    GameManager::Instance->Lookback(back);
}

void UIManager::JumpFromCar()
{
    GameManager::Instance->JumpFromVehicle();
}

void UIManager::CarShoot()
{
    GameManager::Instance->carToDrive->vp->ShootRocket();
}

void UIManager::OnHoverChanged()
{
    GameManager::Instance->SetHoverHeight(hoverSlider->Value());
}

void UIManager::TakeHoverKeyInput()
{
    // Or the slider would spring back from under the hand that moves it.
    if (hoverSlider->IsHeld())
        height = hoverSlider->Value();
    if (KeyHeld(Key::Keypad8))
        height += kHoverClimb * FrameTime();
    if (KeyHeld(Key::Keypad2))
        height -= kHoverDescent * FrameTime();
    // At 99.8, a climb of 0.02 seconds would reach 100.3 and is held at 100. With both keys down
    // the height sinks by 25 a second, as descent is twice as fast as climb.
    height = Clamp(height, 0.0f, kHighestHover);
    hoverSlider->SetValue(height);
    // Reads the height back from the slider, so the slider must be set first.
    OnHoverChanged();
}

void UIManager::ActivateStuntMode()
{
    const bool isOn = GameManager::Instance->ActivateStunts();
    stuntImg->sprite = isOn ? stuntOn : stuntOff;
    stuntScoreText->text = isOn ? "Score: 0" : "";
    // A missing setting counts as 1, so the help appears the first time stunts are switched on. It
    // is marked as seen at once, and time stops while the player reads.
    if (isOn && Settings().GetInt(MyPlayerPrefs::FirstStunt, 1) == 1) {
        stuntHelp->SetActive(true);
        Settings().SetInt(MyPlayerPrefs::FirstStunt, 0);
        SetTimeScale(0.0f);
    }
}

} // namespace vex
