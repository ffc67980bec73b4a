#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/capture/mouse_capture.h"

#include <array>

namespace vex {

void MPShooter::OnFrame()
{
    if (!avatar || !avatar->IsMine() || !avatar->IsAlive)
        return;
    const ProgressManager& loadout = *ProgressManager::Instance;
    const std::array<std::pair<Key, int>, 3> keys{{{Key::Digit1, loadout.meleeWeapon},
                                                   {Key::Digit2, loadout.primaryWeapon},
                                                   {Key::Digit3, loadout.secondaryWeapon}}};
    for (const auto& [key, id] : keys)
        if (KeyPressed(key))
            SwitchTo(id);
    if (MouseCapture::GetMouseButton(MouseButton::Location::Left))
        Fire();
}

void MPShooter::SwitchTo(int id)
{
    if (!IsGun(id) || id == currentGun)
        return;
    currentGun = id;
    if (avatar && avatar->pv)
        avatar->pv->RPC("SwitchWeaponRPC", RpcTarget::Others, id);
}

void MPShooter::Fire()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!IsGun(currentGun) || !hub || !hub->gameStarted || hub->gameEnded || GameTime() < nextShot)
        return;
    MPWeapon& gun = *Guns[currentGun];
    // Thrown and launched weapons fly as bodies of their own; only hit-scan guns and hands fire here.
    if (gun.ammo <= 0 || gun.type == WeaponType::Grenade || gun.type == WeaponType::launcher)
        return;
    --gun.ammo;
    nextShot = GameTime() + gun.timeGap;
    if (source)
        source->PlayOneShot(gun.shotSound);
    avatar->pv->RPC("ShootRPC", RpcTarget::Others);

    // The ray starts just beyond the shooter's own capsule.
    const Vec3 origin = Position() + Forward() * 0.5f;
    const auto hit = CastRay(origin, Forward(), gun.range, layers, Triggers::Ignore);
    if (!hit)
        return;
    const Ref<MPPlayerController> victim = hit->StruckObject().GetInParents<MPPlayerController>();
    if (!victim || victim == avatar || !victim->pv)
        return;
    const bool headShot = hit->point.y - victim->Position().y > gun.headHeight;
    const int damage = headShot ? gun.gunDamage * 2 : gun.gunDamage;
    avatar->SendDamageToEnemy(*victim->pv, damage, hit->point, currentGun, headShot);
}

void MPShooter::ShootRPC()
{
    if (source && IsGun(currentGun))
        source->PlayOneShot(Guns[currentGun]->shotSound);
}

} // namespace vex
