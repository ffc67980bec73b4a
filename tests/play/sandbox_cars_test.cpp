#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "game/vehicles/root/kit_globals.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/vehicles/mp_car_spawner.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/match_game.h"
#include "support/play_test.h"

namespace vex {
namespace {

using namespace room_events;

/// A third player on the guest's server, who comes once the others sit in a car.
class LateJoiner {
public:
    explicit LateJoiner(Match& match) : match(match) { client.SetNickname("LATECOMER"); }

    void Join()
    {
        client.Connect(match.guest.address, "eu");
        match.Require(
            [&] {
                Service();
                return client.IsConnected();
            },
            "the latecomer's connection");
        client.JoinRoom(RoomService::Client().CurrentRoom().name);
        match.Require(
            [&] {
                Service();
                return client.InRoom();
            },
            "the latecomer in the room");
        const int me = client.LocalPlayer().actorNumber;
        avatar = client.NewObjectId();
        client.SendCreate({avatar, "MP_Player_Controller", me, false, me, kTownSquare, Quat{}});
    }

    void Service()
    {
        client.Service();
        while (auto event = client.NextEvent())
            seen.push_back(std::move(*event));
    }

    /// The seats that the game has told of, addressed to `car`.
    std::vector<int> SeatsToldOf(int car) const
    {
        std::vector<int> seats;
        for (const RoomEvent& event : seen)
            if (const auto* call = std::get_if<CallReceived>(&event);
                call && call->call.method == "RPC_EnterCar" && call->call.objectId == car)
                seats.push_back(std::get<int>(call->call.args.front()));
        return seats;
    }

    bool GotCall(std::string_view method) const
    {
        return std::ranges::any_of(seen, [&](const RoomEvent& event) {
            const auto* call = std::get_if<CallReceived>(&event);
            return call && call->call.method == method;
        });
    }

    Match& match;
    RoomClient client{std::string(GameVersion())};
    std::deque<RoomEvent> seen;
    int avatar = 0;
};

NetCar& CarAt(int point)
{
    const Ref<CarSpawner> spawner = MPCarSpawner::PointAt(point);
    return *spawner->spawnedCar->Get<NetCar>();
}

/// Beside the car's left door, facing along it.
void StandByDoor(Match& match, const NetCar& car)
{
    const Object& body = car.Owner();
    match.Stand(body.Position() - body.Right() * (car.vp->exitDist + 0.3f), EulerAngles(body.Rotation()).y);
}

TEST_F(SandboxPlay, TwoRideOneCarSwapSeatsAndALatecomerSeesThem)
{
    Match match(*this);
    match.ConnectGame(0, kSandboxMode);
    for (MPMapInfo& info : match.Net().mapInfos)
        info.maxPlayers = 3;
    match.Net().CreateRoom();
    match.EnterMatchScene();
    for (int i = 0; i < 5; ++i) {
        const Object& c = *MPCarSpawner::PointAt(0)->spawnedCar;
        const auto hit = CastRay(c.Position() + Vec3{0, 20, 0}, -kUp, kEndless, mask::kGround);
        const auto sq = CastRay(kTownSquare + Vec3{0, 20, 0}, -kUp, kEndless, mask::kGround);
        fprintf(stderr, "DBGSQ %s me=%f %f %f map=%d\n", sq ? sq->collider->Owner().name.c_str() : "none", match.Me().x, match.Me().y, match.Me().z, match.Net().selectedMapId);
        fprintf(stderr, "DBGY %f active=%d body=%d grounded=%d hit=%s %f mask=%llu\n", c.Position().y, (int)c.IsActive(), (int)c.Get<VehicleParent>()->IsEnabled(), c.Get<VehicleParent>()->groundedWheels, hit ? hit->collider->Owner().name.c_str() : "none", hit ? hit->point.y : 0.0f, (unsigned long long)GlobalControl::wheelCastMaskStatic);
        RunFor(0.2f);
    }
    match.GuestJoins();
    match.GuestArrives(kTownSquare + Vec3(0, 0, 8));
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the round");

    // The master made a shared car at each point of the square, the police car among them.
    ASSERT_EQ(MPCarSpawner::Instance->spawnPoints.size(), 3u);
    for (int point = 0; point < 3; ++point)
        ASSERT_TRUE(MPCarSpawner::PointAt(point)->spawnedCar) << point;
    NetCar& car = CarAt(0);
    EXPECT_TRUE(car.pv->IsRoomObject());
    match.Require([&] { return match.guest.GotCall("RPC_SetSpawnPoint"); }, "the guest told where each car belongs");

    // A non-police player is turned away from the police car.
    NetCar& police = CarAt(2);
    ASSERT_TRUE(police.policeOnlyVehicle);
    StandByDoor(match, police);
    match.Require([&] { return Sees("Drive"); }, "the police car on offer");
    fprintf(stderr, "DBG0 offer=%d police=%d me=%f %f %f car=%f %f %f\n", (int)match.Hub().IsCarOnOffer(), (int)(match.Hub().carToDrive == police.Get<MobileInputGet>()), match.Me().x, match.Me().y, match.Me().z, police.Position().x, police.Position().y, police.Position().z);
    Press(Key::F);
    fprintf(stderr, "DBG offer=%d in=%d drive=%d\n", (int)match.Hub().IsCarOnOffer(), (int)match.Hub().InTheCar, (int)Sees("Drive"));
    RunFor(0.3f);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_TRUE(SeesText("成为保安来驾驶这辆车"));

    // The game takes the wheel of the first car and with it the car's ownership.
    StandByDoor(match, car);
    match.Require([&] { return Sees("Drive") && match.Hub().carToDrive == car.Get<MobileInputGet>(); }, "the car on offer");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    EXPECT_EQ(car.mySeatID, NetCar::kDriverSeat);
    EXPECT_TRUE(car.driver->IsActiveSelf());
    EXPECT_EQ(car.txt_driverName->text, "PLAYER");
    EXPECT_TRUE(Logged("Request ownership called"));
    match.Require([&] { return car.pv->OwnerActorNr() == RoomService::LocalPlayer().actorNumber; }, "ownership");
    match.Require([&] { return match.guest.GotCall("RPC_EnterCar"); }, "the guest told of the driver");

    // The guest gets in beside: it takes the passenger's seat, its avatar hides and rides along.
    const int carId = car.pv->ViewID();
    const Object& guestAvatar = *match.Hub().otherPlayers.front();
    match.guest.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kPassengerSeat}, RpcTarget::Others);
    match.Require([&] { return car.passenger->IsActiveSelf(); }, "the passenger seated");
    EXPECT_EQ(car.txt_passengerName->text, "GUEST");
    EXPECT_FALSE(guestAvatar.IsActiveSelf());
    EXPECT_EQ(car.playersInCar.size(), 1u);
    EXPECT_TRUE(car.IsFull());

    // Drive off together; the passenger's avatar is carried with the car.
    HoldFor(Key::W, 2.0f);
    EXPECT_GT(Distance(car.Position(), MPCarSpawner::PointAt(0)->Position()), 2.0f);
    EXPECT_LT(Distance(guestAvatar.Position(), car.Position()), 0.01f);
    PictureFrom("shared car", car.Position() + car.Owner().Right() * 5.0f + Vec3{0, 3, -1}, car.Position() + Vec3{0, 1.5f, 0}, true);

    // Swap: the guest leaves the passenger's seat and takes the wheel; the game gets out and back in beside it.
    Press(Key::F);
    ASSERT_FALSE(match.Hub().InTheCar);
    EXPECT_FALSE(car.driver->IsActiveSelf());
    match.guest.client.SendCall(carId, "RPC_ExitCar", std::vector<NetValue>{NetCar::kPassengerSeat}, RpcTarget::Others);
    match.Require([&] { return guestAvatar.IsActiveSelf(); }, "the guest out of the car");
    match.guest.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Others);
    match.guest.client.SendOwner(carId, match.guest.client.LocalPlayer().actorNumber);
    match.Require([&] { return car.txt_driverName->text == "GUEST"; }, "the guest at the wheel");
    StandByDoor(match, car);
    match.Require([&] { return Sees("Drive"); }, "the car on offer again");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    EXPECT_EQ(car.mySeatID, NetCar::kPassengerSeat);
    EXPECT_TRUE(car.playerIsPassenger);
    EXPECT_EQ(car.txt_passengerName->text, "PLAYER");
    EXPECT_FALSE(car.Get<MobileInputGet>()->IsEnabled()) << "a passenger does not drive";

    // The latecomer is told who sits where; a third player cannot take a seat that is held.
    LateJoiner late(match);
    late.Join();
    match.Require(
        [&] {
            late.Service();
            return late.SeatsToldOf(carId) == std::vector<int>{NetCar::kPassengerSeat};
        },
        "the latecomer told of the game's seat");
    late.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Others);
    late.client.SendCall(carId, "RPC_ExitCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Others);
    (void)match.Until([&] { late.Service(); return false; }, 1.0f);
    EXPECT_EQ(car.txt_driverName->text, "GUEST");
    EXPECT_TRUE(car.driver->IsActiveSelf()) << "only who sits in a seat leaves it";

    // The driver drops out: the seat empties and the car stays, back with the room.
    match.guest.client.Disconnect();
    match.Require([&] { return !car.driver->IsActiveSelf(); }, "the driver's seat freed");
    EXPECT_TRUE(car.txt_driverName->text.empty());
    match.Require([&] { return car.pv->OwnerActorNr() == 0; }, "the car back with the room");
    EXPECT_TRUE(car.Owner().IsActive());
    EXPECT_TRUE(match.Hub().InTheCar);
}

} // namespace
} // namespace vex
