#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/vehicles/mp_car_spawner.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/player/capture/mouse_capture.h"
#include "game/vehicles/airplane/airplane_controls.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/vehicles/helicopter/heli_propeller.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_ids.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/vehicles/wheels/wheel.h"
#include "services/config/configuration.h"
#include "support/match_game.h"
#include "support/peer_game.h"
#include "support/play_test.h"
#include "support/sandbox_round.h"

namespace vex {
namespace {

using namespace room_events;

/// The seats that the game has told `player` of, addressed to `car`.
std::vector<int> SeatsToldOf(const MatchGuest& player, int car)
{
    std::vector<int> seats;
    for (const NetCall* call : player.Calls("RPC_EnterCar", car))
        seats.push_back(std::get<int>(call->args.front()));
    return seats;
}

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

/// The other game of the ride below, in a process of its own: a player who comes once the two sit in a car.
class SandboxCarPeer : public PlayTest {};

TEST_F(SandboxCarPeer, PeerGame)
{
    const std::optional<PeerRole> role = PeerRole::Mine();
    ASSERT_TRUE(role) << "started without a role";
    Launch();
    Config().servers = {{"default", role->server}};
    NetManager& net = *NetManager::Instance;
    net.SetNickName("LATECOMER");
    net.ConnectToServer();
    ASSERT_TRUE(RunUntilOnline(
        *this,
        [] {
            return RoomService::Client().IsConnected() && scenes::ActiveIndex() == kMultiplayerMenuScene &&
                   !Loader::Instance->IsLoading;
        },
        kSceneLoadSeconds));
    net.JoinPrivateRoom(role->Detail("room"));
    ASSERT_TRUE(RunUntilOnline(
        *this,
        [] {
            return scenes::ActiveIndex() == kMatchScene && MPGameManager::Instance &&
                   MPGameManager::Instance->playerAvatar;
        },
        kSceneLoadSeconds));
    PeerSide::Tell("arrived");

    // The shared car with both of them in it, as this game sees it.
    const NetCar* seen = nullptr;
    const bool found = RunUntilOnline(*this, [&] {
        for (int point = 0; MPCarSpawner::PointAt(point); ++point)
            if (const Ref<Object> car = MPCarSpawner::PointAt(point)->spawnedCar)
                if (const NetCar& net = *car->Get<NetCar>();
                    !net.txt_driverName->text.empty() && !net.txt_passengerName->text.empty())
                    seen = &net;
        return seen != nullptr;
    });
    ASSERT_TRUE(found) << "no car with two in it";
    PeerSide::Tell("driver", seen->txt_driverName->text);
    PeerSide::Tell("passenger", seen->txt_passengerName->text);
    PeerSide::Tell("figures", fmt::format("{} {}", seen->driver->IsActiveSelf(), seen->passenger->IsActiveSelf()));
    PeerSide::Tell("riders", std::to_string(seen->playersInCar.size()));
    const Object& body = seen->Owner();
    MPGameManager::Instance->playerAvatar->Owner().SetPose(body.Position() - body.Forward() * 7.0f, body.Rotation());
    RunFor(0.5f);
    PictureFrom("the latecomer sees them in it", body.Position() - body.Forward() * 7.0f + Vec3{2, 3, 0},
                body.Position() + Vec3{0, 1.5f, 0}, true);
    PeerSide::Await(*this, "done");
}

TEST_F(SandboxPlay, TwoRideOneCarSwapSeatsAndALatecomerSeesThem)
{
    Match match(*this);
    match.ConnectGame(kSandboxMap, kSandboxMode);
    for (MPMapInfo& info : match.Net().mapInfos) {
        info.maxPlayers = 4;
        info.matchTime = kLongRound; // The round starts with the room, and the room stays open for the latecomer.
    }
    match.Net().CreateRoom();
    match.EnterMatchScene();
    match.GuestJoins();
    match.GuestArrives(kPlaza);

    // The master made a shared car at each point: six round the plaza and two police cars at the station.
    ASSERT_EQ(SandBoxManager::Instance->spawnPoints.size(), 8u);
    for (int point = 0; point < 8; ++point)
        ASSERT_TRUE(MPCarSpawner::PointAt(point)->spawnedCar) << point;
    NetCar& car = CarAt(0);
    EXPECT_TRUE(car.pv->IsRoomObject());
    match.Require([&] { return match.guest.GotCall("RPC_SetSpawnPoint"); }, "the guest told where each car belongs");

    // A non-police player is turned away from the police car.
    NetCar& police = CarAt(6);
    ASSERT_TRUE(police.policeOnlyVehicle);
    StandByDoor(match, police);
    match.Require([&] { return Sees("Drive"); }, "the police car on offer");
    Press(Key::F);
    RunFor(0.3f);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_TRUE(SeesText("成为保安来驾驶这辆车"));

    // The game takes the wheel of the first car and with it the car's ownership.
    StandByDoor(match, car);
    match.Require([&] { return Sees("Drive") && match.Hub().carToDrive == car.Get<MobileInputGet>(); },
                  "the car on offer");
    // Getting in puts the phone away; at the wheel Tab switches stunts instead.
    Press(Key::Tab);
    ASSERT_TRUE(MPUIManager::Instance->mobileActive);
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    EXPECT_FALSE(MPUIManager::Instance->mobileActive);
    EXPECT_TRUE(MouseCapture::isMouseCaptureEnabled()) << "the pointer back for the car's camera";
    Press(Key::Tab);
    EXPECT_FALSE(MPUIManager::Instance->mobileActive);
    EXPECT_TRUE(car.Get<MobileInputGet>()->useAccelerometer);
    Press(Key::Tab);
    EXPECT_EQ(car.mySeatID, NetCar::kDriverSeat);
    EXPECT_TRUE(car.driver->IsActiveSelf());
    EXPECT_EQ(car.txt_driverName->text, RoomService::LocalPlayer().nickName);
    EXPECT_TRUE(Logged("Request ownership called"));
    match.Require([&] { return car.pv->OwnerActorNr() == RoomService::LocalPlayer().actorNumber; }, "ownership");
    match.Require([&] { return match.guest.GotCall("RPC_EnterCar"); }, "the guest told of the driver");

    // The guest gets in beside: it takes the passenger's seat, its avatar hides and rides along.
    const int carId = car.pv->ViewID();
    const Object& guestAvatar = *match.Hub().otherPlayers.front();
    match.guest.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kPassengerSeat},
                                RpcTarget::Others);
    match.Require([&] { return car.passenger->IsActiveSelf(); }, "the passenger seated");
    EXPECT_EQ(car.txt_passengerName->text, "GUEST");
    EXPECT_FALSE(guestAvatar.IsActiveSelf());
    EXPECT_EQ(car.playersInCar.size(), 1u);
    EXPECT_TRUE(car.IsFull());

    // Drive off together; the passenger's avatar is carried with the car.
    HoldFor(Key::W, 2.0f);
    EXPECT_GT(Distance(car.Position(), MPCarSpawner::PointAt(0)->Position()), 2.0f);
    EXPECT_LT(Distance(guestAvatar.Position(), car.Position()), 0.01f);
    Picture("shared car");
    const Object& body = car.Owner();
    PictureFrom("shared car, both names", body.Position() - body.Forward() * 7.0f + Vec3{1.5f, 3.5f, 0},
                body.Position() + Vec3{0, 1.5f, 0});
    PictureFrom("shared car, both seats", body.Position() - body.Right() * 4.0f + Vec3{0, 1.8f, 0},
                body.Position() + Vec3{0, 0.8f, 0});

    // Swap: the guest leaves the passenger's seat and takes the wheel; the game gets out and back in beside it.
    Press(Key::F);
    ASSERT_FALSE(match.Hub().InTheCar);
    EXPECT_FALSE(car.driver->IsActiveSelf());
    match.guest.client.SendCall(carId, "RPC_ExitCar", std::vector<NetValue>{NetCar::kPassengerSeat}, RpcTarget::Others);
    match.Require([&] { return guestAvatar.IsActiveSelf(); }, "the guest out of the car");
    match.guest.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Others);
    match.guest.client.SendOwner(carId, match.guest.client.LocalPlayer().actorNumber);
    match.Require([&] { return car.txt_driverName->text == "GUEST"; }, "the guest at the wheel");

    // As the car's owner now, the guest pops a tyre; a seat or a wheel the car lacks drops the call.
    match.Require([&] { return car.pv->OwnerActorNr() == match.guest.client.LocalPlayer().actorNumber; },
                  "the guest owning the car");
    const auto fromGuest = [&](std::string_view method, int value) {
        match.guest.client.SendCall(carId, method, std::vector<NetValue>{value}, RpcTarget::Others);
    };
    fromGuest("RPC_OnWheelPopped", 9);
    fromGuest("RPC_EnterCar", 5);
    fromGuest("RPC_OnWheelPopped", 0);
    const Ref<Wheel> frontRight = car.vp->FindWheelbyID(0);
    match.Require([&] { return frontRight->airLeakTime != Wheel::kNoLeak; }, "the popped tyre");
    EXPECT_EQ(
        std::ranges::count_if(car.vp->wheels, [](const Ref<Wheel>& w) { return w->airLeakTime != Wheel::kNoLeak; }), 1);
    EXPECT_FALSE(car.passenger->IsActiveSelf()) << "no seat 5, and no passenger yet";
    StandByDoor(match, car);
    match.Require([&] { return Sees("Drive"); }, "the car on offer again");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    EXPECT_EQ(car.mySeatID, NetCar::kPassengerSeat);
    EXPECT_TRUE(car.playerIsPassenger);
    EXPECT_EQ(car.txt_passengerName->text, RoomService::LocalPlayer().nickName);
    EXPECT_FALSE(car.Get<MobileInputGet>()->IsEnabled()) << "a passenger does not drive";

    // The latecomer is told who sits where; a third player cannot take a seat that is held.
    MatchGuest& late = match.AnotherGuest("LATECOMER");
    late.Arrive(kPlaza);
    match.Require([&] { return SeatsToldOf(late, carId) == std::vector<int>{NetCar::kPassengerSeat}; },
                  "the latecomer told of the game's seat");
    // Another game comes, and sees the two of them in the car: the game tells it of its seat, and the guest, as its
    // game would, of the wheel.
    PeerGame other(*this, "SandboxCarPeer.PeerGame",
                   {.name = "latecomer",
                    .server = match.guest.address,
                    .details = {{"room", RoomService::Client().CurrentRoom().name}}});
    other.Await("arrived", kSceneLoadSeconds);
    // The newest player in the room is the other game.
    const int newcomer = RoomService::Client().Players().back().actorNumber;
    match.guest.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Player,
                                newcomer);
    (void)match.Until([] { return false; }, 0.5f); // The guest's client sends it.
    EXPECT_EQ(other.Await("driver"), "GUEST");
    EXPECT_EQ(other.Await("passenger"), RoomService::LocalPlayer().nickName);
    EXPECT_EQ(other.Await("figures"), "true true");
    EXPECT_EQ(other.Await("riders"), "2") << "both avatars ride hidden in the car";
    other.Tell("done");
    EXPECT_TRUE(other.AwaitEnd()) << "the other game's own checks failed";

    late.client.SendCall(carId, "RPC_EnterCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Others);
    late.client.SendCall(carId, "RPC_ExitCar", std::vector<NetValue>{NetCar::kDriverSeat}, RpcTarget::Others);
    (void)match.Until([] { return false; }, 1.0f);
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

TEST_F(SandboxPlay, AWreckedCarGivesWayToANewOneAtItsPoint)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    match.GuestJoins();
    match.GuestArrives(kPlaza);
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the round");

    // Out on the street, the game drives another car into the guest's avatar: the car's owner deals the blow.
    NetCar& runner = CarAt(1);
    StandByDoor(match, runner);
    match.Require([&] { return Sees("Drive") && match.Hub().carToDrive == runner.Get<MobileInputGet>(); },
                  "the second car on offer");
    Press(Key::F);
    match.Require([&] { return runner.pv->IsMine() && runner.pv->OwnerActorNr() != 0; }, "the second car taken over");
    const Object& runnerBody = runner.Owner();
    const Vec3 inTheWay = runnerBody.Position() + runnerBody.Forward() * 16.0f;
    match.guest.StandAt(inTheWay, runnerBody.Rotation());
    const Object& guestAvatar = *match.Hub().otherPlayers.front();
    match.Require([&] { return Distance(guestAvatar.Position(), inTheWay) < 0.3f; }, "the guest in the road");
    // On the way, a fence: the match breaks it.
    Object& fence = NewObject("Roadside fence", runnerBody.Position() + runnerBody.Forward() * 7.0f + kUp);
    fence.tag = std::string(tag::kFence);
    fence.Add<BoxCollider>(Vec3(6, 2, 0.3f)).SetTrigger(true);
    Hold(Key::W);
    const bool runOver = match.Until([&] { return match.guest.CallCount("TakeDmgMP", match.guest.avatar) > 0; }, 10);
    Release(Key::W);
    EXPECT_TRUE(runOver) << "the guest was never run over; the car is " << Distance(runner.Position(), inTheWay)
                         << " away";
    EXPECT_FALSE(fence.IsActiveSelf()) << "the fence in the car's way is broken";
    EXPECT_EQ(match.Hub().fences.size(), 1u);
    Press(Key::F);
    EXPECT_FALSE(match.Hub().InTheCar);

    const Ref<CarSpawner> point = MPCarSpawner::PointAt(0);
    NetCar& car = CarAt(0);
    const Ref<Object> wreck = car.Owner();
    const int carId = car.pv->ViewID();
    const auto toMaster = [&](std::string_view method, const std::vector<NetValue>& args) {
        match.guest.client.SendCall(carId, method, args, RpcTarget::MasterClient);
    };

    // Damage below zero repairs nothing.
    toMaster("RPC_TakeDamage", {-300});
    toMaster("RPC_TakeDamage", {30});
    match.Require([&] { return car.vp->carHealth < 1000; }, "the guest's shot");
    EXPECT_EQ(car.vp->carHealth, 970);
    EXPECT_EQ(car.senderName, "GUEST");
    // The game's own shots go out through its avatar's sandbox side, and take nothing off below zero either.
    SandBoxPC& sender = *SandBoxPC::Local();
    sender.SendDamageToCar(car, -50);
    sender.SendDamageToCar(car, 20);
    match.Require([&] { return car.vp->carHealth < 970; }, "the game's shot");
    EXPECT_EQ(car.vp->carHealth, 950);

    // The guest's grenade: a thousand, however healthy the car, and a throw.
    toMaster("RPC_TakeDamageFromNade", {Vec3{0, 6, 3}, Vec3{2, 0, 0}});
    match.Require([&] { return car.vp->carHealth <= 0; }, "the blast");
    EXPECT_TRUE(Logged("rpc get nade: v: (0.00, 6.00, 3.00)t: (2.00, 0.00, 0.00)"));
    match.Require([&] { return car.IsExploded; }, "the wreck", 10);
    match.Require([&] { return point->timerCanvas->IsActiveSelf(); }, "the countdown sign");
    EXPECT_EQ(point->spawnTimer->text, "New Car in\n10");
    match.Require([&] { return match.guest.GotCall("RPC_OnCarDestroyed"); }, "the guest blamed for the wreck");
    EXPECT_TRUE(match.guest.GotCall("RPC_OnCarExploded"));
    EXPECT_TRUE(car.vp->IsWrecked());
    // It smoked and burned with the match's effects, and everyone saw it blow up.
    EXPECT_TRUE(match.guest.GotCall("RPC_Smoke"));
    EXPECT_TRUE(match.guest.GotCall("RPC_Fire"));
    EXPECT_TRUE(match.guest.GotCall("NetworkExplosion"));
    ASSERT_TRUE(car.vp->fire) << "the wreck burns";
    EXPECT_TRUE(car.vp->fire->Child(0)->IsActiveSelf());
    match.Stand(point->Position() - point->Owner().Right() * 9.0f, EulerAngles(point->Rotation()).y + 90);
    RunFor(1.0f);
    Picture("wreck and countdown");

    // Eight seconds on the wreck goes for everyone, and at ten the point makes the next car.
    match.Require([&] { return !wreck; }, "the wreck removed", 15);
    match.Require([&] { return point->spawnedCar && point->spawnedCar != wreck; }, "the replacement", 15);
    EXPECT_FALSE(point->timerCanvas->IsActiveSelf());
    EXPECT_EQ(point->spawnedCar->Get<NetCar>()->mySpawnPoint, point);
    EXPECT_GT(point->spawnedCar->Get<VehicleParent>()->carHealth, 0);
    RunFrames(1);
    const ParticleSystem& sparkle = *MPFxManager::Instance->carSpawnPs;
    EXPECT_TRUE(sparkle.IsPlaying()) << "the new car comes in the conjuring sparkle";
    EXPECT_LT(Distance(sparkle.Owner().Position(), point->Position()), 3.0f);
    RunFor(1.0f);
    Picture("replacement");

    // A wreck that nobody caused is still told to everyone.
    const int wrecksSeen = match.guest.CallCount("RPC_OnCarExploded");
    point->spawnedCar->Get<VehicleParent>()->TakeDamage(5000);
    match.Require([&] { return match.guest.CallCount("RPC_OnCarExploded") > wrecksSeen; }, "the unblamed wreck told",
                  15);
}

TEST_F(SandboxPlay, AHelicopterTakesOffFromThePad)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    const Object& helicopter = Find("Tour helicopter").GetInChildren<HeliController>()->Owner();
    const Vec3 pad = helicopter.Position();
    match.Stand(pad - helicopter.Right() * 3.0f, EulerAngles(helicopter.Rotation()).y + 90);
    match.Require([&] { return Sees("Drive"); }, "the helicopter on offer");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    EXPECT_TRUE(match.Hub().heliToDrive->EnableControls);
    EXPECT_FALSE(match.Hub().playerAvatar->Owner().IsActiveSelf());
    EXPECT_TRUE(Sees("Helicopter controls"));

    // Up on Space; the avatar's stream rides along.
    HoldFor(Key::Space, 3.0f);
    EXPECT_GT(helicopter.Position().y, pad.y + 3.0f);
    EXPECT_LT(Distance(match.Me(), helicopter.Position()), 0.5f);
    Picture("helicopter");
    HoldFor(Key::LeftCtrl, 8.0f);

    Press(Key::F);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_TRUE(match.Hub().playerAvatar->Owner().IsActiveSelf());
    EXPECT_FALSE(Sees("Helicopter controls"));

    // Back on board, three seconds with the main rotor against a post tear it off and throw the pilot out, hurt.
    match.Stand(helicopter.Position() - helicopter.Right() * 3.0f, EulerAngles(helicopter.Rotation()).y + 90);
    match.Require([&] { return Sees("Drive"); }, "the helicopter on offer again");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    const float health = match.Hub().playerAvatar->health;
    const HeliPropeller& rotor = *helicopter.GetInChildren<HeliPropeller>();
    // Standing on the pad with the engine idle is enough: the blades still brush the post.
    NewObject("Post", helicopter.Position() + helicopter.Right() * 3.8f).Add<BoxCollider>(Vec3{0.5f, 20, 0.5f});
    match.Require([&] { return rotor.crashed; }, "the rotor torn off", 5);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_TRUE(match.Hub().playerAvatar->Owner().IsActiveSelf());
    EXPECT_LT(match.Hub().playerAvatar->health, health);
    EXPECT_FALSE(rotor.Owner().Parent()) << "the rotor flies off";
}

TEST_F(SandboxPlay, JumpingOutOfACarParkedByTheHelicopterLeavesTheCarNotTheHelicopter)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    const Object& helicopter = Find("Tour helicopter").GetInChildren<HeliController>()->Owner();
    const Vec3 spot = helicopter.Position() - helicopter.Right() * 3.0f;
    match.Stand(spot, EulerAngles(helicopter.Rotation()).y + 90);
    match.Require([&] { return static_cast<bool>(match.Hub().heliToDrive); }, "the helicopter on offer");

    // A car pulls up where the player stands, so both are on offer and the drive button takes the car.
    // It points away from the helicopter, clear of the rotor.
    const Object& car = Clone(*match.Hub().garageCars[vehicle_id::kSaloon], spot - helicopter.Right() * 2.5f + kUp,
                              helicopter.Rotation() * Euler(0, -90, 0));
    match.Require([&] { return match.Hub().carToDrive && &match.Hub().carToDrive->Owner() == &car; },
                  "the car on offer");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    ASSERT_TRUE(Sees("Car controls"));
    Picture("at-the-wheel-by-the-helicopter");

    Hold(Key::LeftShift);
    Press(Key::E);
    Release(Key::LeftShift);
    RunFor(0.5f);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_TRUE(match.Hub().playerAvatar->Owner().IsActiveSelf());
    EXPECT_FALSE(Sees("Car controls")) << "the car is left";
    EXPECT_FALSE(helicopter.GetInChildren<HeliController>()->EnableControls);
    EXPECT_LT(Distance(match.Me(), car.Position()), 8.0f);
    Picture("jumped-out");
}

TEST_F(SandboxPlay, ABiplaneTaxisOffItsStandAndIsLeftFacingTheWayItFlies)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    const Object& plane = Find("Biplane");
    const Vec3 stand = plane.Position();
    // Its model faces backwards: its left is the world's right of its forward axis.
    match.Stand(stand + plane.Right() * 3.0f, EulerAngles(plane.Rotation()).y);
    match.Require([&] { return Sees("Drive"); }, "the biplane on offer");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    EXPECT_EQ(match.Hub().planeToDrive, plane);
    EXPECT_TRUE(Sees("Plane controls"));
    EXPECT_FALSE(match.Hub().playerAvatar->Owner().IsActiveSelf());

    HoldFor(Key::Space, 6.0f);
    EXPECT_GT(Distance(plane.Position(), stand), 5.0f) << "the throttle's keys move it";
    Picture("biplane");
    HoldFor(Key::B, 4.0f);

    Press(Key::F);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_TRUE(match.Hub().playerAvatar->Owner().IsActiveSelf());
    EXPECT_GT(Dot(match.Hub().playerAvatar->Owner().Forward(), -plane.Forward()), 0.9f);

    // Flipped onto its back on the runway it blows up: the pilot is thrown out hurt, and the wreck falls where it is.
    match.Stand(plane.Position() + plane.Right() * 3.0f, EulerAngles(plane.Rotation()).y);
    match.Require([&] { return Sees("Drive"); }, "the biplane on offer again");
    Press(Key::F);
    ASSERT_TRUE(match.Hub().InTheCar);
    const auto& controls = *plane.Get<AirplaneControls>();
    const float health = match.Hub().playerAvatar->health;
    Find("Biplane").SetPose(plane.Position() + kUp * 1.5f, plane.Rotation() * Euler(0, 0, 180));
    match.Require([&] { return controls.crashed; }, "the crash", 3);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_LT(match.Hub().playerAvatar->health, health);
    const Vec3 wreck = plane.Position();
    RunFor(3.0f);
    EXPECT_FALSE(controls.IsEnabled()) << "the flight model lets go of the wreck";
    EXPECT_LT(Distance(Flat(plane.Position()), Flat(wreck)), 3.0f) << "the wreck flies on";
}

} // namespace
} // namespace vex
