/*
 * Publishes itself as the shared Instance, rewrites the player count on every frame while it has a
 * label, and forwards its two actions to the connection manager.
 */
#include "game/multiplayer/menu/dev_tools.h"

#include "engine/ui/label.h"
#include "game/multiplayer/net/net_manager.h"

namespace vex {

void DevTools::OnCreate()
{
    Instance = this;
}

void DevTools::OnFrame()
{
    if (infoTxt && NetManager::Instance)
        infoTxt->text = "Total Players in server: " + NetManager::Instance->GetPlayerCount();
}

void DevTools::ForceLoad()
{
    NetManager::Instance->LoadMpGame();
}

void DevTools::CloseRoom()
{
    NetManager::Instance->CloseRoom();
}

} // namespace vex
