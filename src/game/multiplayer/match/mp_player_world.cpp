// What the avatar meets in the world of a match: blasts that others set off, the ammo box, the power-up and the
// portals.

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_pickups.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <string_view>

namespace vex {
namespace {

// Added to the avatar's position, so the box appears one unit above it.
constexpr Vec3 kAmmoLift{0, 1, 0};
constexpr Vec3 kSummitPowerUp{1604, 12, 1559};
constexpr Vec3 kTowerPowerUp{1004, 6, 998.5f};
constexpr int kSummitMap = 2;

} // namespace

// The strings are the link between sender and receiver: ShowExplosionToOthers and CallOnPickUp
// send by these same names, so a name has to change in both places together.
void MPPlayerController::BindWorldCalls()
{
    RemoteCalls::Bind<&MPPlayerController::NetworkExplosion>("NetworkExplosion");
    RemoteCalls::Bind<&MPPlayerController::NetworkBoogieExplosion>("NetworkBoogieExplosion");
    RemoteCalls::Bind<&MPPlayerController::SpawnAmmo>("SpawnAmmo");
    RemoteCalls::Bind<&MPPlayerController::OnPickUp>("OnPickUp");
}

// Kind 0 is the ordinary blast and any other value the boogie one. The caller's own client is not
// among the receivers and has to show its blast itself.
void MPPlayerController::ShowExplosionToOthers(Vec3 pos, int kind)
{
    if (pv)
        pv->RPC(kind == 0 ? "NetworkExplosion" : "NetworkBoogieExplosion", RpcTarget::Others, pos);
}

// Plays the sound and the particles only; no health is touched here.
void MPPlayerController::NetworkExplosion(Vec3 pos)
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGrenadeSound();
    if (MPFxManager* fx = MPFxManager::Instance.Ptr())
        fx->PlayExplosionPs(pos);
}

// Music and particles are checked separately, so one still plays when the other is not set up.
void MPPlayerController::NetworkBoogieExplosion(Vec3 pos)
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr(); audio && audio->danceMusic)
        audio->danceMusic->Play();
    if (MPFxManager* fx = MPFxManager::Instance.Ptr(); fx && fx->rainbowXplosion)
        fx->PlayGloabalPs(*fx->rainbowXplosion, pos);
}

void MPPlayerController::SpawnAmmo(Vec3)
{
    // Where the master sees the victim, not where the call says.
    if (RoomService::IsMasterClient())
        RoomService::InstantiateRoomObject(MPGameManager::kAmmoTemplate, Position() + kAmmoLift, Quat{});
}

// The peers only ask, through CallOnPickUp; the removal itself happens on the master, so two
// players who touch the same pickup cannot both have it destroyed.
void MPPlayerController::OnPickUp(int id)
{
    if (!RoomService::IsMasterClient())
        return;
    // Only a pickup goes, whatever id a peer names; a second call for one already gone finds nothing.
    const Ref<NetView> view = RoomService::Find(id);
    if (view && view->IsRoomObject() && (view->Get<MPPickUp>() || view->Get<MPPowerUp>()))
        RoomService::Destroy(*view);
}

void MPPlayerController::CallOnPickUp(int id)
{
    if (pv)
        pv->RPC("OnPickUp", RpcTarget::MasterClient, id);
}

void MPPlayerController::CollectAmmo()
{
    if (!shooter)
        return;
    MPWeapon* gun = shooter->Current();
    // With a thrown weapon in hand, the ammo goes to the primary slot if that holds a gun.
    // Otherwise the weapon in hand gets it.
    if (gun && gun->Thrown() && shooter->IsGun(shooter->pGun))
        gun = shooter->Guns[shooter->pGun].Ptr();
    if (!gun)
        return;
    // A launcher gains a single round. Another weapon with a magazine of 30 and a map multiplier
    // of 2 gains 60.
    gun->ammo += gun->type == WeaponType::launcher ? 1 : gun->magSize * NetManager::Instance->GetMapAmmoMultiplier();
    gun->LoadMagazine();
    // Comes after LoadMagazine, so the counter shows the figures left once the magazine has been
    // filled.
    gun->UpdateBulletCounter();
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->pickup);
}

// The master alone creates the object, which keeps it to one for the room. Map 2 uses the summit
// position and every other map id the tower one.
void MPPlayerController::SpawnPowerUp()
{
    if (!RoomService::IsMasterClient())
        return;
    const bool summit = NetManager::Instance->selectedMapId == kSummitMap;
    RoomService::InstantiateRoomObject(MPGameManager::kPowerUpTemplate, summit ? kSummitPowerUp : kTowerPowerUp,
                                       Quat{});
}

void MPPlayerController::TakePickUp(Object& pickUp)
{
    // The dead take nothing.
    const Ref<NetView> view = MPGameManager::GetNetView(pickUp);
    if (!IsAlive || health <= 0 || !view)
        return;
    if (NetManager::Instance->selected_game_mode != kSandboxMode)
        CollectAmmo();
    else if (sandBoxPC)
        sandBoxPC->AddMoney(SandBoxPC::kAmmoBoxCash);
    CallOnPickUp(view->ViewID());
    // The master's removal takes time to arrive, so the object is hidden here at once. The whole
    // root goes, as the touched object may be only a part of it.
    pickUp.Root().SetActive(false);
}

// While shooter->nani is set the power-up is refused and stays in the world. The view is looked up
// first because its id is what the master needs to remove the object.
void MPPlayerController::TakePowerUp(Object& powerUp)
{
    const Ref<NetView> view = MPGameManager::GetNetView(powerUp);
    if (!IsAlive || !view || !shooter || shooter->nani)
        return;
    LogInfo("NaaaaNi");
    shooter->ActivatePow();
    if (pv)
        pv->RPC("Naani", RpcTarget::Others);
    CallOnPickUp(view->ViewID());
    powerUp.Root().SetActive(false);
}

void MPPlayerController::EnterPortal(const Object& portal)
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    // The exit point is the other portal's own position, so without the pause the avatar could be
    // sent straight back on arrival.
    if (!hub || !hub->portal1 || !hub->portal2 || GameTime() - portalEnterTime <= kPortalPause)
        return;
    portalEnterTime = GameTime();
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->Dun);
    // The portals are told apart by address: anything that is not portal1 is taken for portal2 and
    // leads to portal1.
    const Object& other = &portal == hub->portal1.Ptr() ? *hub->portal2 : *hub->portal1;
    // Only x and z come from the portal. An avatar at height 3 sent to a portal at (10, 0, 20)
    // lands at (10, 3, 20).
    Owner().SetPosition({other.Position().x, Position().y, other.Position().z});
}

} // namespace vex
