/*
 * Carries an avatar through its life on each client: set-up, start, the work of a frame, healing,
 * respawn and removal. OnCreate binds the net view first, because the split between the owner's
 * copy and the remote ones rests on it. OnStart then revives the owner's copy through Respawn and,
 * in team deathmatch, sets about getting it a team. From there OnFrame drives the owner's copy
 * from input and a remote one from FollowOwner. The copies meet in MPGameManager, which holds the
 * local avatar and the list of the others, and OnDestroy takes the avatar off that list.
 */
#include "game/multiplayer/match/mp_player_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/core/layers.h"
#include "game/core/state/loader.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"

#include <algorithm>

namespace vex {

// False as long as `pv` is unset, so a call before OnCreate has bound it takes the avatar for a
// remote one.
bool MPPlayerController::IsMine() const
{
    return pv && pv->IsMine();
}

void MPPlayerController::OnCreate()
{
    pv = Get<NetView>();
    walker = Get<FirstPersonController>();
    const bool mine = IsMine();
    for (const Ref<Component>& component : ownerOnly)
        if (component)
            component->SetEnabled(mine);
    for (const Ref<Object>& part : ownerObjects)
        if (part)
            part->SetActive(mine);
    for (const Ref<Object>& part : othersObjects)
        if (part)
            part->SetActive(!mine);
    CreateSocial();
    // The fallen body lies where the avatar died, whatever carries the avatar meanwhile.
    if (myRagdoll)
        myRagdoll->SetParent(nullptr);
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    ShowEmoji(false);
    if (mine) {
        TakeLoadout();
        if (armRig)
            swayRoot = armRig->Child(0);
        if (hub)
            hub->playerAvatar = *this;
        // The owner's copy ends here; the tag, the enemy layer and the place in `otherPlayers` are
        // for remote copies alone.
        return;
    }
    Owner().tag = std::string(tag::kOnlinePlayer);
    Owner().SetLayer(layer::kEnemyBody);
    OnLayerChanged();
    if (hub)
        hub->otherPlayers.emplace_back(Owner());
    if (shooter)
        shooter->SetEventSounds();
}

void MPPlayerController::OnStart()
{
    StartOnMap();
    if (!IsMine())
        return;
    Respawn();
    if (NetManager::Instance->selected_game_mode != kTeamDeathMatch)
        return;
    // The street has no power-up.
    if (NetManager::Instance->selectedMapId != static_cast<int>(MapName::JackStreet))
        After(kFirstPowerUp, &MPPlayerController::SpawnPowerUp);
    // The master takes its team itself, also when others are there already; everyone else asks it.
    if (RoomService::IsMasterClient()) {
        MPGameManager& hub = *MPGameManager::Instance;
        // The master counts itself: a list of 1 gives team 1 without asking TeamToSelect, while
        // from 2 players on the manager chooses.
        const bool alone = RoomService::Client().Players().size() < 2;
        const std::uint8_t team = alone ? 1 : hub.playerManager->TeamToSelect(false);
        // The choice has counted the master in already, and joining counts again.
        if (!alone)
            --(team == 1 ? hub.team_1_player_count : hub.team_2_player_count);
        JoinTeam(team);
    } else {
        pv->RPC("GetTeamFromMaster", RpcTarget::MasterClient);
        LogInfo("I am not the master... sending assign request");
        After(kTeamRequestPeriod, &MPPlayerController::VerifyJoinTeam);
    }
}

void MPPlayerController::OnFrame()
{
    WobbleEmoji();
    if (!IsMine()) {
        FollowOwner();
        return;
    }
    if (pv && (KeyPressed(Key::Space) || VirtualButtonPressed("Jump"))) {
        pv->RPC("Jump", RpcTarget::Others);
        if (armsAnim && !IsAiming)
            armsAnim->SetTrigger("Jump");
    }
    FollowPosture();
    RegainHealth();
    EaseZoom();
    Sway();
    AnimateArms();
}

// Under the power-up, health climbs from 20 to 50 in 0.3 s, even right after a hit, since that
// branch doesn't ask for `regenHealth`. From 50 up only the slow rate is left, 2 s for the rest,
// and it waits for that flag.
void MPPlayerController::RegainHealth()
{
    if (!IsAlive)
        return;
    // The power-up's quick mending, else the slow one once a hit is some seconds old. A frame's step may take health
    // a little over the top.
    if (shooter && shooter->nani && health < kPowerUpMendBelow)
        health += kPowerUpMendRate * FrameTime();
    else if (regenHealth && health < kMaxHealth)
        health += kRegenRate * FrameTime();
    else
        return;
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->UpdateHealthBar(health, 0);
}

void MPPlayerController::OnDestroy()
{
    // OnCreate took the ragdoll off its parent, so it doesn't go with the avatar and has to be
    // destroyed by hand, before the early return for a missing hub.
    if (myRagdoll)
        Destroy(myRagdoll);
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub)
        return;
    std::erase_if(hub->otherPlayers, [&](const Ref<Object>& other) { return !other || other == Owner(); });
    if (const Ref<NetCar> car = myCar ? myCar->Get<NetCar>() : nullptr)
        car->OnPlayerLeft(carSeatID);
    if (netEnemyMarker)
        Destroy(*netEnemyMarker);
    // While the loader is already changing scenes, the owner's removal isn't handled as a
    // disconnection.
    if (IsMine() && lookCamera && !(Loader::Instance && Loader::Instance->IsLoading))
        hub->HandleDisconnection(*lookCamera);
}

void MPPlayerController::Respawn()
{
    if (MPGameManager::Instance) {
        if (const Ref<Object> point = MPGameManager::Instance->GetSpawnPoint()) {
            Owner().SetPose(point->Position(), point->Rotation());
            if (look)
                look->SetPitchYaw(0.0f, point->EulerAngles().y);
        }
    }
    // TakeDmgMP and RegainHealth both do nothing while `IsAlive` is false, so hits and healing
    // count again from here.
    health = kMaxHealth;
    IsAlive = true;
    if (shooter)
        shooter->ResetAmmo();
    if (IsMine()) {
        // Back on its feet, also after a fall from a vehicle.
        ShowOwnBody(true);
        if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
            hud->SelectWeapon(1);
            hud->UpdateSitProneButtons(false, false);
        }
        if (IsCrouching)
            Crouch();
        else if (IsProne)
            Prone();
        SetSpeed(walkSpeed);
        if (walker)
            walker->SetHeadBob(kHeadBob);
    }
    LogInfo("Start match recieved aND RESPAWNED");
    if (IsAiming && IsMine())
        Aim();
    // The others' copies stay dead until this call reaches them. They show the body 0.3 s later
    // and then spare it for 4 s, a flag that the attacker's client checks in SendDamageToEnemy.
    if (pv && IsMine())
        pv->RPC("RespawnOnOthers", RpcTarget::Others);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && IsMine()) {
        if (hud->respawnMenu)
            hud->respawnMenu->SetActive(false);
        hud->ShowFpsUI(true);
        hud->UpdateHealthBar(static_cast<float>(health), 0);
    }
    if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && IsMine()) {
        // Undoes the camera change of TakeDmgMP, and as there the new view comes on before the old
        // one goes off.
        if (lookCamera)
            lookCamera->SetActive(true);
        hub->deathCamTarget = {};
        if (hub->deathCam)
            hub->deathCam->SetActive(false);
    }
    if (MPGameManager::Instance && MPGameManager::Instance->gameStarted)
        if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && hud->switchBtn)
            hud->switchBtn->SetActive(false);
    if (IsMine())
        HideRagdoll();
}

} // namespace vex
