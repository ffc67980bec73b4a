// The selfie camera's controls, which take the place of the rest of the HUD while the camera is open.

#include "game/multiplayer/match/mp_ui_manager.h"

namespace vex {

void MPUIManager::EnableSelfieUI(bool on)
{
    for (const Ref<Object>& part : {FPSControls, Map ? Map->Parent() : Ref<Object>(), Hud}) {
        if (part)
            part->SetActive(!on);
    }
    if (selfieUi)
        selfieUi->SetActive(on);
}

} // namespace vex
