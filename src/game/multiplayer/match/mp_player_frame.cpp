// The avatar's small per-frame touches: the emoji's wobble over a dancer, the sights easing in and out, the arms' walk,
// run and sway, and the loadout and gun in hand that the avatar keeps and tells newcomers.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr float kEmojiSize = 0.5f;
constexpr float kEmojiGrowth = 10.0f;
constexpr float kEmojiWobbleRate = 8.0f;
constexpr float kEmojiWobble = 15.0f; ///< Degrees either way.
constexpr float kAimedSway = 0.25f;
/// The arms' walk and run follow the stick closely: each frame takes this long a step on an approach this long.
constexpr float kArmsDamping = 0.2f;

} // namespace

void MPPlayerController::TakeLoadout()
{
    const ProgressManager* run = ProgressManager::Instance.Ptr();
    if (!run)
        return;
    myPrimaryWeapon = run->primaryWeapon;
    mySecondaryWeapon = run->secondaryWeapon;
    myGrenade = run->grenadeWeapon;
    myMelee = run->meleeWeapon;
}

void MPPlayerController::ShowEmoji(bool show)
{
    if (!emoji)
        return;
    // It pops up from nothing each time.
    if (show)
        emoji->SetLocalScale({});
    emoji->SetActive(show);
}

void MPPlayerController::WobbleEmoji()
{
    if (!emoji || !emoji->IsActiveSelf())
        return;
    const Vec3 scale = emoji->LocalScale();
    emoji->SetLocalScale(Lerp(scale, Vec3(kEmojiSize), std::clamp(FrameTime() * kEmojiGrowth, 0.0f, 1.0f)));
    emojiTimer += FrameTime() * kEmojiWobbleRate;
    emoji->SetLocalEulerAngles({0, 0, kEmojiWobble * std::sin(emojiTimer)});
}

void MPPlayerController::FaceEmoji()
{
    const Ref<Object> holder = emoji && emoji->IsActiveSelf() ? emoji->Parent() : Ref<Object>();
    const Camera* viewer = Camera::Main();
    // A sign in the world reads from behind: it looks along the line from the viewer.
    if (holder && viewer)
        holder->LookAt(holder->Position() * 2.0f - viewer->Owner().Position());
}

void MPPlayerController::EaseZoom()
{
    if (!fpsCam)
        return;
    // The shooter refuses the sights to hands and grenades, so its word is the one that counts.
    const MPWeapon* gun = shooter ? shooter->Current() : nullptr;
    const bool aiming = shooter ? shooter->aiming : IsAiming;
    const float target = aiming && gun ? kFieldOfView / gun->scopeX : kFieldOfView;
    fpsCam->fieldOfView = Lerp(fpsCam->fieldOfView, target, std::clamp(FrameTime() * aimSpeed, 0.0f, 1.0f));
}

void MPPlayerController::Sway()
{
    if (!swayRoot)
        return;
    const float lean = -JoystickAxis("Horizontal") * swayDist * (IsAiming ? kAimedSway : 1.0f);
    swayRoot->SetLocalRotation(Slerp(swayRoot->LocalRotation(), Euler(0, 0, lean), FrameTime() * swaySpeed));
}

void MPPlayerController::AnimateArms()
{
    if (!armsAnim)
        return;
    const float v = JoystickAxis("Vertical");
    const float h = JoystickAxis("Horizontal");
    armsAnim->SetFloat("walkSpeed", std::abs(v) + std::abs(h), kArmsDamping, kArmsDamping);
    // Firing, crouching, lying down and reloading all keep the arms from running; walking backwards keeps what was.
    const MPWeapon* gun = shooter ? shooter->Current() : nullptr;
    if ((shooter && shooter->shoot) || IsCrouching || IsProne || (gun && gun->IsReloading))
        armsAnim->SetFloat("Sprint", 0.0f, kArmsDamping, kArmsDamping);
    else if (v >= 0.0f)
        armsAnim->SetFloat("Sprint", v, kArmsDamping, kArmsDamping);
}

void MPPlayerController::InitializeGunToPlayer(const NetPlayer& player)
{
    // Each newcomer has its own turn, so two who come within the delay are both told.
    p.push_back(player.actorNumber);
    After(kGunToNewcomerDelay, &MPPlayerController::InitGunNow);
}

void MPPlayerController::InitGunNow()
{
    if (p.empty())
        return;
    const int actor = p.front();
    p.pop_front();
    const NetPlayer* newcomer = RoomService::Client().FindPlayer(actor);
    if (newcomer && shooter && pv)
        pv->RPC("SwitchWeaponRPC", *newcomer, shooter->currentGun);
}

} // namespace vex
