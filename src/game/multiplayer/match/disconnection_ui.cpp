/*
 * Leaves the server before it starts loading the menu scene; either step is skipped if its
 * singleton is absent.
 */
#include "game/multiplayer/match/disconnection_ui.h"

#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/net/net_manager.h"

namespace vex {

void DisconnectionUI::GotoMenu()
{
    if (NetManager::Instance)
        NetManager::Instance->DisconnectFromServer();
    if (Loader::Instance)
        Loader::Instance->StartLoading(kMenuScene, 0);
}

} // namespace vex
