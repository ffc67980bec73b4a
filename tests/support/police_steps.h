#pragma once

#include "content/scenes/city/city_plan.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "game/core/game_manager.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/playthrough.h"

#include <map>
#include <stdexcept>

namespace vex {

/// The corners of a drive round two blocks of the centre, on roads all the way, in the right-hand lanes: east, north,
/// west and south again.
constexpr std::array kBlockLoop{OnStreet(kAvenues[4] + kLaneOffset, kStreets[5] - kLaneOffset),
                                OnStreet(kAvenues[4] + kLaneOffset, kStreets[7] + kLaneOffset),
                                OnStreet(kAvenues[2] - kLaneOffset, kStreets[7] + kLaneOffset),
                                OnStreet(kAvenues[2] - kLaneOffset, kStreets[5] - kLaneOffset)};
/// Where the drive starts, heading east.
constexpr Vec3 kLoopStart = OnStreet(kAvenues[2] + 20.0f, kStreets[5] - kLaneOffset);
/// The pavement beside it.
constexpr Vec3 kByTheLoopStart = OnStreet(kAvenues[2] + 24.0f, kStreets[5] - kWalkOffset);

/// Parks a saloon at kLoopStart, and walks up to it from the pavement and gets in.
inline Ref<VehicleParent> GetInACarOnTheLoop(Playthrough& play)
{
    const Ref<VehicleParent> car =
        Clone(*play.Hub().garageCars[vehicle_id::kSaloon], kLoopStart + kUp * kVehicleRideHeight, Euler(0, 90, 0))
            .Get<VehicleParent>();
    play.Teleport(kByTheLoopStart);
    play.RunFor(1);
    play.WalkTo(car->Position(), 2.0f);
    if (!play.RunUntil([&] { return play.Sees("Drive"); }, 2))
        throw std::runtime_error("The car is not offered");
    play.Press(Key::F);
    play.RunFor(1);
    if (!play.Hub().InTheCar)
        throw std::runtime_error("The player is not at the wheel");
    return car;
}

/// Before each frame: steers round kBlockLoop in its lane at a town speed, as a player would: easing off for the
/// corners without stopping, and, when something blocks the car, backing out with the wheel turned and going round it,
/// to one side and then the other.
class LoopDriver {
public:
    void Drive(Playthrough& play, const VehicleParent& car)
    {
        constexpr float kTurnReach = 14.0f;
        constexpr float kTownSpeed = 14.0f;
        constexpr float kCornerSpeed = 6.0f;
        constexpr float kSteerSlack = 4.0f;   ///< Degrees.
        constexpr float kStuckSeconds = 1.0f; ///< Stopped this long with the throttle down means blocked.
        constexpr float kBackingSeconds = 1.5f;
        constexpr float kPassingSeconds = 1.0f; ///< Straight on after backing, past what blocked the car.
        constexpr float kLookAhead = 15.0f;     ///< Along the lane, so that a car pushed aside comes back to it.
        if (Distance(Flat(car.Position()), Flat(kBlockLoop[leg])) < kTurnReach)
            leg = (leg + 1) % kBlockLoop.size();
        const Vec3 from = Flat(kBlockLoop[(leg + kBlockLoop.size() - 1) % kBlockLoop.size()]);
        const Vec3 to = Flat(kBlockLoop[leg]);
        const Vec3 along = Normalized(to - from);
        const float done = std::clamp(Dot(Flat(car.Position()) - from, along) + kLookAhead, 0.0f, Distance(from, to));
        const float turn = SignedAngle(Flat(car.Owner().Forward()), from + along * done - Flat(car.Position()), kUp);
        const float now = GameTime();
        if (now < passingUntil) {
            const bool isBacking = now < passingUntil - kPassingSeconds;
            Set(play, Key::D, isBacking && isPassingLeft);
            Set(play, Key::A, isBacking && !isPassingLeft);
            Set(play, Key::W, !isBacking && car.velMag < kCornerSpeed);
            Set(play, Key::S, isBacking);
            stoppedSince = now;
            return;
        }
        const bool throttle = car.velMag < (std::abs(turn) < 60.0f ? kTownSpeed : kCornerSpeed);
        if (!throttle || car.velMag > 1.0f || stoppedSince < 0.0f) {
            stoppedSince = now;
        } else if (now - stoppedSince > kStuckSeconds) {
            passingUntil = now + kBackingSeconds + kPassingSeconds;
            isPassingLeft = !isPassingLeft;
        }
        Set(play, Key::D, turn > kSteerSlack);
        Set(play, Key::A, turn < -kSteerSlack);
        Set(play, Key::W, throttle);
        Set(play, Key::S, car.velMag > kTownSpeed + 4.0f);
    }

private:
    void Set(Playthrough& play, Key key, bool down)
    {
        if (down != std::exchange(held[key], down))
            down ? play.Hold(key) : play.Release(key);
    }

    std::size_t leg = 0;        ///< The corner driven to.
    float stoppedSince = -1.0f; ///< Game time; below 0 before the first frame.
    float passingUntil = 0.0f;  ///< The end of backing out and going round.
    bool isPassingLeft = false;
    std::map<Key, bool> held;
};

} // namespace vex
