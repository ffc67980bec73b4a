/*
 * Runs the timed lives of two match objects, both working through the avatar that the hub holds
 * and doing without when there is none. An ammo box left alone asks for its own removal. A
 * power-up announces itself, and books the next one as it goes.
 */
#include "game/multiplayer/match/mp_pickups.h"

#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"

namespace vex {
namespace {

MPPlayerController* LocalAvatar()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub ? hub->playerAvatar.Ptr() : nullptr;
}

} // namespace

void MPPickUp::OnStart()
{
    After(lifeTime, &MPPickUp::Die);
    // In the sandbox the box is a heap of cash.
    if (NetManager::Instance && NetManager::Instance->selected_game_mode == kSandboxMode && Owner().ChildCount() > 2) {
        // More than two children are required above because child 2 is the one shown.
        Owner().Child(0)->SetActive(false);
        Owner().Child(2)->SetActive(true);
    }
}

void MPPickUp::Die()
{
    const Ref<NetView> view = Get<NetView>();
    if (MPPlayerController* avatar = LocalAvatar(); avatar && view)
        avatar->CallOnPickUp(view->ViewID());
}

void MPPowerUp::OnCreate()
{
    if (MPGameManager* hub = MPGameManager::Instance.Ptr())
        hub->powUp = Owner();
}

void MPPowerUp::OnStart()
{
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowNotification("A Power up has been spawned!");
}

void MPPowerUp::OnFrame()
{
    Owner().Rotate(kUp * kSpin * FrameTime());
}

void MPPowerUp::OnDestroy()
{
    // The timer is set on the avatar, since this component is going away and couldn't carry it.
    if (MPPlayerController* avatar = LocalAvatar())
        avatar->After(MPPlayerController::kNextPowerUp, &MPPlayerController::SpawnPowerUp);
}

} // namespace vex
