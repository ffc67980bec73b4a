/*
 * Keeps one avatar's sandbox state: cash, wanted level, police role and phone. The owner's client
 * publishes cash and level as player properties, which reach the other copies through
 * OnPlayerPropertiesUpdate; role and phone travel as remote calls, so OnStart has to repeat the
 * role to a newcomer. The level is held twice: pc->l_wl is what the owner changes, and wantedLvl
 * is the copy that UpdateWantedLevel shows on each client. Timers started in OnStart drive cash
 * and escape for the owner's avatar, and the marker colour for the others.
 */
#include "game/multiplayer/sandbox/sandbox_pc.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/vehicles/input/mobile_input_get.h"

#include <algorithm>

namespace vex {
namespace {

constexpr Color kPoliceBlue{0, 0, 1, 1};
constexpr Color kWantedRed{1, 0, 0, 1};
constexpr Color kNormalGreen{0, 1, 0, 1};
constexpr const char* kNotEnoughMoney = "Not Enough Money";
constexpr const char* kLowerWantedLevel = "降低通缉级别";

MPUIManager* Hud()
{
    return MPUIManager::Instance.Ptr();
}

void PlayCash()
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->cash);
}

/// The sandbox's own status, as the HUD shows it.
int StatusOf(bool police, int level)
{
    return police ? 2 : level > 0 ? 1 : 0;
}

} // namespace

bool SandBoxPC::InSandbox()
{
    return NetManager::Instance && NetManager::Instance->selected_game_mode == kSandboxMode;
}

SandBoxPC* SandBoxPC::Local()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->playerAvatar)
        return nullptr;
    // Looked up on the avatar's object and not through pc->sandBoxPC, which stays unset until
    // OnStart has run in the sandbox.
    return hub->playerAvatar->Owner().Get<SandBoxPC>().Ptr();
}

void SandBoxPC::BindCalls()
{
    // The static initialiser runs once per process, so a second manager binds nothing again. Each
    // name must match the string given to RPC by the sender.
    static const bool bound = [] {
        RemoteCalls::Bind<&SandBoxPC::RPC_BecomePolice>("RPC_BecomePolice");
        RemoteCalls::Bind<&SandBoxPC::RPC_LosePoliceRole>("RPC_LosePoliceRole");
        RemoteCalls::Bind<&SandBoxPC::RPC_OpenPhone>("RPC_OpenPhone");
        RemoteCalls::Bind<&SandBoxPC::RPC_ClosePhone>("RPC_ClosePhone");
        RemoteCalls::Bind<&SandBoxPC::RPC_OnCarDestroyed>("RPC_OnCarDestroyed");
        RemoteCalls::Bind<&SandBoxPC::OnPickUpCash>("OnPickUpCash");
        return true;
    }();
    (void)bound;
}

bool SandBoxPC::IsMine() const
{
    return pc && pc->IsMine();
}

void SandBoxPC::OnCreate()
{
    RoomService::AddCallbackTarget(*this, *this);
    // The phone is seen in every mode, so its avatar is known in every mode.
    pc = Get<MPPlayerController>();
    if (pc)
        avik = pc->avik;
}

void SandBoxPC::OnStart()
{
    // Outside the sandbox pc->sandBoxPC is left unset, and the sandbox rules for deaths, kills and
    // ammunition rely on that to do nothing.
    if (!InSandbox())
        return;
    if (pc)
        pc->sandBoxPC = *this;
    // Remembered before the baton can replace it, so that LosePoliceRole has a weapon to give
    // back.
    if (const ProgressManager* run = ProgressManager::Instance.Ptr())
        myMelee = run->meleeWeapon;
    if (IsMine()) {
        Every(kCashPeriod, kCashPeriod, &SandBoxPC::SpawnCash);
        Every(kEscapeCheckPeriod, kEscapeCheckPeriod, &SandBoxPC::CheckEscape);
        // The level is published even though it is 0: OnKillConfirmed punishes an officer for
        // killing a player whose level is a known 0, but not one whose level is missing.
        RoomService::Client().SetLocalPlayerProperties({{NetManager::kCash, moneh}, {NetManager::kWantedLevel, 0}});
        if (SandboxUI* ui = SandboxUI::Instance()) {
            ui->UpdateCash(moneh);
            ui->UpdateStatus(0);
            ui->SetMyWantedLevel(0);
        }
        return;
    }
    // A newcomer, as this client sees it: tell it what it must know of us, and learn what it is.
    if (SandBoxPC* local = Local(); local && local->IsPolice && local->pc && local->pc->pv && pc && pc->pv)
        if (const NetPlayer* owner = pc->pv->OwnerPlayer())
            local->pc->pv->RPC("RPC_BecomePolice", *owner);
    // Updates carry just the keys that change, so values published before this copy existed are
    // read here from the owner's stored properties.
    if (const NetPlayer* owner = pc && pc->pv ? pc->pv->OwnerPlayer() : nullptr) {
        if (const auto level = owner->customProperties.find(NetManager::kWantedLevel);
            level != owner->customProperties.end())
            UpdateWantedLevel(level->second);
        if (const auto cash = owner->customProperties.find(NetManager::kCash); cash != owner->customProperties.end())
            moneh = cash->second;
        // Who sits in which car is told only to those already here, so the newcomer hears it from each of us.
        if (const MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->InTheCar && hub->carToDrive)
            if (const Ref<NetCar> car = hub->carToDrive->Get<NetCar>())
                car->SendEnterCarLate(*owner);
    }
    Every(kMarkerPeriod, kMarkerPeriod, &SandBoxPC::UpdateMarkerColor);
}

void SandBoxPC::OnFrame()
{
    // The timer in UpdateCrimeArea creates the circle; between its ticks this keeps the circle on
    // the moving avatar.
    if (showC && myCrimeCircle && wantedLvl > 0)
        if (MPUIManager* hud = Hud())
            hud->UpdateCrimeArea(*myCrimeCircle, Owner().Position());
}

void SandBoxPC::OnDestroy()
{
    // Comes before the mode test because OnCreate adds the target in every mode.
    RoomService::RemoveCallbackTarget(*this);
    if (!InSandbox())
        return;
    // The arrow is shared by all avatars, so it is hidden only while it points at this one.
    if (SandBoxManager* manager = SandBoxManager::Instance.Ptr(); manager && manager->directionMarker)
        if (manager->directionMarker->liveTarget == &Owner())
            manager->directionMarker->Hide();
    if (myCrimeCircle)
        Destroy(*myCrimeCircle);
}

void SandBoxPC::OnPlayerPropertiesUpdate(const NetPlayer& target, const NetPropertyChanges& changes)
{
    // Each avatar's component hears of every player's changes; the actor number picks out those of
    // its own owner.
    if (!InSandbox() || !pc || !pc->pv || target.actorNumber != pc->pv->OwnerActorNr())
        return;
    // An empty value means the key was removed, and the old level then stands. Levels that arrive
    // before the game has started are not shown.
    if (const auto level = changes.find(NetManager::kWantedLevel); level != changes.end() && level->second) {
        const MPGameManager* hub = MPGameManager::Instance.Ptr();
        if (hub && hub->gameStarted)
            UpdateWantedLevel(*level->second);
    }
    // The owner's own cash is newer than any echo of it.
    if (const auto cash = changes.find(NetManager::kCash); cash != changes.end() && cash->second && !IsMine())
        moneh = *cash->second;
}

// Runs on the officer's own client. All refusals come before the fee is taken, so a refused
// request costs nothing; a balance equal to the fee is enough and leaves 0.
void SandBoxPC::BecomePolice()
{
    if (!InSandbox() || IsPolice || !pc)
        return;
    MPUIManager* hud = Hud();
    if (moneh < kPoliceFee) {
        if (hud)
            hud->ShowMessage(kNotEnoughMoney);
        return;
    }
    if (pc->l_wl > 0) {
        if (hud)
            hud->ShowMessage(kLowerWantedLevel);
        return;
    }
    AddMoney(-kPoliceFee);
    // The role is kept in two places that must agree: pc->IsPolice is read by the damage and kill
    // rules, this one by the marker, the escape check and the newcomer's message.
    IsPolice = true;
    pc->IsPolice = true;
    SetPoliceLook(true);
    // Must precede SetMelee, which copies this value into the avatar's melee slot.
    if (ProgressManager* run = ProgressManager::Instance.Ptr())
        run->meleeWeapon = MPShooter::kPoliceBaton;
    pc->SetMelee();
    if (pc->shooter)
        pc->shooter->UpdateInventory();
    if (SandboxUI* ui = SandboxUI::Instance()) {
        ui->UpdateStatus(2);
        if (ui->popoApp)
            ui->popoApp->OnBecomePolice(true);
        if (ui->criminalContentUI && ui->criminalContentUI->Parent())
            ui->criminalContentUI->Parent()->SetActive(true);
    }
    // This client has already changed its own state, so it leaves itself out. Players who join
    // later get the same call from OnStart.
    if (pc->pv)
        pc->pv->RPC("RPC_BecomePolice", RpcTarget::Others);
    ShowWantedMarks(pc->l_wl);
    if (SandBoxManager* manager = SandBoxManager::Instance.Ptr())
        manager->OnBecamePolice();
}

// Undoes BecomePolice in the same order, without returning the fee. It has no test of the current
// role, so a second call repeats the steps and the message.
void SandBoxPC::LosePoliceRole()
{
    if (!pc)
        return;
    IsPolice = false;
    pc->IsPolice = false;
    SetPoliceLook(false);
    if (ProgressManager* run = ProgressManager::Instance.Ptr())
        run->meleeWeapon = myMelee;
    pc->SetMelee();
    if (pc->shooter)
        pc->shooter->UpdateInventory();
    if (SandboxUI* ui = SandboxUI::Instance()) {
        // AddWantedLevel comes here at the top level, so the status goes straight to wanted, not
        // to normal.
        ui->UpdateStatus(1);
        if (ui->popoApp)
            ui->popoApp->OnBecomePolice(false);
        if (ui->criminalContentUI && ui->criminalContentUI->Parent())
            ui->criminalContentUI->Parent()->SetActive(false);
    }
    if (pc->pv)
        pc->pv->RPC("RPC_LosePoliceRole", RpcTarget::Others);
    ShowWantedMarks(pc->l_wl);
}

void SandBoxPC::SetPoliceLook(bool police)
{
    // The baton in hand wears its police look: under its rig, the plain stick and the police one.
    if (!pc || !pc->shooter || !pc->shooter->IsGun(MPShooter::kPoliceBaton))
        return;
    // The path is fixed by the rig's layout: first child, its first child, then child 0 for the
    // plain stick and child 1 for the police one. If a step is missing, the look stays as it is,
    // so reordering those children would swap or break the looks.
    const Ref<Object> rig = pc->shooter->Guns[MPShooter::kPoliceBaton]->rig;
    const Ref<Object> first = rig ? rig->Child(0) : Ref<Object>{};
    const Ref<Object> looks = first ? first->Child(0) : Ref<Object>{};
    if (!looks)
        return;
    if (const Ref<Object> plain = looks->Child(0))
        plain->SetActive(!police);
    if (const Ref<Object> badge = looks->Child(1))
        badge->SetActive(police);
}

void SandBoxPC::ShowWantedMarks(int level)
{
    if (SandboxUI* ui = SandboxUI::Instance())
        ui->SetMyWantedLevel(level);
}

// Plays the change on the other clients' copies: flags and appearance, with no fee and no weapon
// change. It sets and does not toggle, so hearing it twice changes nothing more.
void SandBoxPC::RPC_BecomePolice()
{
    IsPolice = true;
    if (pc)
        pc->IsPolice = true;
    if (avik)
        avik->BecomePoPo(true);
}

void SandBoxPC::RPC_LosePoliceRole()
{
    IsPolice = false;
    if (pc)
        pc->IsPolice = false;
    if (avik)
        avik->BecomePoPo(false);
}

// Negative amounts are charges. The owner publishes the new total and not the difference, so a
// repeated update cannot count twice: 500 and -100 publish 400. On another client's copy the sum
// changes locally and is replaced by the owner's next published total.
void SandBoxPC::AddMoney(int amount)
{
    moneh += amount;
    if (SandboxUI* ui = SandboxUI::Instance(); ui && IsMine())
        ui->UpdateCash(moneh);
    PlayCash();
    if (IsMine())
        RoomService::Client().SetLocalPlayerProperties({{NetManager::kCash, moneh}});
}

void SandBoxPC::OnKillOther(int money)
{
    AddMoney(money);
}

void SandBoxPC::UpdateWantedLevel(int level)
{
    // A peer's level out of range counts as the nearest one in range.
    level = std::clamp(level, 0, kWantedMarks);
    wantedLvl = level;
    // Marks light from the first child up: level 3 shows children 0 to 2 and hides the rest.
    if (wantedUI)
        for (int i = 0; i < kWantedMarks; ++i)
            if (const Ref<Object> mark = wantedUI->Child(i))
                mark->SetActive(i < level);
    if (MPUIManager* hud = Hud(); hud && pc && pc->pv)
        hud->UpdatePlayerWantedLevel(pc->pv->OwnerActorNr(), level);

    // The crime circle is for police eyes, so what happens next depends on the local player's role
    // and not on this avatar's.
    const SandBoxPC* local = Local();
    if (!local || !local->IsPolice)
        Cancel(&SandBoxPC::UpdateCrimeArea);
    if (level <= 0) {
        Cancel(&SandBoxPC::UpdateCrimeArea);
        if (myCrimeCircle)
            myCrimeCircle->SetActive(false);
    } else if (local && local->IsPolice) {
        // Called once directly so that the circle appears now and not a full period later.
        UpdateCrimeArea();
        Every(kCrimeAreaPeriod, kCrimeAreaPeriod, &SandBoxPC::UpdateCrimeArea);
    }
    // A new level above 0 restarts the wait: the pending EnableEscaping is cancelled first, or the
    // earlier one would allow an escape too soon after the latest crime.
    if (level > 0) {
        canEscape = false;
        Cancel(&SandBoxPC::EnableEscaping);
        After(kEscapeDelay, &SandBoxPC::EnableEscaping);
    } else if (SandBoxManager* manager = SandBoxManager::Instance.Ptr(); manager && manager->directionMarker) {
        if (manager->directionMarker->liveTarget == &Owner())
            manager->directionMarker->Hide();
    }
}

void SandBoxPC::UpdateCrimeArea()
{
    MPUIManager* hud = Hud();
    if (!hud)
        return;
    // Made on first need and then reused. A level of 0 merely hides it, which is why it must be
    // switched on again below.
    if (!myCrimeCircle)
        myCrimeCircle = hud->MakeCrimeArea();
    if (!myCrimeCircle)
        return;
    myCrimeCircle->SetActive(true);
    hud->UpdateCrimeArea(*myCrimeCircle, Owner().Position());
}

void SandBoxPC::UpdateMarkerColor()
{
    // The police colour wins over the wanted one, so an officer with a level still shows blue.
    if (myMarker)
        myMarker->color = IsPolice ? kPoliceBlue : wantedLvl > 0 ? kWantedRed : kNormalGreen;
}

int SandBoxPC::GetStatus() const
{
    return StatusOf(IsPolice, wantedLvl);
}

void SandBoxPC::SpawnCash()
{
    // Each client runs this timer for its own avatar, but the master alone creates the object, so
    // a period yields one pile per room and not one per player. After a switch of master the new
    // one carries on with its own timer.
    if (!RoomService::IsMasterClient())
        return;
    const SandBoxManager* manager = SandBoxManager::Instance.Ptr();
    if (!manager)
        return;
    if (const Ref<Object> point = manager->GetRandomCashPoint())
        RoomService::InstantiateRoomObject(MPCash::kTemplate, point->Position(), Quat{1, 0, 0, 0});
}

void SandBoxPC::CheckEscape()
{
    // Needs both the delay started by UpdateWantedLevel to have passed and a level still above 0;
    // the second ends the countdown once the level is cleared.
    if (!canEscape || !pc || pc->l_wl <= 0)
        return;
    SandboxUI* ui = SandboxUI::Instance();
    if (!ui)
        return;
    // Police close by hold the escape back; away from them it runs out over half a minute.
    bool policeNear = false;
    for (const Ref<Object>& other : MPGameManager::Instance->otherPlayers) {
        const Ref<SandBoxPC> them = other ? other->Get<SandBoxPC>() : Ref<SandBoxPC>{};
        policeNear = policeNear || (them && them->IsPolice && Distance(other->Position(), Position()) < kPoliceNear);
    }
    // An officer nearby refills the whole countdown to 1 instead of pausing it: at 0.25 left, one
    // sighting means starting again.
    ui->escapeTime = policeNear ? 1.0f : ui->escapeTime - kEscapeStep;
    // Exactly 0 is not yet an escape. The -1 clears the whole level, whatever it was, so the test
    // at the top stops the next check and the reward is paid once.
    if (ui->escapeTime < 0) {
        pc->AddWantedLevel(-1);
        AddMoney(kEscapeReward);
    }
}

// Tells the other clients alone; nothing is shown on this one from here.
void SandBoxPC::OpenPhone(bool open)
{
    if (pc && pc->pv)
        pc->pv->RPC(open ? "RPC_OpenPhone" : "RPC_ClosePhone", RpcTarget::Others);
}

void SandBoxPC::ShowPhone(bool shown)
{
    // The gun and the phone exclude each other: one is hidden exactly while the other is shown.
    if (avik && avik->myGun)
        avik->myGun->SetActive(!shown);
    if (avik)
        avik->phoneActive = shown;
    if (myPhone)
        myPhone->SetActive(shown);
}

void SandBoxPC::RPC_OpenPhone()
{
    ShowPhone(true);
}

void SandBoxPC::RPC_ClosePhone()
{
    ShowPhone(false);
}

void SandBoxPC::OnCrimeReported(const NetView& criminal)
{
    const NetPlayer* owner = criminal.OwnerPlayer();
    LogInfo("{} has commited a crime", owner ? owner->nickName : criminal.Owner().name);
}

void SandBoxPC::ShowPopoStuff()
{
    if (wantedUI)
        wantedUI->SetActive(true);
}

void SandBoxPC::CallOnPickUpCash(int id)
{
    if (pc && pc->pv)
        pc->pv->RPC("OnPickUp", RpcTarget::MasterClient, id);
}

// Credits the money at once on the collector's client, then asks the master to remove the object
// for everyone. A dead avatar collects nothing, and cash without a view is ignored because the
// master could not be told which one to remove.
void SandBoxPC::PickUpCash(Object& cash)
{
    if (!IsMine() || !pc || pc->health <= 0)
        return;
    const Ref<NetView> view = cash.Get<NetView>();
    if (!view)
        return;
    // The upper bound is not drawn itself, so 1 is added to let the maximum come up.
    AddMoney(Random().Int(kCashPickUpMin, kCashPickUpMax + 1));
    if (pc->pv)
        pc->pv->RPC("OnPickUpCash", RpcTarget::MasterClient, view->ViewID());
    // Hidden without waiting for the master's answer, so the same pile is not left to be touched
    // again meanwhile.
    cash.SetActive(false);
}

void SandBoxPC::OnPickUpCash(int id)
{
    // Tested again on arrival, since destroying a room object is the master's right. An id that
    // finds nothing, as when two players took the same pile, is dropped below.
    if (!RoomService::IsMasterClient())
        return;
    // Only cash: a peer's id that names an avatar, a car or a box is dropped.
    const Ref<NetView> view = RoomService::Find(id);
    if (view && view->TemplateName() == MPCash::kTemplate)
        RoomService::Destroy(*view);
}

void SandBoxPC::RPC_OnCarDestroyed()
{
    // Other copies of this avatar ignore the call, so the level rises once, on its owner's client:
    // 1 becomes 4, and 3 stops at 5.
    if (pc && pc->IsMine())
        pc->AddWantedLevel(3);
}

} // namespace vex
