// What a player does with the avatar beyond walking and shooting, and how the others see it: posture, aim, the
// weapon slots, the body's own guns and shots, the world's triggers, the selfie camera, grabbing and the ragdolls.

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "game/core/figure.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/grabber.h"
#include "game/player/look/look.h"
#include "game/world/props/curiosities.h"

#include <algorithm>

namespace vex {
namespace {

constexpr float kFirstStandUp = 2.0f; ///< After a fall, the first try at standing up.
// These ids index avatarGuns and the shooter's rack, so they must follow the order of the guns
// there.
constexpr int kSlapGun = 0;
constexpr int kTossedGun = 2;
constexpr int kGrenadeGun = 14;
constexpr int kBatonGun = 15;
constexpr int kLongestSuspense = 2;
constexpr float kTimeToRecover = 3.0f;
constexpr float kCrossFade = 0.1f;
constexpr float kGyroAimFactor = 1.5f;
constexpr float kHoldSpring = 5000.0f;
constexpr float kHoldDamper = 1.0f;
constexpr float kHoldSlack = 0.01f;
constexpr float kCarExitDist = 2.0f; ///< Sideways from a vehicle's seat to where its driver jumps clear.

} // namespace

void MPPlayerController::BindActionCalls()
{
    // SendShootHitRPC sends under this same string; change one and the other has to follow.
    RemoteCalls::Bind<&MPPlayerController::ShootHitRPC>("ShootHitRPC");
}

void MPPlayerController::SetSpeed(float speed)
{
    currentSpeed = speed;
    if (walker)
        walker->SetWalkSpeed(speed);
}

float MPPlayerController::WeaponSpeedX() const
{
    const MPWeapon* gun = shooter ? shooter->Current() : nullptr;
    return gun ? gun->walkSpeedX : 1.0f;
}

void MPPlayerController::ShowPosture()
{
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->UpdateSitProneButtons(IsCrouching, IsProne);
}

// Doesn't refresh the buttons: Crouch and Prone, which come here when their posture is already on,
// do it once at their end.
void MPPlayerController::StandUp()
{
    IsCrouching = IsProne = false;
    SetSpeed(walkSpeed * WeaponSpeedX() * (IsAiming ? aimSpeedX : 1.0f));
    if (walker)
        walker->SetHeadBob(kHeadBob);
    if (pv)
        pv->RPC("StandAvatar", RpcTarget::Others);
}

void MPPlayerController::Crouch()
{
    if (IsCrouching) {
        StandUp();
    } else {
        // A player who lay down goes straight to crouching; clearing the other flag keeps at most
        // one posture set.
        IsCrouching = true;
        IsProne = false;
        SetSpeed(walkSpeed * crouchSpeedX * (IsAiming ? aimSpeedX : 1.0f));
        if (walker)
            walker->SetHeadBob(0.0f);
        if (pv)
            pv->RPC("CrouchAvatar", RpcTarget::Others);
    }
    ShowPosture();
}

void MPPlayerController::Prone()
{
    if (IsProne) {
        StandUp();
    } else {
        // Lying down, the crawl's pace is the same whether aiming or not.
        IsProne = true;
        IsCrouching = false;
        SetSpeed(walkSpeed * proneSpeedX);
        if (walker)
            walker->SetHeadBob(0.0f);
        if (pv)
            pv->RPC("ProneAvatar", RpcTarget::Others);
    }
    ShowPosture();
}

void MPPlayerController::FollowPosture()
{
    const Ref<Object> holder = lookCamera ? lookCamera->Parent() : Ref<Object>();
    if (!holder)
        return;
    const float eyes = IsProne ? kProneEyes : IsCrouching ? kCrouchingEyes : kStandingEyes;
    const Vec3 from = holder->LocalPosition();
    const Vec3 to{0, eyes, 0};
    const float step = FrameTime() * kEyesSpeed;
    const float left = Distance(from, to);
    // Moves at a steady speed: with a step of 0.1 and 0.4 left, the eyes go a quarter of the way.
    // Arriving when left is within step also avoids dividing by zero once they are in place.
    holder->SetLocalPosition(left <= step ? to : from + (to - from) * (step / left));
}

void MPPlayerController::SetPosture(bool crouching, bool prone)
{
    IsCrouching = crouching;
    IsProne = prone;
    // On the owner's machine just the flags change; the animator and the capsule are for the body
    // that the others see and hit.
    if (IsMine())
        return;
    if (avatarAnim) {
        avatarAnim->SetBool("Crouch", crouching);
        avatarAnim->SetBool("Prone", prone);
    }
    if (bodyCapsule)
        ShapeBody(*bodyCapsule, crouching, prone);
}

// A toggle, refused while the gun reloads. The new state is set before the speed, the poses, the
// message and the sights are dealt with, as they all read it.
void MPPlayerController::Aim()
{
    const MPWeapon* gun = shooter ? shooter->Current() : nullptr;
    if (gun && gun->IsReloading)
        return;
    if (armsAnim)
        armsAnim->CrossFade("Run", kCrossFade);
    IsAiming = !IsAiming;
    if (!IsProne) {
        if (walker)
            walker->SetHeadBob(IsAiming ? 0.0f : kHeadBob);
        // The factors multiply: gun 0.9, crouch 0.5 and aim 0.6 leave 0.27 of walkSpeed.
        SetSpeed(walkSpeed * WeaponSpeedX() * (IsCrouching ? crouchSpeedX : 1.0f) * (IsAiming ? aimSpeedX : 1.0f));
    }
    const int id = shooter ? shooter->currentGun : -1;
    if (armsAnim) {
        // At most one of the three poses is on. With no shooter the id is -1, which matches
        // neither sniper, so the plain pose is used.
        armsAnim->SetBool("AimSniper", id == MPShooter::kSniper && IsAiming);
        armsAnim->SetBool("AimSniper8x", id == MPShooter::kSniper8x && IsAiming);
        armsAnim->SetBool("Aim", id != MPShooter::kSniper && id != MPShooter::kSniper8x && IsAiming);
    }
    SendAimRPC();
    if (look) {
        const ProgressManager* run = ProgressManager::Instance.Ptr();
        if (IsAiming && run && gun) {
            // A stronger scope slows the look in proportion: with scopeX 4 the sensitivity is a
            // quarter of its setting and the gyro's 0.375. scopeX must not be zero.
            look->sensitivity = run->sensitivity / gun->scopeX;
            look->gyroSensitivity = run->gyro_sensitivity / gun->scopeX * kGyroAimFactor;
        } else if (!IsAiming) {
            look->ResetSensitivity();
        }
    }
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        const Ref<Object>& crosshair = gun && gun->raysPerBullet > 1 ? hud->ch_spread : hud->ch_dot;
        if (crosshair)
            crosshair->SetActive(!IsAiming);
    }
    if (shooter)
        shooter->Aim(IsAiming);
}

void MPPlayerController::SendAimRPC()
{
    if (pv)
        pv->RPC("AimStateRPC", RpcTarget::Others, IsAiming);
}

void MPPlayerController::AimStateRPC(bool aiming)
{
    if (IsMine())
        return;
    IsAiming = aiming;
    if (avatarAnim)
        avatarAnim->SetBool("IsAiming", aiming);
    if (avik)
        avik->IsAiming = aiming;
}

// Ends aiming whatever the state was, unlike Aim, which toggles. The hub calls it after a fall and
// around the ferris wheel ride; nothing is sent to the others from here.
void MPPlayerController::ResetFov()
{
    if (armRig)
        armRig->SetLocalPose({}, Quat{});
    if (const Ref<Camera> camera = lookCamera ? lookCamera->Get<Camera>() : Ref<Camera>())
        camera->fieldOfView = kFieldOfView;
    IsAiming = false;
    if (shooter)
        shooter->Aim(false);
    if (armsAnim)
        armsAnim->SetBool("Aim", false);
    if (look) {
        look->ResetSensitivity();
        look->gyroSensitivity = Look::kNormalGyroSensitivity;
    }
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        if (hud->ch_dot)
            hud->ch_dot->SetActive(true);
        if (hud->ch_zoom)
            hud->ch_zoom->SetActive(false);
    }
}

void MPPlayerController::SwitchWeapon(int slot)
{
    if (!shooter || slot < 0 || slot > 3)
        return;
    const int ids[] = {shooter->mGun, shooter->pGun, shooter->sGun, shooter->gGun};
    // Remembers which of slots 1 and 2 was last in hand; slots 0 and 3 leave it alone. After 1 and
    // then 3, a double tap selects 1 again.
    if (slot == 1)
        primaryEquiped = true;
    else if (slot == 2)
        primaryEquiped = false;
    if (armsAnim)
        armsAnim->SetBool("hasPistol", slot != 1);
    shooter->SwitchTo(ids[slot]);
}

void MPPlayerController::SwitchWeaponDoubleTap()
{
    const MPWeapon* gun = shooter ? shooter->Current() : nullptr;
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud)
        return;
    // Goes through the hud and not through SwitchWeapon directly. From a thrown weapon it returns
    // to the remembered gun; from anything else, or with no gun, it goes to slot 3.
    if (gun && gun->Thrown())
        hud->SelectWeapon(primaryEquiped ? 1 : 2);
    else
        hud->SelectWeapon(3);
}

void MPPlayerController::ApplyWeaponSpeed(float x)
{
    // Crouching and lying keep their pace when the gun changes; StandUp works the gun's factor in
    // later.
    if (!IsCrouching && !IsProne)
        SetSpeed(walkSpeed * x);
}

void MPPlayerController::SetSprintAnimationSpeed(float s)
{
    if (armsAnim)
        armsAnim->SetFloat("SprintX", s);
}

void MPPlayerController::SwitchWeaponOverNetwork(int id)
{
    if (pv)
        pv->RPC("SwitchWeaponRPC", RpcTarget::Others, id);
}

void MPPlayerController::SwitchWeaponRPC(int gunId)
{
    // A peer's gun id out of the rack drops the call.
    if (IsMine() || !shooter || !shooter->IsGun(gunId))
        return;
    shooter->currentGun = gunId;
    for (const Ref<Object>& gun : avatarGuns)
        if (gun)
            gun->SetActive(false);
    // IsGun speaks for the rack, and avatarGuns may be shorter. Then shown is empty: the body
    // holds nothing visible, and avik gets an empty gun too.
    const Ref<Object> shown = gunId < std::ssize(avatarGuns) ? avatarGuns[static_cast<size_t>(gunId)] : Ref<Object>();
    if (shown)
        shown->SetActive(true);
    const MPWeapon& weapon = *shooter->Guns[static_cast<size_t>(gunId)];
    const bool rifle = weapon.type != WeaponType::Hand && !weapon.Thrown();
    if (avik) {
        avik->myGun = shown;
        // A rifle's left-hand grip is the first child of the gun's object; hand and thrown
        // weapons, and a gun without children, give an empty one.
        avik->leftHandPos = rifle && shown && shown->ChildCount() > 0 ? shown->Child(0) : Ref<Object>();
        if (gunId < std::ssize(gunsIniRots))
            avik->gunDefaultRot = gunsIniRots[static_cast<size_t>(gunId)];
    }
    if (avatarAnim)
        avatarAnim->SetBool("HasRifle", rifle);
}

void MPPlayerController::SendReloadRPC()
{
    const MPWeapon* gun = shooter ? shooter->Current() : nullptr;
    // Thrown weapons have no reload to show; with no gun at all the message still goes out.
    if (!pv || (gun && gun->Thrown()))
        return;
    LogInfo("sending reload rpc");
    pv->RPC("ReloadRPC", RpcTarget::Others);
}

void MPPlayerController::ReloadRPC()
{
    if (IsMine())
        return;
    if (avatarAnim)
        avatarAnim->SetTrigger("Reload");
    if (shooter)
        shooter->ReloadRPC();
}

void MPPlayerController::SendShootRPC()
{
    if (pv)
        pv->RPC("ShootRPC", RpcTarget::Others);
}

void MPPlayerController::SendShootHitRPC(Vec3 point, Vec3 rotation, int id)
{
    if (pv)
        pv->RPC("ShootHitRPC", RpcTarget::Others, point, rotation, id);
}

int MPPlayerController::ShownGun() const
{
    // The first active gun wins. An answer of -1 means that nothing is shown, and ShowShot then
    // does nothing.
    for (int id = 0; id < std::ssize(avatarGuns); ++id)
        if (avatarGuns[static_cast<size_t>(id)] && avatarGuns[static_cast<size_t>(id)]->IsActiveSelf())
            return id;
    // Without guns of its own, the body holds what its owner last switched to.
    return avatarGuns.empty() && shooter ? shooter->currentGun : -1;
}

// slapAndToss is false when the call comes from ShootHitRPC, so a hit with a slap or a toss isn't
// animated from there; ShootRPC passes true. Grenade, baton and firearms are shown either way.
void MPPlayerController::ShowShot(bool slapAndToss)
{
    const int gun = ShownGun();
    if (gun < 0 || !avatarAnim)
        return;
    // The entry needs no test: ShownGun has just found it active. With an empty avatarGuns its
    // answer comes from the shooter, and the range test leaves fx empty.
    const Ref<AvatarWeaponFx> fx =
        gun < std::ssize(avatarGuns) ? avatarGuns[static_cast<size_t>(gun)]->Get<AvatarWeaponFx>() : nullptr;
    // A gun with its own effects plays those; otherwise the shooter's stand in, but just when
    // sound is wanted, so a slap without them shows nothing more.
    const auto effects = [&](bool withSound) {
        if (fx)
            fx->ShowEffects(withSound);
        else if (withSound && shooter)
            shooter->ShootRPC();
    };
    if (gun == kSlapGun || gun == kTossedGun) {
        if (!slapAndToss)
            return;
        avatarAnim->SetTrigger(gun == kSlapGun ? "Slap" : "TossG");
        if (gun == kSlapGun)
            effects(false);
    } else if (gun == kGrenadeGun) {
        avatarAnim->SetTrigger("TossG");
        ShowOnMap();
        LogInfo("nade rpc");
    } else if (gun == kBatonGun) {
        avatarAnim->SetTrigger("Slap");
        if (avik)
            avik->PlayAudio(woosh);
    } else {
        avatarAnim->SetTrigger("ShootR");
        effects(true);
        ShowOnMap();
    }
}

void MPPlayerController::ShootRPC()
{
    if (IsMine())
        return;
    ShowShot(true);
    if (avik)
        avik->SetShootingTrue();
}

void MPPlayerController::ShootHitRPC(Vec3 point, Vec3 rotation, int id)
{
    if (IsMine() || !shooter || !shooter->IsGun(id))
        return;
    // ShowShot goes by the gun the body holds, whereas the mark below goes by the id in the
    // message.
    ShowShot(false);
    if (avik)
        avik->SetShootingTrue();
    // Where it struck: a hole and dust, as the shooter saw.
    if (const MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->shooter)
        hub->shooter->ShowHitOfOthers(point, rotation, *shooter->Guns[id]);
    ShowOnMap();
}

void MPPlayerController::OnLayerChanged()
{
    // The body's capsule is struck as the avatar is: an enemy's, a team-mate's or the player's own.
    if (bodyCapsule)
        bodyCapsule->Owner().SetLayer(Owner().Layer());
}

void MPPlayerController::OnTriggerEnter(Collider& other)
{
    // Each trigger is handled on the machine of the player who touched it; on the others the same
    // contact is ignored.
    if (!IsMine())
        return;
    Object& trigger = other.Owner();
    // The first that matches decides. A match keeps no single-player saves, crowds or missions: their triggers do
    // nothing here.
    if (trigger.HasTag(tag::kShopAmmo)) {
        TakePickUp(trigger);
    } else if (trigger.name == kPowerUpTrigger) {
        TakePowerUp(trigger);
    } else if (trigger.HasTag(tag::kSavePoint) || trigger.HasTag(tag::kInterior)) {
        return;
    } else if (trigger.HasTag(tag::kDestination)) {
        if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->ShowMarker)
            hub->ActivateMarker(false);
        if (MPUIManager* hud = MPUIManager::Instance.Ptr())
            hud->ShowMessage("Destination Reached");
    } else if (trigger.HasTag(tag::kSpooky)) {
        // exchange sets the flag and returns its old value, so a second trigger within the time to
        // recover starts nothing.
        if (!std::exchange(scared, true)) {
            // Int leaves out its upper bound, hence the + 1: the scare comes after 0, 1 or 2
            // seconds. The recovery below counts from entry, not from the scare.
            if (const Ref<JumpScare> haunt = trigger.Get<JumpScare>())
                haunt->After(static_cast<float>(Random().Int(0, kLongestSuspense + 1)), &JumpScare::Scare);
            After(kTimeToRecover, &MPPlayerController::BeBrave);
            LogInfo("scared");
        }
        LogInfo("triggerred spooked");
    } else if (trigger.name == kPortalTrigger) {
        EnterPortal(trigger);
    }
}

void MPPlayerController::OnTriggerExit(Collider&) {}

void MPPlayerController::EnableSelfieMode(bool on)
{
    if (selfieZorp)
        selfieZorp->SetActive(on);
    if (selfieCam)
        selfieCam->Owner().SetActive(on);
    if (armRig)
        armRig->SetActive(!on);
    if (fpsCam)
        fpsCam->SetEnabled(!on);
    if (walker)
        walker->SetWalkSpeed(on ? kSelfieSpeed : kNormalSpeed);
    currentSpeed = on ? kSelfieSpeed : kNormalSpeed;
    // Others see the phone in this player's hand, in any mode.
    if (const Ref<SandBoxPC> phone = Get<SandBoxPC>())
        phone->OpenPhone(on);
}

void MPPlayerController::BlurCam(bool blur)
{
    if (armsAnim)
        armsAnim->SetBool("ShowFx", blur);
}

void MPPlayerController::Grab()
{
    const Ref<Object> object = gb ? gb->GetObjectInView() : Ref<Object>();
    const Ref<Body> body = object ? object->Get<Body>() : Ref<Body>();
    if (!object || !body || !grabBody)
        return;
    // Brought to the holding body and stopped before it is tied; a spring this stiff would
    // otherwise yank it across the gap with its old speed.
    object->SetPosition(grabBody->Position());
    body->SetVelocity({});
    // A joint that is already there is reused, so the object doesn't end up with two.
    SpringJoint& tie = object->Get<SpringJoint>() ? *object->Get<SpringJoint>() : object->Add<SpringJoint>();
    tie.spring = kHoldSpring;
    tie.damper = kHoldDamper;
    tie.maxDistance = kHoldSlack;
    tie.connectedAnchor = Vec3{};
    tie.Connect(*grabBody);
    grabbed = object;
    gb->IsGrabbing = true;
    if (const Ref<SoundSource> voice = Get<SoundSource>())
        voice->PlayOneShot(woosh);
}

void MPPlayerController::Drop()
{
    if (gb)
        gb->IsGrabbing = false;
    // grabbed is emptied first, so a second Drop finds nothing. Just the joint goes: the object
    // itself stays in the world.
    if (const Ref<Object> held = std::exchange(grabbed, {}))
        Destroy(held->Get<SpringJoint>());
}

void MPPlayerController::SpawnRagdoll(Vec3 force, bool jumpFromCar)
{
    if (!PlayerRagdoll)
        return;
    Object& me = Owner();
    // Clears the vehicle: 2 to the right, 1 forward and 0.5 up. The ragdoll's pose is taken from
    // here, so the move has to come first.
    if (jumpFromCar)
        me.SetPosition(me.Position() + me.Right() * kCarExitDist + 0.5f * kUp + me.Forward());
    // The ragdoll's root lies at its soles: it starts where the avatar stands.
    PlayerRagdoll->SetPose(me.Position(), avatar ? avatar->Rotation() : me.Rotation());
    PlayerRagdoll->SetActive(true);
    if (const Ref<Figure> figure = PlayerRagdoll->Get<Figure>())
        figure->SetLimp(true);
    ShowOwnBody(false);
    // TryStandUp measures the speed of this same body to tell when the fall is over.
    if (PlayerRoot)
        PlayerRoot->SetVelocity(force);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr()) {
        hud->ShowDriveButton(false);
        if (hud->ch_dot && hud->ch_dot->Parent())
            hud->ch_dot->Parent()->SetActive(false);
    }
    // The dead don't stand up: no timer and no scream. For the living the hub tries after 2
    // seconds, then every second while the body still moves.
    if (health > 0) {
        if (MPGameManager* hub = MPGameManager::Instance.Ptr())
            hub->After(kFirstStandUp, &MPGameManager::TryStandUp);
        if (!screams.empty())
            if (const Ref<SoundSource> voice = Get<SoundSource>())
                voice->PlayOneShot(screams.front());
    }
}

void MPPlayerController::ShowOwnBody(bool show)
{
    if (armRig)
        armRig->SetActive(show);
    if (walker)
        walker->SetEnabled(show);
    for (const Ref<Object>& part : ownerObjects)
        if (part)
            part->SetActive(show);
}

void MPPlayerController::ShowDeathRagdoll(int gunId)
{
    if (!myRagdoll)
        return;
    myRagdoll->SetPose(Owner().Position(), Owner().Rotation());
    myRagdoll->SetActive(true);
    const Ref<Figure> figure = myRagdoll->Get<Figure>();
    // The figure is held stiff while the bones are placed and let go afterwards, so that physics
    // doesn't move them between the copies.
    if (figure)
        figure->SetLimp(false);
    const Object& body = avatar ? *avatar : Owner();
    myRagdoll->SetRotation(body.Rotation());
    // Bones pair up by index, so both lists must keep one order. The shorter list sets the count,
    // and a pair with a missing half keeps its pose.
    for (std::size_t i = 0; i < std::min(bodies.size(), ragBodies.size()); ++i)
        if (bodies[i] && ragBodies[i])
            ragBodies[i]->SetLocalPose(bodies[i]->LocalPosition(), bodies[i]->LocalRotation());
    if (figure)
        figure->SetLimp(true);
    // The ragdoll is used again at each death; clearing the speeds makes it drop from the pose
    // instead of carrying on an earlier motion.
    for (const Ref<Body>& part : ragRBs)
        if (part) {
            part->SetVelocity({});
            part->SetAngularVelocity({});
        }
    if (myRagdoll->ChildCount() > 0)
        if (const Ref<SoundSource> voice = myRagdoll->Child(0)->Get<SoundSource>()) {
            if (!screams.empty())
                voice->PlayOneShot(screams[static_cast<size_t>(Random().Int(0, static_cast<int>(screams.size())))]);
            if (gunId == kBatonGun)
                voice->PlayOneShot(bonk);
            else if (gunId == kSlapGun)
                voice->PlayOneShot(slap);
        }
    if (avik)
        avik->NoNani();
    // A hide still pending from the last death would otherwise remove this ragdoll early. The
    // owner's own gets no timer here.
    Cancel(&MPPlayerController::HideRagdoll);
    if (!IsMine())
        After(kRagdollTime, &MPPlayerController::HideRagdoll);
}

void MPPlayerController::HideRagdoll()
{
    // The mark goes even where there is no ragdoll.
    HideDeathMark();
    if (!myRagdoll)
        return;
    if (const Ref<Figure> figure = myRagdoll->Get<Figure>())
        figure->SetLimp(false);
    myRagdoll->SetActive(false);
}

} // namespace vex
