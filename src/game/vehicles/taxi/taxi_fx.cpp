/*
 * Runs a taxi ride as a chain of delayed steps: boarding film, destination with fare and clock,
 * getting-out film, payment, next rider. Each film holds the taxi still, hides the HUD and lowers
 * the music, and `EnableCarCam` undoes all of that. `currBill` and `rideSuccess` carry the ride's
 * state from one step to the next. `EndShift` cuts the chain at whatever point it has reached, so
 * a newly added delayed step must be cancelled there too.
 */
#include "game/vehicles/taxi/taxi_fx.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

constexpr float kFarePerUnit = 0.06f; ///< Half the fare, in whole money, for each unit to the destination.
constexpr int kShortestRide = 18;     ///< Seconds.
constexpr int kLongRideFrom = 40;     ///< Seconds, beyond which a ride is given only this share of them:
constexpr float kLongRideShare = 0.8f;
constexpr int kTipPerSecond = 2;
constexpr float kQuietMusic = 0.3f; ///< The share of its level at which the music plays under a film.

int BaseFare(float distance)
{
    return static_cast<int>(distance * kFarePerUnit);
}

void SetMusicLevel(float share)
{
    // The level is captured on the first call and shared by all taxis. Later calls scale that
    // value, not the current volume, so 0.8 drops to 0.24 and comes back to 0.8.
    static constexpr float kUnset = -1.0f;
    static float fullLevel = kUnset;
    SoundSource& music = *AudioManager::Instance->crazyTaxiMusic;
    if (fullLevel == kUnset)
        fullLevel = music.volume;
    music.volume = fullLevel * share;
}

} // namespace

int TaxiFx::FareFor(float distance)
{
    // Doubled after truncation, so the fare is even and the half charged for a missed ride is
    // exact: 510 units give 30, a fare of 60.
    return 2 * BaseFare(distance);
}

int TaxiFx::SecondsFor(float distance)
{
    // 210 units give 12, raised to 18 seconds; 510 give 30. 1010 give 60, which is over 40, so the
    // whole time is scaled to 48.
    const int seconds = std::max(BaseFare(distance), kShortestRide);
    return seconds > kLongRideFrom ? static_cast<int>(static_cast<float>(seconds) * kLongRideShare) : seconds;
}

void TaxiFx::PlaySittingAnimation()
{
    GameManager& hub = *GameManager::Instance;
    hub.carCam->SetEnabled(false);
    passenger->Owner().SetActive(true);
    driver->SetTrigger("wave");
    cam->Owner().SetActive(true);
    After(kBoardingTime, &TaxiFx::EnableCarCam);
    After(kBoardingTime, &TaxiFx::ShowDestination);
    SetTaxiKinematic(true);
    UIManager::Instance->HideUI(0.0f);
    SetMusicLevel(kQuietMusic);
    AudioManager::Instance->PlayRandomTaxiGreeting();
    // Stops the search for riders during the ride. `SpawnNextRider` turns it on again.
    hub.crazyTaxi->SetEnabled(false);
}

void TaxiFx::EnableCarCam()
{
    cam->Owner().SetActive(false);
    GameManager::Instance->carCam->SetEnabled(true);
    SetTaxiKinematic(false);
    UIManager::Instance->HideUI(1.0f);
    SetMusicLevel(1.0f);
}

void TaxiFx::ShowDestination()
{
    const Vec3 destination = GameManager::Instance->crazyTaxi->ShowTaxiDestination();
    const float distance = Distance(Position(), destination);
    // Fixed here from the straight-line distance, so the route driven does not change the fare.
    currBill = FareFor(distance);
    UIManager& hud = *UIManager::Instance;
    hud.SetRiderTimerTxt(*riderTimer, SecondsFor(distance));
    hud.ShowDriveButton(false);
}

void TaxiFx::PlayGettingOutAnimation(bool success)
{
    passenger->SetTrigger("Exit");
    driver->SetTrigger("bye");
    OpenDoor();
    cam->Owner().SetActive(true);
    cam->SetTrigger("Exit");

    After(kCameraBackAfter, &TaxiFx::EnableCarCam);
    After(kPassengerGoneAfter, &TaxiFx::DisablePassenger);

    SetTaxiKinematic(true);
    UIManager& hud = *UIManager::Instance;
    hud.HideUI(0.0f);
    hud.StopRiderTimer();
    hud.ShowDriveButton(true);
    SetMusicLevel(kQuietMusic);
    AudioManager::Instance->PlayRandomTaxiGoodByes();

    // Kept for `TakeBill`, which runs 6.7 seconds later.
    rideSuccess = success;
    After(kPaidAfter, &TaxiFx::TakeBill);
    After(kNextRiderAfter, &TaxiFx::SpawnNextRider);
}

bool TaxiFx::HasPassenger() const
{
    return passenger->Owner().IsActiveSelf();
}

void TaxiFx::TakeBill()
{
    CrazyTaxi& riders = *GameManager::Instance->crazyTaxi;
    UIManager& hud = *UIManager::Instance;
    if (!rideSuccess) {
        Bank::Instance->DeductMoney(currBill / 2);
        riders.streak = 0;
        return;
    }
    // A fare of 60 with 12 seconds left pays 84; the same fare missed costs 30.
    Bank::Instance->CollectMoney(currBill + kTipPerSecond * hud.riderTimer);
    ++riders.streak;
    hud.ShowOtherMessage(fmt::format("Ryvex Streak :  {}", riders.streak));
    if (MissionControl::Control)
        MissionControl::Control->FaresInARow(riders.streak);
}

void TaxiFx::SpawnNextRider()
{
    CrazyTaxi& riders = *GameManager::Instance->crazyTaxi;
    // Enabling resumes the per-frame check for pick-ups, which boarding had switched off.
    riders.SetEnabled(true);
    riders.SpawnOneRider();
}

void TaxiFx::DisablePassenger()
{
    passenger->Owner().SetActive(false);
}

void TaxiFx::EndShift()
{
    // Both states are read before anything is cancelled, as cancelling clears the pending steps
    // they are judged by.
    const bool arrived = IsPending(&TaxiFx::TakeBill);
    const bool underWay = HasPassenger() || IsPending(&TaxiFx::ShowDestination);
    // A fare that has arrived is settled now; one that was under way is simply over.
    if (arrived)
        TakeBill();
    // Cancelling `TakeBill` keeps a fare settled just above from being paid twice, and cancelling
    // `SpawnNextRider` keeps the riders from being enabled after the shift.
    for (const auto step : {&TaxiFx::EnableCarCam, &TaxiFx::ShowDestination, &TaxiFx::TakeBill, &TaxiFx::SpawnNextRider,
                            &TaxiFx::DisablePassenger})
        Cancel(step);
    // True once the passenger has gone, between 7.1 and 8 seconds into the getting-out film: the
    // camera is already back, and only the next rider had to be called off.
    if (!underWay && !arrived)
        return;
    EnableCarCam();
    DisablePassenger();
    UIManager::Instance->StopRiderTimer();
    if (GameManager::Instance->ShowMarker)
        GameManager::Instance->ActivateMarker(false);
}

void TaxiFx::SetTaxiKinematic(bool on)
{
    // A kinematic body ignores forces, which holds the taxi in place during a film.
    if (const Ref<Body> body = Get<Body>())
        body->SetKinematic(on);
}

void TaxiFx::OpenDoor()
{
    // A door that has been knocked off, or hangs loose, is left alone.
    if (doorAnim && doorAnim->Owner().Parent() == &Owner())
        doorAnim->SetTrigger("Open");
}

} // namespace vex
