// The buttons that work the avatar's posture, aim, reload and dance.

#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"

namespace vex {
namespace {

/// The player's own avatar, unless the layout editor has the buttons.
MPPlayerController* Avatar(const MPUIManager& hud)
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hud.settingIsOpen || !hub ? nullptr : hub->playerAvatar.Ptr();
}

} // namespace

void MPUIManager::Crouch()
{
    if (MPPlayerController* avatar = Avatar(*this))
        avatar->Crouch();
}

void MPUIManager::GoProne()
{
    if (MPPlayerController* avatar = Avatar(*this))
        avatar->Prone();
}

void MPUIManager::Aim()
{
    if (MPPlayerController* avatar = Avatar(*this))
        avatar->Aim();
}

void MPUIManager::ReloadGun()
{
    if (MPPlayerController* avatar = Avatar(*this); avatar && avatar->shooter)
        avatar->shooter->ReloadCurrentGun();
}

void MPUIManager::Dance()
{
    if (MPPlayerController* avatar = Avatar(*this))
        avatar->Dance(1);
}

} // namespace vex
