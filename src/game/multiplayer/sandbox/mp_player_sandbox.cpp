// The sandbox's side of the avatar: the wanted level its owner raises and clears, the ammunition it buys, and the
// sandbox's rules in the damage and kill chain.

#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/sandbox/sandbox_rules.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <algorithm>

namespace vex {

// Acts on the owner's client alone; the others learn the level from the property it publishes.
// Passing -1 clears the level instead of taking one off: 3 and -1 give 0, while 4 and 3 give 5.
void MPPlayerController::AddWantedLevel(int n)
{
    if (!IsMine())
        return;
    // A level is never below 0 nor above 5, whatever is added.
    l_wl = n == -1 ? 0 : std::clamp(l_wl + n, 0, kMaxWantedLevel);
    RoomService::Client().SetLocalPlayerProperties({{NetManager::kWantedLevel, l_wl}});
    SandboxUI* ui = SandboxUI::Instance();
    if (ui)
        ui->SetMyWantedLevel(l_wl);
    // An officer who reaches the top level loses the role before the status below is worked out:
    // LosePoliceRole clears IsPolice, so the last line shows 1, wanted, and not 2.
    if (IsPolice && l_wl >= kMaxWantedLevel && sandBoxPC)
        sandBoxPC->LosePoliceRole();
    if (ui)
        ui->UpdateStatus(IsPolice ? 2 : l_wl > 0 ? 1 : 0);
}

void MPPlayerController::CollectAmmoSandBox()
{
    // Outside the sandbox there is nothing to pay with, so nothing is sold.
    if (!SandBoxPC::InSandbox() || !sandBoxPC || !shooter || sandBoxPC->moneh <= 0)
        return;
    MPWeapon* gun = shooter->Current();
    if (!gun || gun->type == WeaponType::Hand)
        return;
    // A launcher gets a single round, other guns whole magazines: a magazine of 30 and a
    // multiplier of 2 add 60.
    gun->ammo += gun->type == WeaponType::launcher
                     ? 1
                     : gun->magSize * (NetManager::Instance ? NetManager::Instance->GetMapAmmoMultiplier() : 1);
    gun->LoadMagazine();
    shooter->UpdateInventory();
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->pickup);
    sandBoxPC->AddMoney(-SandBoxPC::kAmmoPrice);
}

void MPPlayerController::SetMelee()
{
    const ProgressManager* run = ProgressManager::Instance.Ptr();
    if (!shooter || !run || !shooter->IsGun(run->meleeWeapon))
        return;
    // Compared before mGun changes; afterwards the old melee weapon in hand would no longer be
    // recognised and would stay there.
    const bool inHand = shooter->currentGun == shooter->mGun;
    shooter->mGun = run->meleeWeapon;
    if (inHand)
        shooter->SwitchTo(shooter->mGun);
}

namespace sandbox_rules {

// More than a test: a hit let through on an officer gives an attacker at level 0 a first level.
// Police are refused when they stand in a safe zone and the victim is not wanted, others when
// either side is in one. The hub must exist.
bool RefusesHit(MPPlayerController& attacker, const MPPlayerController& victim)
{
    const MPGameManager& hub = *MPGameManager::Instance;
    const bool attackerSafe = hub.IsInsideSafeZone(attacker.Position());
    const bool refused = attacker.IsPolice ? attackerSafe && VictimLevel(victim) <= 0
                                           : attackerSafe || hub.IsInsideSafeZone(victim.Position());
    if (refused)
        return true;
    if (victim.IsPolice && attacker.l_wl == 0)
        attacker.AddWantedLevel(1);
    return false;
}

int VictimLevel(const MPPlayerController& victim)
{
    // wantedLvl follows the published level on each client, while AddWantedLevel changes l_wl on
    // the owner's alone, so a remote victim is judged by the former.
    return victim.sandBoxPC ? victim.sandBoxPC->wantedLvl : victim.l_wl;
}

int DamageTaken(const MPPlayerController& victim, int damage)
{
    // Integer halving rounds down: 25 becomes 12, and 1 becomes 0.
    return SandBoxPC::InSandbox() && victim.IsPolice ? damage / 2 : damage;
}

void OnDeath(MPPlayerController& victim)
{
    if (!SandBoxPC::InSandbox() || !victim.sandBoxPC)
        return;
    if (!victim.IsPolice)
        victim.AddWantedLevel(-1);
    victim.sandBoxPC->AddMoney(-SandBoxPC::kDeathFine);
}

void OnKillConfirmed(MPPlayerController& killer, const NetPlayer& victim)
{
    if (!SandBoxPC::InSandbox() || !killer.sandBoxPC)
        return;
    const auto found = victim.customProperties.find(NetManager::kWantedLevel);
    const int level = found == victim.customProperties.end() ? 0 : found->second;
    const bool victimWasPolice = [&] {
        // The role is not a player property, so it is read from the avatar with the victim's actor
        // number; with no such avatar the victim counts as a civilian.
        for (const Ref<Object>& other : MPGameManager::Instance->otherPlayers) {
            const Ref<MPPlayerController> them = other ? other->Get<MPPlayerController>() : Ref<MPPlayerController>{};
            if (them && them->pv && them->pv->OwnerActorNr() == victim.actorNumber)
                return them->IsPolice;
        }
        return false;
    }();
    int money = 0;
    if (killer.IsPolice) {
        // A published 0 differs from a missing key: killing a player known to be unwanted costs
        // 100 and adds a level, while a missing level pays 0. A level of 3 pays 300.
        if (found != victim.customProperties.end() && level <= 0) {
            killer.AddWantedLevel(1);
            money = -100;
        } else {
            money = 100 * level;
        }
    } else {
        killer.AddWantedLevel(victimWasPolice ? 2 : 1);
    }
    killer.sandBoxPC->OnKillOther(money);
}

void OnKillShown(const MPPlayerController& victim, const MPPlayerController& killer)
{
    if (SandBoxPC::InSandbox() && victim.IsPolice && !killer.IsPolice && victim.sandBoxPC && killer.pv)
        victim.sandBoxPC->OnCrimeReported(*killer.pv);
}

} // namespace sandbox_rules

} // namespace vex
