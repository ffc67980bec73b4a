/*
 * Sets up the online city and ties its props to the local avatar. SandBoxManager publishes itself,
 * binds the remote calls and keeps the streaming viewer on that avatar, while the small components
 * remove or turn props online and hand purchases and cash pickups to the avatar's own classes.
 * LocalAvatar is null until the hub has an avatar, so its callers check it.
 */
#include "game/multiplayer/sandbox/sandbox_manager.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"

namespace vex {
namespace {

bool Online()
{
    return RoomService::InRoom();
}

MPPlayerController* LocalAvatar()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub ? hub->playerAvatar.Ptr() : nullptr;
}

} // namespace

void SandBoxManager::OnCreate()
{
    Instance = *this;
    SandBoxPC::BindCalls();
    if (Online() && !SandBoxPC::InSandbox())
        for (const Ref<Object>& object : sandboxObjectsToDestroy)
            if (object)
                Destroy(*object);
    Every(0, kStreamCheck, &SandBoxManager::FollowAvatar);
}

void SandBoxManager::OnDestroy()
{
    // Another manager may have taken the slot in its own OnCreate; clearing it without this test
    // would lose that one.
    if (Instance == this)
        Instance = {};
}

void SandBoxManager::FollowAvatar()
{
    if (!streaming)
        return;
    if (const MPPlayerController* avatar = LocalAvatar())
        streaming->viewer = avatar->Owner();
}

Ref<Object> SandBoxManager::GetRandomCashPoint() const
{
    if (cashSpawnPoints.empty())
        return {};
    // The index relies on an upper bound that is itself not drawn: 4 points give 0 to 3.
    return cashSpawnPoints[static_cast<std::size_t>(Random().Int(0, static_cast<int>(cashSpawnPoints.size())))];
}

void DestroySB::OnStart()
{
    if (Online())
        Destroy(Owner());
}

void DoorSB::OnStart()
{
    if (!Online())
        return;
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, 0, angles.z});
}

void GunShop::OnFrame()
{
    const MPPlayerController* avatar = LocalAvatar();
    if (buyButton)
        buyButton->SetActive(avatar && avatar->IsAlive && SandBoxPC::InSandbox() &&
                             Distance(avatar->Position(), Position()) < reach);
}

void GunShop::BuyAmmo()
{
    if (MPPlayerController* avatar = LocalAvatar())
        avatar->CollectAmmoSandBox();
}

void MPCash::OnFrame()
{
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(0, kTurnRate * FrameTime(), 0));
}

void MPCash::OnTriggerEnter(Collider& other)
{
    MPPlayerController* avatar = LocalAvatar();
    // The collider may sit on a child of the avatar, so its root is compared; other players'
    // avatars are ignored here.
    if (!avatar || !avatar->sandBoxPC || &other.Owner().Root() != &avatar->Owner())
        return;
    avatar->sandBoxPC->PickUpCash(Owner());
}

} // namespace vex
