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

namespace vex {
namespace {

TEST(TaxiFares, GrowWithTheDistanceAndGiveTimeToMatch)
{
    for (const auto& [distance, fare, seconds] : {std::tuple{500.0f, 60, 30},
                                                  {1000.0f, 120, 48},
                                                  {100.0f, 12, 18},
                                                  {683.0f, 80, 40},
                                                  {684.0f, 82, 32},
                                                  {10.0f, 0, 18}}) {
        EXPECT_EQ(TaxiFx::FareFor(distance), fare) << distance;
        EXPECT_EQ(TaxiFx::SecondsFor(distance), seconds) << distance;
    }
}

class TaxiPlay : public GaragePlay {
protected:
    void SetUp() override
    {
        StartInCity({.money = 500});
        const Spot rank = SpotOf(Place::TaxiRank);
        Teleport(rank.Moved({4, 0, -6}).position, rank.yaw);
        ASSERT_TRUE(RunUntil([&] { return FindTaxi(); }, 3));
        LookAt(taxi->Position());
        WalkTo(taxi->Position(), 3.0f);
        Press(Key::F);
        RunFor(0.5f);
        ASSERT_TRUE(Hub().IsDriving(taxi->Owner()));
    }

    bool FindTaxi()
    {
        for (const Ref<VehicleParent>& vehicle : scenes::FindAll<VehicleParent>()) {
            if (vehicle->crazyTaxi)
                taxi = vehicle;
        }
        return static_cast<bool>(taxi);
    }

    CrazyTaxi& Riders() const { return *Hub().crazyTaxi; }
    TaxiFx& Film() const { return *taxi->Get<TaxiFx>(); }

    /// Puts the taxi, stopped, beside the nearest waiting rider, and waits for the rider to get in.
    void PullUpAtARider()
    {
        const Object& rider = **std::ranges::min_element(Riders().currentRiders, {}, [&](const Ref<Object>& waiting) {
            return Distance(waiting->Position(), taxi->Position());
        });
        const Vec3 kerb = rider.Position() + rider.Parent()->Forward() * 4.0f + kUp * 0.8f;
        PlaceTaxi(kerb, YawOf(rider.Parent()->Right()));
        ASSERT_TRUE(RunUntil([&] { return Film().HasPassenger(); }, 2));
    }

    void PlaceTaxi(Vec3 position, float yaw)
    {
        taxi->rb->SetVelocity({});
        taxi->Owner().SetPose(position, Euler(0, yaw, 0));
        taxi->rb->SetVelocity({});
    }

    int SecondsLeft() const { return std::stoi(TextOf("Fare clock")); }

    /// Skips most of the drive to the marker, and rolls up to it along the kerb.
    void ArriveAtTheMarker()
    {
        const Vec3 destination = Hub().worldMarker->Position();
        const Object& stop = **std::ranges::find_if(Riders().RiderSpawnPoints, [&](const Ref<Object>& point) {
            return Distance(point->Position(), destination) < 0.1f;
        });
        PlaceTaxi(destination + stop.Forward() * 3.0f - stop.Right() * 14.0f + kUp * 0.8f, YawOf(stop.Right()));
        Hold(Key::W);
        ASSERT_TRUE(RunUntil([&] { return !Hub().worldMarker->IsActive(); }, 4));
        Release(Key::W);
    }

    Ref<VehicleParent> taxi;
};

TEST_F(TaxiPlay, AFareInTimePaysItsTipAndALateOneCostsHalf)
{
    EXPECT_GE(Riders().RiderSpawnPoints.size(), 25u);
    EXPECT_EQ(Riders().currentRiders.size(), 10u);
    EXPECT_FALSE(Sees("Bail out"));
    const Object& waiting = *Riders().currentRiders.front();
    RunFor(0.6f);
    PictureFrom("rider", waiting.Position() + Vec3{1, 1.6f, 4}, waiting.Position() + kUp);

    PullUpAtARider();
    RunFor(1.0f);
    Picture("boarding");
    EXPECT_FALSE(Riders().IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return !TextOf("Fare clock").empty(); }, 2));
    EXPECT_FALSE(Sees("Drive"));
    const Vec3 destination = Hub().worldMarker->Position();
    const int fare = Film().currBill;
    EXPECT_EQ(fare, TaxiFx::FareFor(Distance(taxi->Position(), destination)));
    RunFor(1.0f);
    Picture("riding");

    const int secondsLeft = SecondsLeft();
    ArriveAtTheMarker();
    const int leftAtArrival = UIManager::Instance->riderTimer;
    EXPECT_LE(leftAtArrival, secondsLeft);
    EXPECT_TRUE(TextOf("Fare clock").empty());
    RunFor(3.0f);
    Picture("alighting");
    ASSERT_TRUE(RunUntil([&] { return SeesText("Ryvex Streak :  1"); }, 5));
    EXPECT_EQ(Bank::Instance->MyMoney, 500 + fare + 2 * leftAtArrival);
    ASSERT_TRUE(RunUntil([&] { return Riders().IsEnabled(); }, 3));
    EXPECT_FALSE(Film().HasPassenger());
    EXPECT_EQ(Riders().currentRiders.size(), 10u);

    PullUpAtARider();
    ASSERT_TRUE(RunUntil([&] { return !TextOf("Fare clock").empty(); }, 3));
    const int lateFare = Film().currBill;
    const int money = Bank::Instance->MyMoney;
    ASSERT_TRUE(RunUntil([&] { return TextOf("Fare clock").empty(); }, static_cast<float>(SecondsLeft() + 2)));
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    RunFor(8.0f);
    EXPECT_EQ(Bank::Instance->MyMoney, money - lateFare / 2);
    EXPECT_EQ(Riders().streak, 0);
}

TEST_F(TaxiPlay, AWreckedTaxiEndsTheRideItsClockAndItsMarker)
{
    PullUpAtARider();
    ASSERT_TRUE(RunUntil([&] { return !TextOf("Fare clock").empty(); }, 3));
    const Ref<Object> passenger = Film().passenger->Owner();
    taxi->TakeDamage(100000);
    ASSERT_TRUE(RunUntil([&] { return !Hub().InTheCar; }, 8));
    RunFor(1.0f);
    EXPECT_TRUE(TextOf("Fare clock").empty());
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    EXPECT_TRUE(Riders().currentRiders.empty());
    EXPECT_FALSE(passenger && passenger->IsActiveSelf());
    // Nothing of the ride comes back later: no payment, no next rider.
    EXPECT_FALSE(RunUntil([&] { return SeesText("Streak") || !Riders().currentRiders.empty(); }, 25));
    EXPECT_FALSE(Riders().IsEnabled());
}

TEST_F(TaxiPlay, GettingOutAsTheRiderWalksOffTakesTheFareOnce)
{
    PullUpAtARider();
    ASSERT_TRUE(RunUntil([&] { return !TextOf("Fare clock").empty(); }, 3));
    const int fare = Film().currBill;
    ArriveAtTheMarker();
    const int left = UIManager::Instance->riderTimer;
    // The film holds the controls until the camera is back, as the rider walks off.
    RunFor(1.0f);
    EXPECT_FALSE(Sees("Drive"));
    ASSERT_TRUE(RunUntil([&] { return Sees("Drive"); }, 7));
    Press(Key::F);
    RunFor(0.5f);
    EXPECT_FALSE(Hub().InTheCar);
    EXPECT_EQ(Bank::Instance->MyMoney, 500 + fare + 2 * left);
    EXPECT_FALSE(Film().cam->Owner().IsActive());
    EXPECT_FALSE(taxi->rb->IsKinematic());
    EXPECT_FALSE(RunUntil([&] { return !Riders().currentRiders.empty(); }, 10)) << "no rider comes after the shift";
}

TEST_F(TaxiPlay, AnArrestEndsTheRideAsItBegins)
{
    PullUpAtARider();
    ASSERT_TRUE(RunUntil([&] { return !TextOf("Fare clock").empty(); }, 3));
    const Ref<Object> film = Film().cam->Owner();
    Hub().Run(Hub().GotBusted());
    RunFor(0.5f);
    EXPECT_TRUE(TextOf("Fare clock").empty());
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    EXPECT_TRUE(Riders().currentRiders.empty());
    // Through the arrest and the jail, no film of the ride cuts in.
    EXPECT_FALSE(RunUntil([&] { return film->IsActive() || SeesText("Streak"); }, 30));
    EXPECT_FALSE(Hub().InTheCar);
}

} // namespace
} // namespace vex
