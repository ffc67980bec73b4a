// The damage and kill chain between avatars: the attacker's client decides that a hit counts, the victim's applies
// it and confirms the kill, the attacker's counts it, and every client shows the death.

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/sandbox/sandbox_rules.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <algorithm>

namespace vex {
namespace {

constexpr Color kInvincibleGlow{0, 1, 1, 1};

MPPlayerController* AvatarOfView(int id)
{
    const Ref<NetView> view = RoomService::Find(id);
    return view ? view->Get<MPPlayerController>().Ptr() : nullptr;
}

std::string NicknameOf(const MPPlayerController& avatar)
{
    const NetPlayer* owner = avatar.pv ? avatar.pv->OwnerPlayer() : nullptr;
    return owner ? owner->nickName : std::string();
}

/// The respawn menu's second line names whose view the death camera shows.
void ShowSpectating(const std::string& nickname)
{
    const MPUIManager* hud = MPUIManager::Instance.Ptr();
    const Ref<Object> line = hud && hud->respawnMenu ? hud->respawnMenu->Child(1) : Ref<Object>();
    if (const Ref<Label> text = line ? line->Get<Label>() : Ref<Label>())
        text->text = "Spectating: " + Literal(nickname);
}

} // namespace

void MPPlayerController::BindCalls()
{
    static const bool bound = [] {
        RemoteCalls::Bind<&MPPlayerController::TakeDmgMP>("TakeDmgMP");
        RemoteCalls::Bind<&MPPlayerController::ConfirmKill>("ConfirmKill");
        RemoteCalls::Bind<&MPPlayerController::ShowKillFeed>("ShowKillFeed");
        RemoteCalls::Bind<&MPPlayerController::FirstBloodClaimed>("FirstBloodClaimed");
        RemoteCalls::Bind<&MPPlayerController::RespawnOnOthers>("RespawnOnOthers");
        RemoteCalls::Bind<&MPPlayerController::ShootRPC>("ShootRPC");
        RemoteCalls::Bind<&MPPlayerController::ReloadRPC>("ReloadRPC");
        RemoteCalls::Bind<&MPPlayerController::SwitchWeaponRPC>("SwitchWeaponRPC");
        RemoteCalls::Bind<&MPPlayerController::GetTeamFromMaster>("GetTeamFromMaster");
        RemoteCalls::Bind<&MPPlayerController::JoinTeam_RPC>("JoinTeam_RPC");
        RemoteCalls::Bind<&MPPlayerController::ForceSwitchTeam>("ForceSwitchTeam");
        RemoteCalls::Bind<&MPPlayerController::RPC_UpdateTeamInfo>("RPC_UpdateTeamInfo");
        RemoteCalls::Bind<&MPPlayerController::RPC_UpdateTeamInfo_OnSwitch>("RPC_UpdateTeamInfo_OnSwitch");
        BindPresenceCalls();
        BindWorldCalls();
        return true;
    }();
    (void)bound;
}

void MPPlayerController::SendDamageToEnemy(const NetView& target, int damage, Vec3 hitPos, int gunId, bool headShot)
{
    const MPGameManager& hub = *MPGameManager::Instance;
    const MPPlayerController* victim = target.Get<MPPlayerController>().Ptr();
    if (!hub.gameStarted || !victim || victim->IsInvincible || !pv)
        return;
    const int mode = NetManager::Instance->selected_game_mode;
    const bool counts = mode == kFreeForAll || (mode == kTeamDeathMatch && victim->myteamId != hub.localTeam_Id) ||
                        (mode == kSandboxMode && !sandbox_rules::RefusesHit(*this, *victim));
    if (!counts)
        return;
    Ref<NetView>(const_cast<NetView&>(target))
        ->RPC("TakeDmgMP", RpcTarget::All, std::max(0, damage), pv->ViewID(), hitPos, gunId, headShot);
    // The hit marker: what the victim loses (police take half) where it struck, and a white blink, red on the head.
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        if (hud->damageUI)
            hud->damageUI->ShowDealtDamageInUI(sandbox_rules::DamageTaken(*victim, std::max(0, damage)), hitPos);
        hud->BlinkCrossHair(headShot ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    }
}

void MPPlayerController::TakeDamageFromExplosion(int damage, int gunId)
{
    if (IsAlive && pv)
        pv->RPC("TakeDmgMP", RpcTarget::All, std::max(0, damage), pv->ViewID(), Position(), gunId, false);
}

void MPPlayerController::TakeDmgMP(int damage, int attackerId, Vec3 hitPos, int gunId, bool headShot,
                                   const NetMessageInfo& info)
{
    const MPGameManager& hub = *MPGameManager::Instance;
    if (!IsAlive || hub.gameEnded)
        return;
    if (!IsMine()) {
        // Others see the blow land: blood where it struck, and the body flinch.
        if (hub.shooter)
            hub.shooter->Bleed(hitPos);
        if (avatarAnim)
            avatarAnim->SetTrigger("Hit");
        // The stream already tells of a death: the marker waits for the death mark.
        if (health < 0 && netEnemyMarker)
            netEnemyMarker->SetActive(false);
        return;
    }
    // A peer's damage is never negative, and a gun out of the rack drops the call.
    if (damage < 0 || (shooter && !shooter->IsGun(gunId)))
        return;
    health -= static_cast<float>(sandbox_rules::DamageTaken(*this, damage));
    regenHealth = false;
    Cancel(&MPPlayerController::EnableHealthRegen);
    After(kRegenDelay, &MPPlayerController::EnableHealthRegen);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->UpdateHealthBar(std::max(0.0f, static_cast<float>(health)), damage);
    MPPlayerController* attacker = AvatarOfView(attackerId);
    if (!attacker)
        LogInfo("Recieved Damage but SENDER is NULL");
    else if (attacker != this)
        attacker->ShowAvatarDirection();
    // The blow is heard by the one who takes it: the baton's bonk, the slap's slap.
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr()) {
        if (gunId == MPShooter::kPoliceBaton)
            audio->PlayGlobalAudio(audio->bonk);
        else if (gunId == MPShooter::kSlap)
            audio->PlayGlobalAudio(audio->slap);
    }
    if (health > kDeathHealth)
        return;

    // Death. It stands even when the attacker has already left.
    IsAlive = false;
    const bool suicide = attacker == this;
    if (!suicide && attacker && info.sender) {
        attacker->pv->RPC("ConfirmKill", *info.sender, headShot);
        myKillerId = info.senderActor;
    }
    ++l_ds;
    killStreak = 0;
    RoomService::Client().SetLocalPlayerProperties({{NetManager::kDeaths, l_ds}, {NetManager::kKillStreak, 0}});
    sandbox_rules::OnDeath(*this);
    pv->RPC("ShowKillFeed", RpcTarget::All, attackerId, RoomService::LocalPlayer().nickName, gunId, headShot);
    pv->RPC("SpawnAmmo", RpcTarget::MasterClient, Position());
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        hud->ShowDeadUI(info.sender ? info.sender->nickName : std::string(), gunId);
        hud->ShowRespawnMenu();
    }
    // The death camera takes over from the eyes where they were, and follows the killer, or the body of one who
    // killed themselves. The eyes go dark, which also ends a power-up in hand.
    MPGameManager& spectator = *MPGameManager::Instance;
    spectator.deathCamTarget = attacker ? attacker->Owner() : Ref<Object>();
    spectator.deathcamAvatarNeck = attacker ? attacker->AvatarNeck : Ref<Object>();
    ShowSpectating(info.sender ? info.sender->nickName : std::string());
    if (attacker && !suicide)
        attacker->ShowNameBackground(true);
    QuitDancing();
    if (spectator.deathCam) {
        if (lookCamera)
            spectator.deathCam->SetPose(lookCamera->Position(), lookCamera->Rotation());
        spectator.deathCam->SetActive(true);
    }
    if (lookCamera)
        lookCamera->SetActive(false);
}

void MPPlayerController::ConfirmKill(bool headShot, const NetMessageInfo& info)
{
    if (!IsMine())
        return;
    if (!info.sender) {
        LogInfo("Recieved Kill Confirmation but SENDER is NULL");
        return;
    }
    ++l_ks;
    RoomService::Client().SetLocalPlayerProperties({{NetManager::kKills, l_ks}});
    ++killStreak;
    sandbox_rules::OnKillConfirmed(*this, *info.sender);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowKillUI(info.sender->nickName);
    QueueKillBadges(headShot, info.senderActor);
}

void MPPlayerController::FirstBloodClaimed()
{
    MPGameManager::Instance->noKillsYet = false;
}

// The victim's name is taken from who owns this avatar, not from the call's text.
void MPPlayerController::ShowKillFeed(int killerId, const std::string&, int gunId, bool headShot)
{
    const MPPlayerController* killer = AvatarOfView(killerId);
    if (!killer) {
        LogInfo("Recieved Kill Feed but killer is NULL");
        return;
    }
    if (!IsMine()) {
        // Others' copies know the death too, until the respawn shows the avatar again.
        IsAlive = false;
        ShowBody(false);
        MarkDeathOnMap();
    }
    ShowDeathRagdoll(gunId);
    MPGameManager& hub = *MPGameManager::Instance;
    const bool teams = NetManager::Instance->selected_game_mode == kTeamDeathMatch;
    const bool teamMate = teams && killer->myteamId == hub.localTeam_Id;
    const std::string victim = NicknameOf(*this);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowKillFeed(NicknameOf(*killer), victim, gunId, teamMate, headShot, killer->pv->OwnerActorNr(),
                          pv->OwnerActorNr());
    sandbox_rules::OnKillShown(*this, *killer);
    // A suicide, known by who the killer is, scores nothing.
    if (killer == this || !teams)
        return;
    if (killer->myteamId == 1)
        ++hub.score_team_1;
    else if (killer->myteamId == 2)
        ++hub.score_team_2;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->UpdateTDMScore();
    if (RoomService::IsMasterClient())
        NetManager::Instance->SetTDMScores(hub.score_team_1, hub.score_team_2);
    hub.CheckTDMWinner();
}

void MPPlayerController::RespawnOnOthers()
{
    After(kShowDelay, &MPPlayerController::ShowAvatar);
}

void MPPlayerController::ShowAvatar()
{
    health = kMaxHealth;
    IsAlive = true;
    ShowBody(true);
    // A cyan glow tells others that the newcomer cannot be hurt yet.
    IsInvincible = true;
    if (avik)
        avik->EnableOutline(kInvincibleGlow);
    After(kInvincibleTime, &MPPlayerController::DisableInvincibilty);
    ShowTeamMateMarker();
}

void MPPlayerController::DisableInvincibilty()
{
    IsInvincible = false;
    if (avik)
        avik->DisableOutline();
}

void MPPlayerController::ShowBody(bool show)
{
    for (const Ref<Object>& part : othersObjects)
        if (part)
            part->SetActive(show);
    // The name tag goes with a remote body; the owner never sees its own.
    if (myCanvas && !IsMine())
        myCanvas->SetActive(show);
}

} // namespace vex
