#pragma once

#include "engine/scene/object.h"

#include <array>
#include <string>
#include <vector>

namespace vex {

class CarSpawner;
class Label;
class NetView;
class VehicleParent;
struct NetMessageInfo;
struct NetPlayer;

/// Lets the driver's client take a shared car over, so that the car is simulated where it is driven.
class TransferOwnership : public Component {
public:
    Ref<NetView> pv;

    void OnCreate() override;
    void RequestOwnership();
};

/// The network side of a shared car of the sandbox: who sits in its two seats, the damage that others deal it, its
/// wreck and its removal. Every client has its copy; its controller (the owner, or the master while it has none)
/// applies damage, and each client keeps its own health.
class NetCar : public Component {
public:
    static constexpr int kDriverSeat = 0;
    static constexpr int kPassengerSeat = 1;
    static constexpr int kSeats = 2;
    static constexpr int kWheels = 4;
    static constexpr int kBlastDamage = 1000; ///< However healthy the car.
    static constexpr float kWreckLifetime = 8.0f;

    bool policeOnlyVehicle = false;
    Ref<Object> driver; ///< The figures shown in the seats.
    Ref<Object> passenger;
    Ref<Label> txt_driverName;
    Ref<Label> txt_passengerName;
    Ref<Object> nameTags; ///< Turned to face the camera.
    int mySeatID = 0;
    /// The local player sits in the passenger seat.
    bool playerIsPassenger = false;
    Ref<TransferOwnership> ownership;
    Ref<VehicleParent> vp;
    Ref<NetView> pv;
    Vec3 lastPos;
    float wheelRotSpeed = 0.0f; ///< How fast a remote copy's wheels spin.
    bool IsExploded = false;
    std::vector<Ref<Object>> playersInCar;
    Ref<CarSpawner> mySpawnPoint;
    int lastDamager = 0; ///< The actor whose damage reached this client last, as controller; 0 for none.
    std::string senderName;

    static void BindCalls();

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// On the master, just after making the car.
    void SetSpawnPoint(CarSpawner& point);
    /// Whether `seat` is taken, by a player here or elsewhere.
    bool IsSeatTaken(int seat) const;
    bool IsFull() const { return IsSeatTaken(kDriverSeat) && IsSeatTaken(kPassengerSeat); }
    /// The local player takes the free seat, the driver's first.
    void EnterCarMP(const std::string& nickname);
    void ExitCarMP();
    /// Tells a player who has just come which seat the local player holds.
    void SendEnterCarLate(const NetPlayer& player);
    void TakeDamage(int damage);
    void TakeDamageFromNade(Vec3 velocity, Vec3 torque);
    void TakeDamageNeutral(Vec3 velocity, Vec3 torque);
    void OnCarExploded();
    void StartSmoking();
    void StartFire();
    void OnPlayerLeft(int seat);
    void SendWheelPop(int id);
    void DestroyMe();
    /// The player in `seat` elsewhere, or 0.
    int SeatedActor(int seat) const { return IsSeat(seat) ? seatActors[seat] : 0; }

    // Remote calls.
    void RPC_SetSpawnPoint(int index);
    void RPC_EnterCar(int seat, const NetMessageInfo& info);
    void RPC_ExitCar(int seat, const NetMessageInfo& info);
    void RPC_OnWheelPopped(int id);
    void RPC_TakeDamage(int damage, const NetMessageInfo& info);
    void RPC_TakeDamageFromNade(Vec3 velocity, Vec3 torque, const NetMessageInfo& info);
    void RPC_TakeDamageNeutral(Vec3 velocity, Vec3 torque, const NetMessageInfo& info);
    void RPC_OnCarExploded();
    void RPC_Smoke();
    void RPC_Fire();

    static bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }

private:
    Ref<Object> Dummy(int seat) const { return seat == kDriverSeat ? driver : passenger; }
    Ref<Label> NameText(int seat) const { return seat == kDriverSeat ? txt_driverName : txt_passengerName; }
    void ShowSeat(int seat, bool show, const std::string& name);
    const NetPlayer* Controller() const;
    std::string ControllerName() const;
    bool IsAlive() const;
    void RecordDamager(const NetMessageInfo& info, bool logName);
    void FollowRemotely();
    void CarrySeated();

    std::array<int, kSeats> seatActors{}; ///< Who sits where, as the others have told.
    bool seatedHere = false;
};

} // namespace vex
