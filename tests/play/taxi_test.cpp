#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/places.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/people_steps.h"
#include "support/play_test.h"

#include <numeric>
#include <queue>
#include <stdexcept>

namespace vex {
namespace {

/// The junctions to pass on the shortest way along the roads from a taxi at `from`, heading along `heading`, to `to`.
/// Of the two junctions nearest each end it takes the best pair, and a junction behind the taxi costs a turn about.
std::vector<Vec3> RouteBetween(Vec3 from, Vec3 heading, Vec3 to)
{
    constexpr float kTurningAbout = 60.0f;
    const std::vector<Vec3>& junctions = CityJunctions();
    const auto indexOf = [&](Vec3 point) { return std::ranges::find(junctions, point) - junctions.begin(); };
    std::vector<std::vector<std::ptrdiff_t>> next(junctions.size());
    for (const Road& road : CityRoads()) {
        next[indexOf(road.from)].push_back(indexOf(road.to));
        next[indexOf(road.to)].push_back(indexOf(road.from));
    }
    const auto twoNearest = [&](Vec3 point) {
        std::vector<std::ptrdiff_t> order(junctions.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::partial_sort(order, order.begin() + 2, {},
                                  [&](std::ptrdiff_t i) { return Distance(junctions[i], point); });
        return std::array{order[0], order[1]};
    };
    float best = std::numeric_limits<float>::max();
    std::vector<Vec3> route;
    for (const std::ptrdiff_t start : twoNearest(from)) {
        std::vector<float> cost(junctions.size(), std::numeric_limits<float>::max());
        std::vector<std::ptrdiff_t> previous(junctions.size(), -1);
        using Entry = std::pair<float, std::ptrdiff_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const bool isBehind = Dot(junctions[start] - from, heading) < 0.0f;
        cost[start] = Distance(from, junctions[start]) + (isBehind ? kTurningAbout : 0.0f);
        open.push({cost[start], start});
        while (!open.empty()) {
            const auto [reached, at] = open.top();
            open.pop();
            if (reached > cost[at])
                continue;
            for (const std::ptrdiff_t onward : next[at]) {
                const float further = reached + Distance(junctions[at], junctions[onward]);
                if (further < cost[onward]) {
                    cost[onward] = further;
                    previous[onward] = at;
                    open.push({further, onward});
                }
            }
        }
        for (const std::ptrdiff_t end : twoNearest(to)) {
            if (const float total = cost[end] + Distance(junctions[end], to); total < best) {
                best = total;
                route.clear();
                for (std::ptrdiff_t at = end; at != -1; at = previous[at])
                    route.insert(route.begin(), junctions[at]);
            }
        }
    }
    return route;
}

/// A shift at the wheel of the taxi from the rank, on streets with nobody else about. Travel between fares is skipped.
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
        // The clock is set by the distance alone: nothing on the roads to weave through or to knock down.
        EmptyTheStreets();
        for (const Ref<CarSpawner>& bay : scenes::FindAll<CarSpawner>(Inactive::Include))
            Destroy(bay->Owner());
        for (const Ref<VehicleParent>& parked : scenes::FindAll<VehicleParent>(Inactive::Include)) {
            if (parked != taxi)
                Destroy(parked->Owner());
        }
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
        const Object& stop = StopAt(destination);
        PlaceTaxi(destination + stop.Forward() * 3.0f - stop.Right() * 8.0f + kUp * 0.8f, YawOf(stop.Right()));
        play.Hold(Key::W);
        const bool arrived = play.RunUntil([&] { return !play.Hub().worldMarker->IsActive(); }, 4);
        play.Release(Key::W);
        if (!arrived)
            throw std::runtime_error("The taxi did not reach the marker");
    }

    /// Drives to the marker by the keys alone, junction by junction, slowing in time for each turn and for the stop.
    /// False if the marker is still there after `seconds`.
    bool DriveToTheMarker(float seconds)
    {
        constexpr float kCruise = 42.0f;
        constexpr float kCornering = 11.0f;
        constexpr float kRunUp = 15.0f;  ///< Of the last leg, along the kerb.
        constexpr float kBraking = 6.0f; ///< Metres a second lost in each second on the brake.
        constexpr float kBrakingMargin = 8.0f;
        constexpr float kPassed = 7.0f;
        const Vec3 destination = play.Hub().worldMarker->Position();
        // The last leg keeps to the near lane, clear of what stands on the pavement.
        const Object& stop = StopAt(destination);
        const Vec3 kerb = destination + stop.Forward() * 4.0f;
        std::vector<Vec3> waypoints = RouteBetween(taxi->Position(), taxi->Forward(), kerb);
        const float sinceTheJunction = Dot(stop.Right(), kerb - waypoints.back());
        const Vec3 along = stop.Right() * (sinceTheJunction < 0.0f ? -1.0f : 1.0f);
        // Not back beyond that junction, where it would have to turn about.
        const float runUp = std::min(kRunUp, std::abs(sinceTheJunction));
        waypoints.push_back(destination + stop.Forward() * (kKerbOffset - kLaneOffset) - along * runUp);
        waypoints.push_back(kerb);
        std::size_t next = 0;
        const auto steer = [&] {
            while (next + 1 < waypoints.size() && Distance(Flat(taxi->Position()), Flat(waypoints[next])) < kPassed)
                ++next;
            const Vec3 toward = Flat(waypoints[next] - taxi->Position());
            // Where the taxi will point once its present turn has run on a little.
            const float turning = glm::degrees(taxi->rb->AngularVelocity().y);
            const float error = DeltaAngle(YawOf(taxi->Forward()) + turning * 0.3f, YawOf(toward));
            const float speed = taxi->rb->Speed();
            const float brakingDistance = (speed * speed - kCornering * kCornering) / (2 * kBraking) + kBrakingMargin;
            const bool isLast = next + 1 == waypoints.size();
            const bool slowAhead = Length(toward) < brakingDistance &&
                                   (isLast || Angle(toward, Flat(waypoints[next + 1] - waypoints[next])) > 30.0f);
            const float wanted = slowAhead || std::abs(error) > 30.0f ? kCornering : kCruise;
            const bool isSteering = std::abs(error) > 3.0f;
            play.Release(Key::A);
            play.Release(Key::D);
            if (isSteering)
                play.Hold(error < 0.0f ? Key::A : Key::D);
            // The nitro on the straight.
            wanted == kCruise&& std::abs(error) < 5.0f ? play.Hold(Key::LeftShift) : play.Release(Key::LeftShift);
            if (speed < wanted) {
                play.Release(Key::S);
                play.Hold(Key::W);
            } else {
                play.Release(Key::W);
                speed > wanted + 3.0f ? play.Hold(Key::S) : play.Release(Key::S);
            }
            return !play.Hub().worldMarker->IsActive();
        };
        const bool arrived = play.RunUntil(steer, seconds);
        for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::LeftShift})
            play.Release(key);
        return arrived;
    }

    Playthrough& play;
    Ref<VehicleParent> taxi;

private:
    const Object& StopAt(Vec3 destination) const
    {
        return **std::ranges::find_if(Riders().RiderSpawnPoints, [&](const Ref<Object>& point) {
            return Distance(point->Position(), destination) < 0.1f;
        });
    }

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
        taxi->Owner().SetPose(position, Euler(0, yaw, 0));
        taxi->rb->SetVelocity({});
        taxi->rb->SetAngularVelocity({});
    }
};

TEST_F(GaragePlay, ALateTaxiFareCostsHalfAndOneInTimePaysItsTip)
{
    TaxiShift shift(*this);
    EXPECT_GE(shift.Riders().RiderSpawnPoints.size(), 25u);
    EXPECT_EQ(shift.Riders().currentRiders.size(), 10u);
    EXPECT_FALSE(Sees("Bail out"));
    const Object& waiting = *shift.Riders().currentRiders.front();
    RunFor(0.6f);
    PictureFrom("rider", waiting.Position() + Vec3{1, 1.6f, 4}, waiting.Position() + kUp);

    // Waiting at the kerb until the clock runs out.
    shift.PullUpAtARider();
    RunFor(1.0f);
    Picture("boarding");
    EXPECT_FALSE(shift.Riders().IsEnabled());
    shift.WaitForTheClock();
    EXPECT_FALSE(Sees("Drive"));
    const int lateFare = shift.Film().currBill;
    EXPECT_EQ(lateFare, TaxiFx::FareFor(Distance(shift.taxi->Position(), Hub().worldMarker->Position())));
    ASSERT_TRUE(RunUntil([&] { return TextOf("Fare clock").empty(); }, static_cast<float>(shift.SecondsLeft() + 2)));
    EXPECT_FALSE(Hub().worldMarker->IsActive());
    ASSERT_TRUE(RunUntil([&] { return shift.Riders().IsEnabled(); }, 9));
    EXPECT_EQ(Bank::Instance->MyMoney, TaxiShift::kStartingMoney - lateFare / 2);
    EXPECT_EQ(shift.Riders().streak, 0);
    EXPECT_FALSE(shift.Film().HasPassenger());
    EXPECT_EQ(shift.Riders().currentRiders.size(), 10u);

    shift.PullUpAtARider();
    shift.WaitForTheClock();
    // A stunt on the way, as the stunt detector reports it, delights the rider.
    UIManager::Instance->UpdateScore("Score: 90", 90.0f);
    EXPECT_TRUE(RunUntil([&] { return shift.Film().passenger->IsIn("Cheer"); }, 0.5f));
    RunFor(0.2f);
    Picture("cheering");
    // The fare's destination is the marker, and a tap on the map does not move it.
    const Vec3 destination = Hub().worldMarker->Position();
    Press(Key::M);
    ClickAt(Vec2{640, 360} + Vec2{80, 40});
    Press(Key::M);
    EXPECT_EQ(Hub().worldMarker->Position(), destination);
    const int fare = shift.Film().currBill;
    const int money = Bank::Instance->MyMoney;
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
    EXPECT_EQ(Bank::Instance->MyMoney, money + fare + 2 * leftAtArrival);
}

TEST_F(GaragePlay, TaxiFaresCanBeDrivenInTime)
{
    constexpr int kFares = 3;
    TaxiShift shift(*this);
    for (int fare = 1; fare <= kFares; ++fare) {
        shift.PullUpAtARider();
        shift.WaitForTheClock();
        const float away = Distance(shift.taxi->Position(), Hub().worldMarker->Position());
        const int given = shift.SecondsLeft();
        EXPECT_TRUE(shift.DriveToTheMarker(static_cast<float>(given)) && shift.Film().rideSuccess)
            << "fare " << fare << ": " << away << " away in " << given << " s";
        if (fare == 1)
            Picture("arrived");
        ASSERT_TRUE(RunUntil([&] { return shift.Riders().IsEnabled(); }, 9));
    }
    EXPECT_EQ(shift.Riders().streak, kFares);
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
