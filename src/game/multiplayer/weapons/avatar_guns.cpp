// The guns of an avatar as the other players see them: the one in the body's hand, its shots and its reloads.

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/weapons/mp_weapon.h"

namespace vex {
namespace {

constexpr int kGrenade = 2;
constexpr int kDiscoBomb = 14;
constexpr float kFlashTime = 0.06f;

/// A third-person gun's flash: its child after the left-hand point.
constexpr int kFlashChild = 1;

// A gun with one child or none has no flash, and callers get null. The child order of the gun
// models therefore matters: 0 is the left-hand point, 1 the flash.
Ref<Object> FlashOf(const Object& gun)
{
    return gun.ChildCount() > kFlashChild ? gun.Child(kFlashChild) : nullptr;
}

} // namespace

void MPPlayerController::FlashGun(Object& gun, const SoundClip* sound)
{
    if (const Ref<Object> flash = FlashOf(gun)) {
        flash->SetActive(true);
        // Restarts the wait, so that an earlier shot's call cannot cut this flash short. With
        // shots 0.04 s apart, the flash goes out 0.06 s after the second, not 0.02 s.
        Cancel(&MPPlayerController::HideGunFlashes);
        After(kFlashTime, &MPPlayerController::HideGunFlashes);
    }
    // The gun's own clip, which MPShooter::SetEventSounds may set, is played in place of the given
    // sound. A null sound keeps the gun silent even when it has a clip.
    if (const Ref<SoundSource> voice = gun.Get<SoundSource>(); voice && sound)
        voice->PlayOneShot(voice->clip ? voice->clip : *sound);
}

void MPPlayerController::HideGunFlashes()
{
    // Goes over the whole rack, because the gun in hand may have changed since the flash was lit.
    for (const Ref<Object>& gun : avatarGuns)
        if (const Ref<Object> flash = gun ? FlashOf(*gun) : nullptr)
            flash->SetActive(false);
}

void MPPlayerController::SendShootRPC()
{
    if (pv)
        pv->RPC("ShootRPC", RpcTarget::Others);
}

void MPPlayerController::SendShootHitRPC(Vec3 point, Vec3 angles, int gunId)
{
    if (pv)
        pv->RPC("ShootHitRPC", RpcTarget::Others, point, angles, gunId);
}

void MPPlayerController::SwitchWeaponOverNetwork(int gunId)
{
    if (pv)
        pv->RPC("SwitchWeaponRPC", RpcTarget::Others, gunId);
}

void MPPlayerController::SwitchWeaponRPC(int gunId)
{
    // A peer's gun id out of the rack drops the call.
    if (IsMine() || !shooter || !shooter->IsGun(gunId))
        return;
    // Set before the model is looked for, so the shooter's gun is right even when the avatar has
    // no model for it. In that case no gun is left active and ShownGun gives -1.
    shooter->currentGun = gunId;
    for (const Ref<Object>& gun : avatarGuns)
        if (gun)
            gun->SetActive(false);
    if (gunId >= static_cast<int>(avatarGuns.size()) || !avatarGuns[static_cast<size_t>(gunId)])
        return;
    Object& gun = *avatarGuns[static_cast<size_t>(gunId)];
    gun.SetActive(true);
    const MPWeapon& weapon = *shooter->Guns[gunId];
    // Pistols count as two-handed here as well: only hand weapons and thrown ones leave the left
    // hand free and HasRifle off.
    const bool twoHanded = weapon.type != WeaponType::Hand && !weapon.Thrown();
    if (avik) {
        avik->myGun = gun;
        avik->leftHandPos = twoHanded && gun.ChildCount() > 0 ? gun.Child(0) : nullptr;
        if (gunId < static_cast<int>(gunsIniRots.size()))
            avik->gunDefaultRot = gunsIniRots[static_cast<size_t>(gunId)];
    }
    if (avatarAnim)
        avatarAnim->SetBool("HasRifle", twoHanded);
}

void MPPlayerController::ReloadRPC()
{
    if (IsMine())
        return;
    if (avatarAnim)
        avatarAnim->SetTrigger("Reload");
    if (shooter && shooter->source && shooter->Current())
        shooter->source->PlayOneShot(shooter->Current()->reload);
}

// Gives the lowest active index. SwitchWeaponRPC hides all guns before showing one, which keeps
// the answer unambiguous.
int MPPlayerController::ShownGun() const
{
    for (int id = 0; id < static_cast<int>(avatarGuns.size()); ++id)
        if (avatarGuns[static_cast<size_t>(id)] && avatarGuns[static_cast<size_t>(id)]->IsActive())
            return id;
    return -1;
}

// Acts out another player's shot with the gun the avatar shows. `surface` is true when the shot
// came through ShootHitRPC; a slap or a grenade then plays no motion, though the IK is still told
// of shooting.
void MPPlayerController::ShowRemoteShot(bool surface)
{
    const int id = ShownGun();
    if (id < 0)
        return;
    Object& gun = *avatarGuns[static_cast<size_t>(id)];
    const MPWeapon* weapon = shooter && shooter->IsGun(id) ? shooter->Guns[id].Ptr() : nullptr;
    if (id == MPShooter::kSlap) {
        if (!surface) {
            if (avatarAnim)
                avatarAnim->SetTrigger("Slap");
            FlashGun(gun, nullptr);
        }
    } else if (id == kGrenade) {
        if (!surface && avatarAnim)
            avatarAnim->SetTrigger("TossG");
    } else if (id == kDiscoBomb) {
        if (avatarAnim)
            avatarAnim->SetTrigger("TossG");
        LogInfo("nade rpc");
    } else if (id == MPShooter::kPoliceBaton) {
        if (avatarAnim)
            avatarAnim->SetTrigger("Slap");
        if (avik && weapon)
            avik->PlayAudio(weapon->bang);
    } else {
        if (avatarAnim)
            avatarAnim->SetTrigger("ShootR");
        // A gun id unknown to the shooter still flashes, but without a sound.
        FlashGun(gun, weapon ? &weapon->bang : nullptr);
    }
    if (avik)
        avik->SetShootingTrue();
}

void MPPlayerController::ShootRPC()
{
    if (!IsMine())
        ShowRemoteShot(false);
}

void MPPlayerController::ShowNameBackground(bool show)
{
    // The name sits on its backing, and shows only with it.
    if (NameTagText && NameTagText->Owner().Parent())
        NameTagText->Owner().Parent()->SetActive(show);
}

void MPPlayerController::ShootHitRPC(Vec3 point, Vec3 angles, int gunId)
{
    if (IsMine() || !shooter || !shooter->IsGun(gunId))
        return;
    // The avatar's motion follows the gun it shows, while the size of the hole follows the gun id
    // that was sent, so the two need not be the same gun.
    ShowRemoteShot(true);
    shooter->ShowHitOfOthers(point, angles, *shooter->Guns[gunId]);
}

} // namespace vex
