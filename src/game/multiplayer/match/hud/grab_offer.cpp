// The grab button: offered while the avatar's probe sees a loose thing, or holds one; F or a click grabs or drops.

#include "engine/physics/body.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/player/look/grabber.h"

namespace vex {

void MPUIManager::GrabStuff()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    const MPPlayerController* avatar = hub ? hub->playerAvatar.Ptr() : nullptr;
    if (avatar && avatar->gb)
        hub->GrabIt(!avatar->gb->IsGrabbing);
}

void MPUIManager::ShowGrabButton(bool show)
{
    if (grabBtn)
        grabBtn->SetActive(show);
}

void MPUIManager::UpdateGrabOffer()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    const MPPlayerController* avatar = hub ? hub->playerAvatar.Ptr() : nullptr;
    // The probe goes with the first-person view: down, dead or at the wheel, it offers nothing.
    const Grabber* probe =
        avatar && avatar->IsAlive && avatar->gb && avatar->gb->IsRunning() ? avatar->gb.Ptr() : nullptr;
    if (!probe) {
        ShowGrabButton(false);
        return;
    }
    const Ref<Object> seen = probe->IsGrabbing ? Ref<Object>() : probe->GetObjectInView();
    ShowGrabButton(probe->IsGrabbing || (seen && seen->Get<Body>()));
}

} // namespace vex
