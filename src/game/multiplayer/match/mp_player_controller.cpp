#include "game/multiplayer/match/mp_player_controller.h"

#include "game/core/layers.h"
#include "game/core/state/loader.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/player/look/look.h"

#include <algorithm>

namespace vex {

bool MPPlayerController::IsMine() const
{
    return pv && pv->IsMine();
}

void MPPlayerController::OnCreate()
{
    pv = Get<NetView>();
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
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (mine) {
        if (hub)
            hub->playerAvatar = *this;
        return;
    }
    Owner().tag = std::string(tag::kOnlinePlayer);
    Owner().SetLayer(layer::kEnemyBody);
    if (hub)
        hub->otherPlayers.emplace_back(Owner());
}

void MPPlayerController::OnStart()
{
    if (IsMine())
        Respawn();
}

void MPPlayerController::OnDestroy()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub)
        return;
    std::erase_if(hub->otherPlayers, [&](const Ref<Object>& other) { return !other || other == Owner(); });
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
    health = kMaxHealth;
    IsAlive = true;
    if (pv && IsMine())
        pv->RPC("RespawnOnOthers", RpcTarget::Others);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && IsMine()) {
        if (hud->respawnMenu)
            hud->respawnMenu->SetActive(false);
        hud->ShowFpsUI(true);
        hud->UpdateHealthBar(static_cast<float>(health), 0);
    }
    if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && IsMine()) {
        hub->deathCamTarget = {};
        if (hub->deathCam)
            hub->deathCam->SetActive(false);
    }
    if (MPGameManager::Instance && MPGameManager::Instance->gameStarted)
        if (MPUIManager* hud = MPUIManager::Instance.Ptr(); hud && hud->switchBtn)
            hud->switchBtn->SetActive(false);
}

} // namespace vex
