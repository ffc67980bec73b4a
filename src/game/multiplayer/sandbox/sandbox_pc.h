#pragma once

#include "engine/scene/object.h"
#include "game/multiplayer/net/room_service.h"

namespace vex {

class AvatarIk;
class Image;
class MPPlayerController;
class NetCar;
class NetView;

/// The sandbox state of one avatar, on every client's copy of it: cash, the wanted level as last received, and the
/// police role. It does nothing outside sandbox matches, but for the phone, which others see in every mode.
class SandBoxPC : public Component, public RoomCallbacks {
public:
    static constexpr int kStartCash = 1000;
    static constexpr int kPoliceFee = 500;
    static constexpr int kAmmoPrice = 20;
    static constexpr int kEscapeReward = 50;
    static constexpr int kDeathFine = 10;
    static constexpr int kAmmoBoxCash = 50;
    static constexpr int kCashPickUpMin = 100; ///< A cash object gives from this...
    static constexpr int kCashPickUpMax = 199; ///< ...to this, both included.
    static constexpr int kWantedMarks = 5;
    static constexpr float kCashPeriod = 10.0f;
    static constexpr float kEscapeCheckPeriod = 1.0f;
    static constexpr float kEscapeDelay = 120.0f;      ///< After a level is received, before its owner can escape.
    static constexpr float kEscapeStep = 1.0f / 30.0f; ///< The escape time lost at each check with no police near.
    static constexpr float kPoliceNear = 20.0f;        ///< Police this close hold the escape time full.
    static constexpr float kMarkerPeriod = 0.5f;
    static constexpr float kCrimeAreaPeriod = 12.0f;

    bool IsPolice = false;
    int wantedLvl = 0;
    int moneh = kStartCash; ///< May go below 0. Every copy mirrors the owner's "MN".
    bool canEscape = false;
    int myMelee = 0;
    Ref<MPPlayerController> pc;
    Ref<AvatarIk> avik;
    Ref<Object> wantedUI; ///< Its first five children are the avatar's wanted marks.
    Ref<Object> myPhone;  ///< The phone prop in the avatar's hand.
    Ref<Object> myCrimeCircle;
    Ref<Image> myMarker;
    bool showC = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const NetPropertyChanges& changes) override;

    /// The HUD's police button, on the local avatar.
    void BecomePolice();
    void LosePoliceRole();
    void AddMoney(int amount);
    /// The cash of a kill confirmed to this police player or criminal: `money` may be negative.
    void OnKillOther(int money);
    void UpdateWantedLevel(int level);
    void UpdateCrimeArea();
    void UpdateMarkerColor();
    /// 0 normal, 1 wanted, 2 police.
    int GetStatus() const;
    void SpawnCash();
    void EnableEscaping() { canEscape = true; }
    void CheckEscape();
    void OpenPhone(bool open);
    void OnCrimeReported(const NetView& criminal);
    void ShowPopoStuff();
    void CallOnPickUpCash(int id);
    /// The owner's avatar touched a cash object: its cash, and the master takes the object away.
    void PickUpCash(Object& cash);

    // Remote calls.
    void RPC_BecomePolice();
    void RPC_LosePoliceRole();
    void RPC_OpenPhone();
    void RPC_ClosePhone();
    void RPC_OnCarDestroyed();
    void OnPickUpCash(int id);

    // Damage to a shared car goes out from the damaging player's own avatar to the client that simulates the car:
    // a shot's points, a weapon's blast, and a blast that is nobody's (a rocket's or a wreck's).
    void SendDamageToCar(NetCar& car, int damage);
    void SendDamageToCar(NetCar& car, Vec3 velocity, Vec3 torque);
    void SendDamageToCarNeutral(NetCar& car, Vec3 velocity, Vec3 torque);

    static void BindCalls();
    /// This client's own avatar's sandbox state, if it has one.
    static SandBoxPC* Local();
    static bool InSandbox();

private:
    bool IsMine() const;
    void SetPoliceLook(bool police);
    void ShowWantedMarks(int level);
    void ShowPhone(bool shown);
};

} // namespace vex
