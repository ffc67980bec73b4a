#include "content/scenes/city/places.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/play_test.h"

#include <stdexcept>

namespace vex {
namespace {

/// A shift at the wheel of the taxi from the rank. Travel between fares is skipped.
class TaxiShift {
public:
    explicit TaxiShift(Playthrough& play) : play(play)
    {
        play.StartInCity({.money = kStartingMoney});
        const Spot rank = SpotOf(Place::TaxiRank);
        play.Teleport(rank.Moved({4, 0, -6}).position, rank.yaw);
        if (!play.RunUntil([&] { return FindTaxi(); }, 3))
            throw std::runtime_error("No taxi at the rank");
        play.LookAt(taxi->Position());
        play.WalkTo(taxi->Position(), 3.0f);
        play.Press(Key::F);
        play.RunFor(0.5f);
        if (!play.Hub().IsDriving(taxi->Owner()))
            throw std::runtime_error("The taxi is not offered");
    }

    static constexpr int kStartingMoney = 500;

    CrazyTaxi& Riders() const { return *play.Hub().crazyTaxi; }
    TaxiFx& Film() const { return *taxi->Get<TaxiFx>(); }
    int SecondsLeft() const { return std::stoi(play.TextOf("Fare clock")); }

    /// Puts the taxi, stopped, beside the nearest waiting rider, and waits for the rider to get in and the clock to
    /// start.
    void PullUpAtARider()
    {
        const Object& rider = **std::ranges::min_element(Riders().currentRiders, {}, [&](const Ref<Object>& waiting) {
            return Distance(waiting->Position(), taxi->Position());
        });
        const Vec3 kerb = rider.Position() + rider.Parent()->Forward() * 4.0f + kUp * 0.8f;
        PlaceTaxi(kerb, YawOf(rider.Parent()->Right()));
        if (!play.RunUntil([&] { return Film().HasPassenger(); }, 2))
            throw std::runtime_error("The rider did not get in");
    }

    void WaitForTheClock()
    {
        if (!play.RunUntil([&] { return !play.TextOf("Fare clock").empty(); }, 3))
            throw std::runtime_error("No fare clock");
    }

    /// Rolls up to the marker along the kerb.
    void ArriveAtTheMarker()
    {
        const Vec3 destination = play.Hub().worldMarker->Position();
        const Object& stop = **std::ranges::find_if(Riders().RiderSpawnPoints, [&](const Ref<Object>& point) {
            return Distance(point->Position(), destination) < 0.1f;
        });
        PlaceTaxi(destination + stop.Forward() * 3.0f - stop.Right() * 14.0f + kUp * 0.8f, YawOf(stop.Right()));
        play.Hold(Key::W);
        const bool arrived = play.RunUntil([&] { return !play.Hub().worldMarker->IsActive(); }, 4);
        play.Release(Key::W);
        if (!arrived)
            throw std::runtime_error("The taxi did not reach the marker");
    }

    Playthrough& play;
    Ref<VehicleParent> taxi;

private:
    bool FindTaxi()
    {
        for (const Ref<VehicleParent>& vehicle : scenes::FindAll<VehicleParent>()) {
            if (vehicle->crazyTaxi)
                taxi = vehicle;
        }
        return static_cast<bool>(taxi);
    }

    void PlaceTaxi(Vec3 position, float yaw)
    {
        taxi->rb->SetVelocity({});
        taxi->Owner().SetPose(position, Euler(0, yaw, 0));
        taxi->rb->SetVelocity({});
    }
};

TEST_F(GaragePlay, ATaxiFareInTimePaysItsTipAndALateOneCostsHalf)
{
    TaxiShift shift(*this);
    EXPECT_GE(shift.Riders().RiderSpawnPoints.size(), 25u);
    EXPECT_EQ(shift.Riders().currentRiders.size(), 10u);
    EXPECT_FALSE(Sees("Bail out"));
    const Object& waiting = *shift.Riders().currentRiders.front();
    RunFor(0.6f);
    PictureFrom("rider", waiting.Position() + Vec3{1, 1.6f, 4}, waiting.Position() + kUp);

    shift.PullUpAtARider();
    RunFor(1.0f);
    Picture("boarding");
    EXPECT_FALSE(shift.Riders().IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return !TextOf("Fare clock").empty(); }, 2));
    EXPECT_FALSE(Sees("Drive"));
    const Vec3 destination = Hub().worldMarker->Position();
    const int fare = shift.Film().currBill;
    EXPECT_EQ(fare, TaxiFx::FareFor(Distance(shift.taxi->Position(), destination)));
    RunFor(1.0f);
    Picture("riding");

    const int secondsLeft = shift.SecondsLeft();
    shift.ArriveAtTheMarker();
    const int leftAtArrival = UIManager::Instance->riderTimer;
    EXPECT_LE(leftAtArrival, secondsLeft);
    EXPECT_TRUE(TextOf("Fare clock").empty());
    RunFor(3.0f);
    Picture("alighting");
    ASSERT_TRUE(RunUntil([&] { return SeesText("Ryvex Streak :  1"); }, 5));
    EXPECT_EQ(Bank::Instance->MyMoney, TaxiShift::kStartingMoney + fare + 2 * leftAtArrival);
    ASSERT_TRUE(RunUntil([&] { return shift.Riders().IsEnabled(); }, 3));
    EXPECT_FALSE(shift.Film().HasPassenger());
    EXPECT_EQ(shift.Riders().currentRiders.size(), 10u);

    shift.PullUpAtARider();
    shift.WaitForTheClock();
    const int lateFare = shift.Film().currBill;
    const int money = Bank::Instance->MyMoney;
    ASSERT_TRUE(RunUntil([&] { return TextOf("Fare clock").empty(); }, static_cast<float>(shift.SecondsLeft() + 2)));
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    RunFor(8.0f);
    EXPECT_EQ(Bank::Instance->MyMoney, money - lateFare / 2);
    EXPECT_EQ(shift.Riders().streak, 0);
}

TEST_F(GaragePlay, AWreckedTaxiEndsTheRideItsClockAndItsMarker)
{
    TaxiShift shift(*this);
    shift.PullUpAtARider();
    shift.WaitForTheClock();
    const Ref<Object> passenger = shift.Film().passenger->Owner();
    shift.taxi->TakeDamage(100000);
    ASSERT_TRUE(RunUntil([&] { return !Hub().InTheCar; }, 8));
    RunFor(1.0f);
    EXPECT_TRUE(TextOf("Fare clock").empty());
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    EXPECT_TRUE(shift.Riders().currentRiders.empty());
    EXPECT_FALSE(passenger && passenger->IsActiveSelf());
    // Nothing of the ride comes back later: no payment, no next rider.
    EXPECT_FALSE(RunUntil([&] { return SeesText("Streak") || !shift.Riders().currentRiders.empty(); }, 25));
    EXPECT_FALSE(shift.Riders().IsEnabled());
}

TEST_F(GaragePlay, GettingOutOfATaxiAsTheRiderWalksOffTakesTheFareOnce)
{
    TaxiShift shift(*this);
    shift.PullUpAtARider();
    shift.WaitForTheClock();
    const int fare = shift.Film().currBill;
    shift.ArriveAtTheMarker();
    const int left = UIManager::Instance->riderTimer;
    // The film holds the controls until the camera is back, as the rider walks off.
    RunFor(1.0f);
    EXPECT_FALSE(Sees("Drive"));
    ASSERT_TRUE(RunUntil([&] { return Sees("Drive"); }, 7));
    Press(Key::F);
    RunFor(0.5f);
    EXPECT_FALSE(Hub().InTheCar);
    EXPECT_EQ(Bank::Instance->MyMoney, TaxiShift::kStartingMoney + fare + 2 * left);
    EXPECT_FALSE(shift.Film().cam->Owner().IsActive());
    EXPECT_FALSE(shift.taxi->rb->IsKinematic());
    EXPECT_FALSE(RunUntil([&] { return !shift.Riders().currentRiders.empty(); }, 10))
        << "no rider comes after the shift";
}

TEST_F(GaragePlay, AnArrestInATaxiEndsTheRideAsItBegins)
{
    TaxiShift shift(*this);
    shift.PullUpAtARider();
    shift.WaitForTheClock();
    const Ref<Object> film = shift.Film().cam->Owner();
    Hub().Run(Hub().GotBusted());
    RunFor(0.5f);
    EXPECT_TRUE(TextOf("Fare clock").empty());
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    EXPECT_TRUE(shift.Riders().currentRiders.empty());
    // Through the arrest and the jail, no film of the ride cuts in.
    EXPECT_FALSE(RunUntil([&] { return film->IsActive() || SeesText("Streak"); }, 30));
    EXPECT_FALSE(Hub().InTheCar);
}

} // namespace
} // namespace vex
