#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;

/// On each taxi: the little film of a rider getting in and out, the fare and the clock of the ride.
class TaxiFx : public Component {
public:
    // Lengths of the films, in seconds.
    static constexpr float kBoardingTime = 2.0f;
    static constexpr float kCameraBackAfter = 6.6f;
    static constexpr float kPaidAfter = 6.7f;
    static constexpr float kPassengerGoneAfter = 7.1f;
    static constexpr float kNextRiderAfter = 8.0f;

    Ref<Animator> passenger; ///< The figure on the back seat.
    Ref<Animator> cam;       ///< The camera that films the rider.
    Ref<Animator> driver;
    Ref<Animator> doorAnim;
    Ref<Object> riderTimer; ///< The HUD's countdown.
    int currBill = 0;       ///< The fare of this ride.
    bool rideSuccess = false;

    /// The fare for a ride of this length, and the seconds it is given.
    static int FareFor(float distance);
    static int SecondsFor(float distance);

    void PlaySittingAnimation();
    void PlayGettingOutAnimation(bool success);
    /// Whether a rider is aboard or on the way out: from boarding until the passenger is gone.
    bool HasPassenger() const;
    /// The driver has got out, or been taken out, of the taxi: whatever was under way stops here.
    void EndShift();

    void EnableCarCam();
    void ShowDestination();
    /// Pays the fare and a tip for each second left, and adds to the streak; or, for a missed fare, charges half of
    /// it and ends the streak.
    void TakeBill();
    void SpawnNextRider();
    void DisablePassenger();

private:
    void SetTaxiKinematic(bool on);
    void OpenDoor();
};

} // namespace vex
