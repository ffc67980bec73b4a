/*
 * Shows vehicle instruments, pays for stunts and runs the taxi rider's countdown. Speed, gear and
 * stunt text are pushed or polled from the vehicle, while UpdateScore turns a finished score into
 * money, sound and a cheer. The countdown starts in SetRiderTimerTxt, repeats through
 * UpdateRiderTimer, and ends at zero or through StopRiderTimer.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/saves/bank.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr float kMphPerUnitASecond = 2.23694f;
constexpr float kStuntTextTime = 2.0f;
constexpr float kTurnerCentringRate = 3.0f;
constexpr float kLowGravity = -2.0f;

std::string GearName(int gear)
{
    // Gears are stored from reverse upwards: 0 is "R", 1 is "N" and 2 reads "1".
    return gear == 0 ? "R" : (gear == 1 ? "N" : std::to_string(gear - 1));
}

/// A tenth of the score, up to a point; beyond it, a lottery.
int StuntPay(float score)
{
    constexpr int kFullRateUpTo = 150;
    constexpr int kJackpotFrom = 450;
    constexpr int kBonusRange = 100;
    // The fraction is dropped, so a score below 10 pays nothing.
    const int tenth = static_cast<int>(score / 10.0f);
    if (tenth <= kFullRateUpTo)
        return tenth;
    // A score of 1200 pays 120. One of 2000 makes a tenth of 200 and pays 150 plus a random part,
    // and one of 4500 reaches 450 and pays 250 plus a random part.
    return kFullRateUpTo + (tenth >= kJackpotFrom ? kBonusRange : 0) + Random().Int(0, kBonusRange);
}

} // namespace

void UIManager::UpdateNos(float n)
{
    nosSlider->SetValue(n);
}

void UIManager::UpdateSpeedometer(const VehicleParent& vp, Ref<GearboxTransmission> gearBox)
{
    const float mph = vp.velMag * kMphPerUnitASecond;
    // One degree for each mph, negative to turn clockwise: 20 units a second is 44.7 mph, shown as
    // "45 MPH" with the needle at about -44.7.
    speedNeedle->Owner().SetLocalEulerAngles({0, 0, -mph});
    speedTxt->text = fmt::format("{:.0f} MPH", mph);
    gearBoxTxt->text = gearBox ? GearName(gearBox->currentGear) : "";
}

void UIManager::SetSLiderHeight(int min, int max)
{
    hoverSlider->SetRange(static_cast<float>(min), static_cast<float>(max));
}

void UIManager::CenterPlaneTurner()
{
    // Eases the control back to the middle only while the player is not steering, so it does not
    // fight the hand.
    if (planeControls->IsActiveSelf() && !planeSteered)
        planeTurn->SetValue(Lerp(planeTurn->Value(), 0.0f, kTurnerCentringRate * FrameTime()));
}

void UIManager::EnterExitCar()
{
    switch (vType) {
    case VehicleType::Car: GameManager::Instance->EnterOrExitCar(); break;
    case VehicleType::Helicopter: GameManager::Instance->EnterExitHeli(); break;
    case VehicleType::Plane: GameManager::Instance->EnterExitPlane(); break;
    }
    // The phone and both mini game notices are cleared here because CheckNearMiniGame stops
    // updating them once the player is driving.
    ShowMobile(false);
    PlayMG_Btn->SetActive(false);
    wanted_msg->SetActive(false);
}

void UIManager::HideStuntHelp()
{
    stuntHelp->SetActive(false);
    ResumeTime();
}

void UIManager::UpdateStuntText()
{
    if (!stunter)
        return;
    if (!stunter->stuntString.empty()) {
        // Set again on each call while a stunt is named, so the two seconds count from the moment
        // the name goes away.
        stuntEndTime = kStuntTextTime;
        stuntTxt->text = stunter->stuntString;
        return;
    }
    stuntEndTime = std::max(stuntEndTime - FrameTime(), 0.0f);
    if (stuntEndTime == 0.0f)
        stuntTxt->text.clear();
}

void UIManager::UpdateScore(const std::string& score, float currScore)
{
    stuntScoreText->text = score;
    if (const int pay = StuntPay(currScore); pay > 0) {
        AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->cash);
        if (Bank::Instance) {
            // Low gravity halves the pay in whole numbers, so 25 becomes 12. The halved amount is
            // both banked and shown.
            const int amount = Gravity().y == kLowGravity ? pay / 2 : pay;
            Bank::Instance->CollectMoney(amount);
            ShowEarnedText(amount);
            Flash();
        }
        CheerFromBackSeat();
    }
    lastScore = currScore;
}

void UIManager::CheerFromBackSeat()
{
    const GameManager& hub = *GameManager::Instance;
    // Stays null on foot, without a car, or in a car that is not a taxi, and then there is no
    // cheer.
    const Ref<TaxiFx> taxi = hub.InTheCar && hub.carToDrive ? hub.carToDrive->Get<TaxiFx>() : nullptr;
    if (!taxi)
        return;
    // Only a rider in the seat can cheer: one on the way out has other things to do.
    if (taxi->passenger->Owner().IsActive() && taxi->passenger->IsIn("Seated"))
        taxi->passenger->SetTrigger("Cheer");
    AudioManager::Instance->PlayRandomHappyCheer();
}

void UIManager::SetRiderTimerTxt(Object& txt, int time)
{
    riderTimerTxt = txt.Get<Label>();
    riderTimer = time;
    riderTimerTxt->text = fmt::format("{}s", riderTimer);
    // Ends an earlier countdown first; with two running, the timer would lose two seconds every
    // second.
    Cancel(&UIManager::UpdateRiderTimer);
    Every(1.0f, 1.0f, &UIManager::UpdateRiderTimer);
}

void UIManager::UpdateRiderTimer()
{
    // Counts down before showing: a time of 30 appears at once as "30s", and the first tick a
    // second later shows "29s".
    riderTimerTxt->text = fmt::format("{}s", --riderTimer);
    if (riderTimer > 0)
        return;
    GameManager& hub = *GameManager::Instance;
    // Time is up, so the rider gets out. Without a taxi the marker and the timer are still ended.
    if (const Ref<TaxiFx> taxi = hub.carToDrive ? hub.carToDrive->Get<TaxiFx>() : nullptr)
        taxi->PlayGettingOutAnimation(false);
    hub.ActivateMarker(false);
    // Without this the repeating call would go on into negative seconds.
    Cancel(&UIManager::UpdateRiderTimer);
}

void UIManager::StopRiderTimer()
{
    Cancel(&UIManager::UpdateRiderTimer);
    // There is no label until a first ride has set one, so stopping before then only cancels.
    if (riderTimerTxt)
        riderTimerTxt->text.clear();
}

} // namespace vex
