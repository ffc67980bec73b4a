#include "content/animations/people_clips.h"
#include "content/animations/stance.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/core/state/progress_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/look/grabber.h"
#include "game/player/look/look.h"
#include "support/match_game.h"
#include "support/play_test.h"

namespace vex {
namespace {

using namespace room_events;

/// Whether the guest was sent `method` with `first` as its first argument.
template <class T>
bool GotCallWith(MatchGuest& guest, std::string_view method, T first)
{
    return guest.Got<CallReceived>([&](const CallReceived& e) {
        return e.call.method == method && !e.call.args.empty() && std::get<T>(e.call.args[0]) == first;
    });
}

constexpr float kRagdollWait = MPPlayerController::kRagdollTime + 0.5f;

/// Whether any layer of `anim` plays `clip`.
bool Plays(const Animator& anim, const Clip& clip)
{
    constexpr int kLayers = 16;
    for (int layer = 0; layer < kLayers; ++layer)
        if (anim.StateName(layer) == clip.name)
            return true;
    return false;
}

TEST_F(MatchPlay, PlayersCrouchLieDownAimReloadSwitchGrabAndFall)
{
    Match match(*this);
    match.StartWithGuest();

    MPPlayerController& me = *match.Hub().playerAvatar;
    const MPWeapon& held = *me.shooter->Current();
    const float walk = me.walkSpeed * held.walkSpeedX;

    // Crouching and lying down slow the owner and lower the eyes, and the guest is told of each.
    match.Stand(kTownSquare + Vec3(-20, 0, 2), 90);
    Press(Key::LeftCtrl);
    EXPECT_TRUE(me.IsCrouching);
    EXPECT_FLOAT_EQ(me.currentSpeed, me.walkSpeed * me.crouchSpeedX);
    match.Require([&] { return match.guest.GotCall("CrouchAvatar"); }, "the guest told of the crouch");
    RunFor(0.5f);
    EXPECT_NEAR(me.lookCamera->Parent()->LocalPosition().y, MPPlayerController::kCrouchingEyes, 0.01f);
    Press(Key::Z);
    EXPECT_TRUE(me.IsProne);
    EXPECT_FALSE(me.IsCrouching);
    EXPECT_FLOAT_EQ(me.currentSpeed, me.walkSpeed * me.proneSpeedX);
    match.Require([&] { return match.guest.GotCall("ProneAvatar"); }, "the guest told of lying down");
    // Aiming while prone keeps the crawl's speed; standing up while aiming walks at the aim's pace.
    Press(Key::MouseRight);
    RunFrames(2);
    EXPECT_TRUE(me.IsAiming) << "one press aims, and the aim stays after the release";
    EXPECT_FALSE(MPUIManager::Instance->ch_dot->IsActiveSelf()) << "the sights replace the dot";
    EXPECT_FLOAT_EQ(me.currentSpeed, me.walkSpeed * me.proneSpeedX);
    match.Require([&] { return GotCallWith(match.guest, "AimStateRPC", true); }, "the guest told of the aim");
    Press(Key::Z);
    EXPECT_FALSE(me.IsProne);
    EXPECT_FLOAT_EQ(me.currentSpeed, walk * me.aimSpeedX);
    match.Require([&] { return match.guest.GotCall("StandAvatar"); }, "the guest told of standing up");
    Press(Key::LeftCtrl);
    EXPECT_FLOAT_EQ(me.currentSpeed, me.walkSpeed * me.crouchSpeedX * me.aimSpeedX) << "7.5 x 0.6 x 0.6";
    Press(Key::LeftCtrl);
    Press(Key::MouseRight);
    RunFrames(2);
    EXPECT_FALSE(me.IsAiming) << "the next press leaves the aim";
    EXPECT_TRUE(MPUIManager::Instance->ch_dot->IsActiveSelf());
    EXPECT_FLOAT_EQ(me.currentSpeed, walk);
    match.Require([&] { return GotCallWith(match.guest, "AimStateRPC", false); }, "the guest told the aim is over");

    // On a touch screen the pads do the same.
    MPUIManager& hud = *MPUIManager::Instance;
    for (const Ref<Object>& pads : hud.HideControls)
        pads->SetActive(true);
    MouseCapture::DisableMouseCaptureGameScene();
    RunFrames(1);
    Picture("touch pads");
    Click("Prone pad");
    EXPECT_TRUE(me.IsProne);
    Click("Crouch pad");
    EXPECT_TRUE(me.IsCrouching);
    Click("Crouch pad");
    EXPECT_FALSE(me.IsCrouching || me.IsProne);
    MPWeapon& primary = *me.shooter->Current();
    primary.loadedBullets = primary.magSize - 1;
    Click("Reload pad");
    EXPECT_TRUE(primary.IsReloading);
    match.Require([&] { return !primary.IsReloading; }, "the primary reloaded");
    for (const Ref<Object>& pads : hud.HideControls)
        pads->SetActive(false);
    MouseCapture::EnableMouseCaptureGameScene();

    // A reload is heard by the guest, and while it lasts the sights stay down.
    MPWeapon& gun = *me.shooter->Current();
    gun.loadedBullets = gun.magSize - 1;
    Press(Key::R);
    ASSERT_TRUE(gun.IsReloading);
    me.Aim();
    EXPECT_FALSE(me.IsAiming) << "no aim while reloading";
    match.Require([&] { return match.guest.GotCall("ReloadRPC"); }, "the guest told of the reload");
    match.Require([&] { return !gun.IsReloading; }, "the reload done");

    // A weapon switch reaches the guest with the gun now in hand.
    Press(Key::Digit3);
    const int pistol = ProgressManager::Instance->secondaryWeapon;
    ASSERT_EQ(me.shooter->currentGun, pistol);
    EXPECT_FALSE(me.primaryEquiped);
    match.Require([&] { return GotCallWith(match.guest, "SwitchWeaponRPC", pistol); }, "the guest told of the pistol");

    // The guest stands before the game, turned aside so that its posture shows, and does the same: the game sees its
    // body and capsule follow.
    const Object& mine = me.Owner();
    const Vec3 ahead = mine.Position() + mine.Forward() * 6.0f;
    match.guest.Moves(ahead, Euler(0, -40, 0), {0, 0, 0, 100, -40});
    MPPlayerController& theirs = *match.Hub().otherPlayers.front()->Get<MPPlayerController>();
    match.Require([&] { return Distance(theirs.Position(), ahead) < 0.3f; }, "the guest in view");
    const auto call = [&](std::string_view method, std::vector<NetValue> args = {}) {
        match.guest.client.SendCall(match.guest.avatar, method, args, RpcTarget::Others);
    };
    call("CrouchAvatar");
    match.Require([&] { return theirs.IsCrouching; }, "the guest crouching");
    EXPECT_TRUE(theirs.avatarAnim->GetBool("Crouch"));
    EXPECT_FLOAT_EQ(theirs.bodyCapsule->Height(), 1.4f);
    RunFor(1.0f);
    EXPECT_EQ(theirs.avatarAnim->StateName(), "Crouch");
    EXPECT_LT(theirs.avatar->Get<Figure>()->hips->Position().y - theirs.avatar->Position().y, 0.8f) << "knees bent";
    Picture("another player crouching");
    call("ProneAvatar");
    match.Require([&] { return theirs.IsProne; }, "the guest lying down");
    EXPECT_FALSE(theirs.avatarAnim->GetBool("Crouch"));
    EXPECT_FLOAT_EQ(theirs.bodyCapsule->Height(), 1.93f);
    EXPECT_FLOAT_EQ(theirs.bodyCapsule->Center().z, -0.3f);
    RunFor(1.0f);
    EXPECT_EQ(theirs.avatarAnim->StateName(), "Prone");
    // It lies on its front along its capsule: the head low and ahead of the hips, not a standing body sunk in.
    const Figure& lying = *theirs.avatar->Get<Figure>();
    const Vec3 headAt = theirs.avatar->PointToLocal(lying.head->Position());
    EXPECT_LT(headAt.y, 0.7f);
    EXPECT_GT(headAt.z, 0.3f);
    EXPECT_LT(lying.chest->Position().y - theirs.avatar->Position().y, 0.6f);
    Picture("another player prone");
    // A shot at the height of a standing chest passes over a body that lies down.
    const auto chestHigh = [&] {
        const Vec3 from = mine.Position() + Vec3(0, 1.2f, 0) + mine.Forward();
        const auto hit = CastRay(from, Normalized(ahead + Vec3(0, 1.2f, 0) - from), 10, mask::kShot, Triggers::Ignore);
        return hit && hit->StruckObject().GetInParents<MPPlayerController>() == Ref(theirs);
    };
    EXPECT_FALSE(chestHigh());
    call("StandAvatar");
    call("AimStateRPC", {true});
    match.Require([&] { return theirs.IsAiming && !theirs.IsProne; }, "the guest up and aiming");
    EXPECT_TRUE(theirs.avik->IsAiming);
    EXPECT_FLOAT_EQ(theirs.bodyCapsule->Height(), 1.88f);
    EXPECT_TRUE(chestHigh()) << "and strikes it standing";
    call("SwitchWeaponRPC", {99});
    call("SwitchWeaponRPC", {pistol});
    match.Require([&] { return theirs.shooter->currentGun == pistol; }, "the guest's pistol");
    EXPECT_TRUE(theirs.avatarGuns[pistol]->IsActiveSelf());
    EXPECT_EQ(theirs.avik->myGun, theirs.avatarGuns[pistol]);
    EXPECT_TRUE(theirs.avatarAnim->GetBool("HasRifle")) << "a pistol is held in both hands";
    RunFor(0.5f);
    Picture("another player aiming");
    // Its shot shows in its body: the pistol fires from the shoulder.
    call("ShootRPC");
    match.Require([&] { return theirs.avik->IsShooting; }, "the guest's shot");
    RunFrames(2);
    EXPECT_TRUE(Plays(*theirs.avatarAnim, UpperBody(clips::FireRifle())));
    // Switching to the slap throws the pistol aside; the open hand holds nothing for the left hand.
    call("SwitchWeaponRPC", {0});
    match.Require([&] { return theirs.avatarGuns[0]->IsActiveSelf(); }, "the guest's open hand");
    EXPECT_FALSE(theirs.avatarGuns[pistol]->IsActiveSelf());
    EXPECT_FALSE(theirs.avik->leftHandPos);
    EXPECT_FALSE(theirs.avatarAnim->GetBool("HasRifle"));
    const Ref<Object> thrown = theirs.avatarGuns[pistol]->Get<AvatarWeaponFx>()->gunToDrop;
    ASSERT_TRUE(thrown && thrown->IsActive());
    const float from = thrown->Position().y;
    RunFor(0.3f);
    EXPECT_GT(thrown->Position().y, from + 0.5f) << "the pistol tossed up";
    call("ShootRPC");
    match.Require([&] { return Plays(*theirs.avatarAnim, UpperBody(clips::Slap())); }, "the guest slapping", 3);

    // A police avatar wears the cap in place of its hat.
    theirs.avik->BecomePoPo(true);
    EXPECT_TRUE(theirs.avik->popoStuff->IsActiveSelf());
    theirs.avik->BecomePoPo(false);
    EXPECT_FALSE(theirs.avik->popoStuff->IsActiveSelf());

    // The selfie camera shows the game's own double; leaving it walks at the normal pace, whatever the posture.
    me.EnableSelfieMode(true);
    EXPECT_TRUE(me.selfieCam->Owner().IsActive());
    EXPECT_TRUE(me.selfieZorp->IsActive());
    EXPECT_FLOAT_EQ(me.currentSpeed, MPPlayerController::kSelfieSpeed);
    RunFor(0.3f);
    Picture("selfie");
    Press(Key::LeftCtrl);
    me.EnableSelfieMode(false);
    EXPECT_FALSE(me.selfieZorp->IsActive());
    EXPECT_FLOAT_EQ(me.currentSpeed, MPPlayerController::kNormalSpeed);
    Press(Key::LeftCtrl);
    RunFor(0.5f);

    // The game grabs a crate before it by key, and drops it by the button.
    RunFrames(1);
    EXPECT_FALSE(Sees("Grab")) << "nothing loose in view";
    Object& crate = NewObject("Crate", mine.Position() + mine.Forward() * 2.0f + Vec3(0, 1.8f, 0));
    crate.tag = std::string(tag::kLooseObject);
    crate.SetLayer(layer::kLooseObject);
    crate.Add<Body>();
    crate.Add<BoxCollider>(Vec3{0.6f});
    RunFrames(2);
    ASSERT_TRUE(Sees("Grab")) << "a loose thing in view offers the grab";
    Picture("grab offered");
    Press(Key::F);
    ASSERT_TRUE(me.gb->IsGrabbing);
    EXPECT_TRUE(crate.Get<SpringJoint>());
    RunFor(0.5f);
    EXPECT_LT(Distance(crate.Position(), me.grabBody->Position()), 0.5f) << "held at the hold point";
    EXPECT_TRUE(Sees("Grab")) << "offered while held, to drop it";
    MouseCapture::DisableMouseCaptureGameScene();
    Click("Grab");
    MouseCapture::EnableMouseCaptureGameScene();
    EXPECT_FALSE(me.gb->IsGrabbing) << "dropping ends the grab";
    RunFrames(1);
    EXPECT_FALSE(crate.Get<SpringJoint>());
    const float heldAt = crate.Position().y;
    RunFor(0.5f);
    EXPECT_LT(crate.Position().y, heldAt - 0.3f) << "the dropped crate falls";

    // The guest dies at the game's hand: its body falls where it stood, and is gone five seconds later.
    call("ShowKillFeed", {me.pv->ViewID(), "GUEST", pistol, false});
    match.Require([&] { return theirs.myRagdoll->IsActive(); }, "the guest's body falling");
    EXPECT_FALSE(theirs.avatar->IsActive());
    EXPECT_LT(Distance(theirs.myRagdoll->Position(), ahead), 0.5f);
    const Vec3 hips = theirs.ragRBs.front()->Position();
    RunFor(1.0f);
    EXPECT_LT(theirs.ragRBs.front()->Position().y, hips.y - 0.2f) << "the body slumps";
    RunFor(1.0f);
    Picture("another player's ragdoll");
    match.Require([&] { return !theirs.myRagdoll->IsActive(); }, "the guest's body gone", 6);

    // Walking onto a destination says so; a save point in a match saves nothing.
    const auto volume = [&](std::string_view tag, Vec3 at) {
        Object& trigger = NewObject(std::string(tag), at);
        trigger.tag = std::string(tag);
        trigger.SetLayer(layer::kVolume);
        trigger.Add<BoxCollider>(Vec3{2}).SetTrigger(true);
    };
    const Vec3 save = mine.Position() + mine.Forward() * 3.0f;
    const Vec3 destination = mine.Position() + mine.Forward() * 6.0f;
    volume(tag::kSavePoint, save + kUp);
    volume(tag::kDestination, destination + kUp);
    match.Stand(save, 90);
    match.Stand(destination, 90);
    match.Require([&] { return SeesText("Destination Reached"); }, "the destination reached", 3);
    EXPECT_FALSE(SeesText("游戏已保存!"));

    // Thrown out of a vehicle, the game's own body tumbles off and its first-person view goes.
    me.SpawnRagdoll(Vec3(0, 4, 6), false);
    EXPECT_TRUE(me.PlayerRagdoll->IsActive());
    EXPECT_FALSE(me.shooter->Owner().IsActive());
    RunFor(0.2f);
    EXPECT_GT(me.PlayerRoot->Velocity().z, 1.0f);
    me.Respawn();
    EXPECT_FALSE(me.PlayerRagdoll->IsActive());
    EXPECT_TRUE(me.shooter->Owner().IsActive());

    // Killed, the game sees its own body fall; it lies there until the respawn.
    const int guestView = match.guest.avatar;
    match.guest.client.SendCall(me.pv->ViewID(), "TakeDmgMP",
                                std::vector<NetValue>{200, guestView, me.Position(), pistol, false}, RpcTarget::All);
    match.Require([&] { return !me.IsAlive && me.myRagdoll->IsActive(); }, "the game's body falling");
    RunFor(kRagdollWait);
    EXPECT_TRUE(me.myRagdoll->IsActive()) << "the owner's body waits for the respawn";
    me.Respawn();
    EXPECT_FALSE(me.myRagdoll->IsActive());
}

} // namespace
} // namespace vex
