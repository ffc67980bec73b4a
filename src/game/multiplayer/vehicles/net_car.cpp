/*
 * Keeps the copies of a shared car in step across clients through remote calls. Seats are changed
 * locally first and then told to the others, whose copies record the actor in seatActors, hide
 * that avatar and carry it along. Damage goes the other way: any client may report it, but the
 * call is sent to the controller alone, which notes who dealt it and applies it. An explosion is
 * announced to all, and each copy then starts the timer that ends in DestroyMe.
 */
#include "game/multiplayer/vehicles/net_car.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/vehicles/mp_car_spawner.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/vehicles/wheels/wheel.h"
#include <fmt/format.h>

namespace vex {
namespace {

constexpr float kWheelSpinScale = 100.0f;

std::string Text(Vec3 v)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// The avatar of `actor`, wherever it is in the hub's lists.
MPPlayerController* AvatarOfActor(int actor)
{
    // Searches the other players first and the local avatar last. Null means no hub or no avatar
    // with that actor number, so callers have to test the result.
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub)
        return nullptr;
    for (const Ref<Object>& other : hub->otherPlayers)
        if (other)
            if (const Ref<MPPlayerController> avatar = other->Get<MPPlayerController>();
                avatar && avatar->pv && avatar->pv->OwnerActorNr() == actor)
                return avatar.Ptr();
    if (hub->playerAvatar && hub->playerAvatar->pv && hub->playerAvatar->pv->OwnerActorNr() == actor)
        return hub->playerAvatar.Ptr();
    return nullptr;
}

std::string NicknameOf(int actor)
{
    const NetPlayer* player = RoomService::Client().FindPlayer(actor);
    return player ? player->nickName : std::string();
}

} // namespace

void TransferOwnership::OnCreate()
{
    pv = Get<NetView>();
}

void TransferOwnership::RequestOwnership()
{
    LogInfo("Request ownership called");
    // Also on the master, who simulates an ownerless car: a driver holds the car until another takes the wheel.
    if (pv && pv->OwnerActorNr() != RoomService::LocalPlayer().actorNumber)
        pv->RequestOwnership();
}

// The static initialiser runs once however often this is called, so no handler or check is
// registered twice.
void NetCar::BindCalls()
{
    static const bool bound = [] {
        RemoteCalls::Bind<&NetCar::RPC_SetSpawnPoint>("RPC_SetSpawnPoint");
        RemoteCalls::Bind<&NetCar::RPC_EnterCar>("RPC_EnterCar");
        RemoteCalls::Bind<&NetCar::RPC_ExitCar>("RPC_ExitCar");
        RemoteCalls::Bind<&NetCar::RPC_OnWheelPopped>("RPC_OnWheelPopped");
        RemoteCalls::Bind<&NetCar::RPC_TakeDamage>("RPC_TakeDamage");
        RemoteCalls::Bind<&NetCar::RPC_TakeDamageFromNade>("RPC_TakeDamageFromNade");
        RemoteCalls::Bind<&NetCar::RPC_TakeDamageNeutral>("RPC_TakeDamageNeutral");
        RemoteCalls::Bind<&NetCar::RPC_OnCarExploded>("RPC_OnCarExploded");
        RemoteCalls::Bind<&NetCar::RPC_Smoke>("RPC_Smoke");
        RemoteCalls::Bind<&NetCar::RPC_Fire>("RPC_Fire");
        // Only who sits in a seat gets out of it.
        RemoteCalls::AddCheck("RPC_ExitCar", [](const NetCall& call, const NetView& view) {
            const Ref<NetCar> car = view.Get<NetCar>();
            // A call without arguments becomes seat -1, for which SeatedActor returns 0, the value
            // for nobody. A client that names a seat held by someone else fails the comparison as
            // well.
            const int seat = call.args.empty() ? -1 : std::get<int>(call.args.front());
            return car && car->SeatedActor(seat) == call.sender.actorNumber;
        });
        return true;
    }();
    (void)bound;
}

void NetCar::OnCreate()
{
    pv = Get<NetView>();
    vp = Get<VehicleParent>();
    ownership = Get<TransferOwnership>();
}

void NetCar::OnStart()
{
    lastPos = Position();
}

void NetCar::OnLateFrame()
{
    if (pv && !pv->IsMine())
        FollowRemotely();
    CarrySeated();
    if (const Camera* eye = Camera::Main(); eye && nameTags)
        nameTags->SetEulerAngles({0, YawOf(nameTags->Position() - eye->Position()), 0});
}

void NetCar::FollowRemotely()
{
    const Vec3 now = Position();
    const float moved = Length(now - lastPos);
    // The difference points from the new position to the old one, so forward travel gives a
    // negative sign and reversing a positive one.
    const float sign = Sign(Dot(Forward(), lastPos - now));
    wheelRotSpeed = moved * sign * FrameTime() * kWheelSpinScale;
    lastPos = now;
}

void NetCar::CarrySeated()
{
    // Avatars that have gone are dropped first, because the loop below uses each reference without
    // testing it.
    std::erase_if(playersInCar, [](const Ref<Object>& avatar) { return !avatar; });
    for (const Ref<Object>& avatar : playersInCar)
        avatar->SetPosition(Position());
}

// Links car and point both ways here, since the call goes to the others and not back to the
// sender. The point travels as an index because object references mean nothing on another client;
// buffering lets later arrivals get it too.
void NetCar::SetSpawnPoint(CarSpawner& point)
{
    mySpawnPoint = point;
    point.spawnedCar = Owner();
    if (pv)
        pv->RPC("RPC_SetSpawnPoint", RpcTarget::OthersBuffered, MPCarSpawner::IndexOf(point));
}

void NetCar::RPC_SetSpawnPoint(int index)
{
    const Ref<CarSpawner> point = MPCarSpawner::PointAt(index);
    if (!point)
        return LogWarning("A car names spawn point {}, which this map lacks", index);
    mySpawnPoint = point;
    point->spawnedCar = Owner();
}

// Two sources are needed: seatActors holds what other clients have told, while the local player's
// own seat shows through the active figure that ShowSeat switched on. `seat` must be 0 or 1, as it
// indexes the array unchecked.
bool NetCar::IsSeatTaken(int seat) const
{
    const Ref<Object> dummy = Dummy(seat);
    return seatActors[seat] != 0 || (dummy && dummy->IsActiveSelf());
}

void NetCar::ShowSeat(int seat, bool show, const std::string& name)
{
    if (const Ref<Object> dummy = Dummy(seat))
        dummy->SetActive(show);
    if (const Ref<Label> text = NameText(seat))
        text->text = show ? Literal(name) : std::string();
}

// Expects a free seat, so callers ask IsFull first: a taken driver's seat leads straight to the
// passenger's. The choice comes before ShowSeat, which would make the chosen seat count as taken.
void NetCar::EnterCarMP(const std::string& nickname)
{
    const int seat = IsSeatTaken(kDriverSeat) ? kPassengerSeat : kDriverSeat;
    mySeatID = seat;
    playerIsPassenger = seat == kPassengerSeat;
    seatedHere = true;
    if (const MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->playerAvatar)
        hub->playerAvatar->carSeatID = seat;
    LogInfo("sending rpc");
    // A passenger leaves ownership where it is; taking it would move the simulation away from the
    // driver's client.
    if (seat == kDriverSeat && ownership)
        ownership->RequestOwnership();
    ShowSeat(seat, true, nickname);
    if (pv)
        pv->RPC("RPC_EnterCar", RpcTarget::Others, seat);
    LogInfo(" rpc sent");
}

// Runs on the other clients' copies. The same actor may repeat the call for its seat, as
// SendEnterCarLate can cause, and the search in playersInCar keeps its avatar from being listed
// twice.
void NetCar::RPC_EnterCar(int seat, const NetMessageInfo& info)
{
    if (!IsSeat(seat))
        return;
    // A seat held by another stays theirs: a third player is turned away before anything is hidden.
    const bool heldHere = seatedHere && mySeatID == seat;
    if (heldHere || (seatActors[seat] != 0 && seatActors[seat] != info.senderActor))
        return LogWarning("{} asked for seat {} of {}, which is taken", NicknameOf(info.senderActor), seat,
                          Owner().name);
    const std::string name = info.sender ? info.sender->nickName : NicknameOf(info.senderActor);
    LogInfo("{} entered seat {}", name, seat);
    seatActors[seat] = info.senderActor;
    if (MPPlayerController* avatar = AvatarOfActor(info.senderActor)) {
        avatar->myCar = Owner();
        avatar->carSeatID = seat;
        avatar->Owner().SetActive(false);
        if (std::ranges::find(playersInCar, Ref<Object>(avatar->Owner())) == playersInCar.end())
            playersInCar.emplace_back(avatar->Owner());
    }
    ShowSeat(seat, true, name);
}

// seatedHere is cleared before the call goes out, so SendEnterCarLate no longer reports the seat.
// mySeatID is kept, because the others need it to free the right one.
void NetCar::ExitCarMP()
{
    LogInfo("seat {}", mySeatID);
    seatedHere = false;
    playerIsPassenger = false;
    ShowSeat(mySeatID, false, {});
    if (pv)
        pv->RPC("RPC_ExitCar", RpcTarget::Others, mySeatID);
}

// The check added in BindCalls compares the sender with seatActors, so the seat must still be
// recorded when the call arrives; it is freed here. The avatar becomes visible again and is no
// longer carried.
void NetCar::RPC_ExitCar(int seat, const NetMessageInfo& info)
{
    if (!IsSeat(seat))
        return;
    LogInfo("exit seat {}", seat);
    seatActors[seat] = 0;
    if (MPPlayerController* avatar = AvatarOfActor(info.senderActor)) {
        avatar->myCar = {};
        avatar->Owner().SetActive(true);
        std::erase(playersInCar, Ref<Object>(avatar->Owner()));
    }
    ShowSeat(seat, false, {});
}

// Sent to the newcomer alone, as the original RPC_EnterCar was not buffered. It does nothing
// unless the local player is seated.
void NetCar::SendEnterCarLate(const NetPlayer& player)
{
    if (seatedHere && pv && !player.isLocal)
        pv->RPC("RPC_EnterCar", player, mySeatID);
}

// Frees the seat without touching the avatar: once that object is gone, CarrySeated drops it from
// the list.
void NetCar::OnPlayerLeft(int seat)
{
    if (!IsSeat(seat))
        return;
    LogInfo("Player left at seat:{}", seat);
    seatActors[seat] = 0;
    ShowSeat(seat, false, {});
}

// Null without a view or when the controller is not among the known players. A result therefore
// also proves that pv is set, which the damage senders rely on.
const NetPlayer* NetCar::Controller() const
{
    return pv ? RoomService::Client().FindPlayer(pv->ControllerActorNr()) : nullptr;
}

std::string NetCar::ControllerName() const
{
    const NetPlayer* controller = Controller();
    return controller ? controller->nickName : std::string();
}

bool NetCar::IsAlive() const
{
    return vp && vp->carHealth > 0;
}

// Sends the damage without changing health here. A negative amount is refused both here and on
// receipt.
void NetCar::TakeDamage(int damage)
{
    const NetPlayer* controller = Controller();
    if (!IsAlive() || !controller || damage < 0)
        return;
    LogInfo("{} has recieved dmg: {} send to owner: {}", Owner().name, damage, controller->nickName);
    pv->RPC("RPC_TakeDamage", *controller, damage);
}

void NetCar::TakeDamageFromNade(Vec3 velocity, Vec3 torque)
{
    const NetPlayer* controller = Controller();
    if (!IsAlive() || !controller)
        return;
    pv->RPC("RPC_TakeDamageFromNade", *controller, velocity, torque);
    LogInfo("rpc send nade: v: {}t: {}", Text(velocity), Text(torque));
}

void NetCar::TakeDamageNeutral(Vec3 velocity, Vec3 torque)
{
    const NetPlayer* controller = Controller();
    if (!IsAlive() || !controller)
        return;
    pv->RPC("RPC_TakeDamageNeutral", *controller, velocity, torque);
    LogInfo("rpc send Neutral: v: {}t: {}", Text(velocity), Text(torque));
}

// Has to come before the damage is applied: if that wrecks the car, OnCarExploded reads
// lastDamager to decide who is told.
void NetCar::RecordDamager(const NetMessageInfo& info, bool logName)
{
    lastDamager = info.senderActor;
    senderName = info.sender ? info.sender->nickName : NicknameOf(info.senderActor);
    if (logName)
        LogInfo("new name {}", senderName);
}

void NetCar::RPC_TakeDamage(int damage, const NetMessageInfo& info)
{
    if (!vp || vp->carHealth < 0 || damage < 0)
        return;
    RecordDamager(info, true);
    vp->TakeDamage(damage);
    LogInfo("{} has recieved dmg: {}from: {}", Owner().name, damage, senderName);
}

void NetCar::RPC_TakeDamageFromNade(Vec3 velocity, Vec3 torque, const NetMessageInfo& info)
{
    if (!vp || vp->carHealth < 0)
        return;
    RecordDamager(info, true);
    vp->TakeDamage(kBlastDamage);
    vp->ApplyForce(velocity, torque);
    LogInfo("rpc get nade: v: {}t: {}", Text(velocity), Text(torque));
}

// Deals the same blast and push as the grenade call, and the sender is still recorded as the last
// damager; just the name is not logged.
void NetCar::RPC_TakeDamageNeutral(Vec3 velocity, Vec3 torque, const NetMessageInfo& info)
{
    if (!vp || vp->carHealth < 0)
        return;
    RecordDamager(info, false);
    vp->TakeDamage(kBlastDamage);
    vp->ApplyForce(velocity, torque);
    LogInfo("rpc get Neutral: v: {}t: {}", Text(velocity), Text(torque));
}

// Goes to the others, so the caller's own copy gets no smoke from this call. Each receiver starts
// it through its own vp.
void NetCar::StartSmoking()
{
    if (pv)
        pv->RPC("RPC_Smoke", RpcTarget::Others);
}

void NetCar::StartFire()
{
    if (pv)
        pv->RPC("RPC_Fire", RpcTarget::Others);
}

void NetCar::RPC_Smoke()
{
    if (vp)
        vp->StartSmoke();
}

void NetCar::RPC_Fire()
{
    if (vp)
        vp->StartFire();
}

// IsExploded lets the explosion be announced once from this client. The last damager is told
// through its own avatar's view, and losing that avatar or player skips the credit but not the
// wreck.
void NetCar::OnCarExploded()
{
    LogInfo("OnCarExploded");
    if (IsExploded || !pv)
        return;
    LogInfo("{}", senderName);
    // A wreck that nobody's damage reached is nobody's crime, and is still a wreck.
    if (const MPPlayerController* damager = lastDamager ? AvatarOfActor(lastDamager) : nullptr)
        if (const NetPlayer* player = RoomService::Client().FindPlayer(lastDamager))
            damager->pv->RPC("RPC_OnCarDestroyed", *player);
    pv->RPC("RPC_OnCarExploded", RpcTarget::All);
    IsExploded = true;
}

// Runs on every client, the sender included. The pending test keeps a repeated call from starting
// a second eight-second removal.
void NetCar::RPC_OnCarExploded()
{
    LogInfo("OnCarExploded RPC ");
    IsExploded = true;
    if (!IsPending(&NetCar::DestroyMe))
        After(kWreckLifetime, &NetCar::DestroyMe);
    // If the point already names another car, this wreck has been replaced; starting the timer
    // again would bring one more car than the point should have.
    if (mySpawnPoint && mySpawnPoint->spawnedCar != Owner()) {
        LogInfo("Extra OnCarExploded RPC");
        return;
    }
    if (mySpawnPoint)
        mySpawnPoint->StartSpawnTimer();
    // Left to copies that are not controlled here, so the controller's own car is not changed by
    // this call.
    if (vp && pv && !pv->IsMine())
        vp->MakeCarUseless();
}

void NetCar::SendWheelPop(int id)
{
    if (pv)
        pv->RPC("RPC_OnWheelPopped", RpcTarget::Others, id);
    LogInfo("sending wheel pop id:{}", id);
}

// Valid ids run from 0 to 3; others are dropped before the lookup, and a wheel that is not found
// is skipped.
void NetCar::RPC_OnWheelPopped(int id)
{
    if (id < 0 || id >= kWheels)
        return;
    LogInfo("Received wheel pop id:{}", id);
    if (vp)
        if (const Ref<Wheel> wheel = vp->FindWheelbyID(id))
            wheel->Deflate();
}

// The timer ends on every client, yet the wreck must be removed by one of them. With an owner,
// that is the owner's client; with owner number 0, the master steps in. The rest do nothing and
// lose their copy through the network.
void NetCar::DestroyMe()
{
    if (!pv)
        return;
    const bool mine = pv->OwnerActorNr() == RoomService::LocalPlayer().actorNumber;
    LogInfo("Destroy ME {} I am owner {}", Owner().name, mine);
    if (pv->OwnerActorNr() != 0) {
        if (mine) {
            LogInfo("Destroying {} I am owner", Owner().name);
            RoomService::Destroy(*pv);
        }
    } else if (RoomService::IsMasterClient()) {
        LogInfo("not the owner of {}", Owner().name);
        RoomService::Destroy(*pv);
    }
}

} // namespace vex
