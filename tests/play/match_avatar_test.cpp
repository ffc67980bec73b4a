#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "support/match_game.h"
#include "support/play_test.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

/// The roll of an object's local rotation, in degrees from -180 to 180.
float Roll(const Object& object)
{
    const float roll = object.LocalEulerAngles().z;
    return roll > 180.0f ? roll - 360.0f : roll;
}

TEST_F(MatchPlay, TheAvatarEasesItsSightsSwaysDancesUnderAnEmojiAndTellsEachNewcomerItsGun)
{
    Match match(*this);
    match.OpenRoom(0, kFreeForAll, kLongMatch);
    MPPlayerController& me = *match.Hub().playerAvatar;
    const ProgressManager& run = *ProgressManager::Instance;
    EXPECT_EQ(me.myPrimaryWeapon, run.primaryWeapon);
    EXPECT_EQ(me.mySecondaryWeapon, run.secondaryWeapon);
    EXPECT_EQ(me.myGrenade, run.grenadeWeapon);
    EXPECT_EQ(me.myMelee, run.meleeWeapon);

    // A newcomer hears of the gun in hand two seconds after it enters.
    match.GuestJoins();
    match.Require([&] { return match.guest.GotCall("SwitchWeaponRPC"); }, "the newcomer told the gun", 5);
    match.GuestArrives(kTownSquare + Vec3(0, 0, 8));
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the match");
    RunFor(1.0f);
    // Two who come within those two seconds are each told.
    const NetPlayer& guest = *RoomService::Client().FindPlayer(match.guest.client.LocalPlayer().actorNumber);
    const int told = match.guest.CallCount("SwitchWeaponRPC");
    me.InitializeGunToPlayer(guest);
    RunFor(0.5f);
    me.InitializeGunToPlayer(guest);
    RunFor(1.0f);
    EXPECT_EQ(match.guest.CallCount("SwitchWeaponRPC"), told) << "not before two seconds";
    match.Require([&] { return match.guest.CallCount("SwitchWeaponRPC") == told + 2; }, "both newcomers told", 5);

    // Standing still, the game's avatar still sends its unchanged state now and then, for anyone who missed it.
    const int mine = me.pv->ViewID();
    match.guest.seen.clear();
    match.Until([] { return false; }, 2.0f);
    std::vector<std::string> still;
    for (const RoomEvent& event : match.guest.seen)
        if (const auto* stream = std::get_if<room_events::StreamReceived>(&event); stream && stream->id == mine)
            still.push_back(stream->data);
    ASSERT_FALSE(still.empty());
    EXPECT_GE(std::ranges::count(still, still.back()), 3) << "the same state, sent again";

    // The sights ease in by the scope and back out.
    const Camera& eyes = *me.fpsCam;
    match.Stand(kTownSquare + Vec3(0, 0, 2), 0);
    ASSERT_FLOAT_EQ(eyes.fieldOfView, MPPlayerController::kFieldOfView);
    Press(Key::MouseRight);
    RunFrames(2);
    ASSERT_TRUE(me.shooter->aiming);
    const float zoomed = MPPlayerController::kFieldOfView / me.shooter->Current()->scopeX;
    EXPECT_LT(eyes.fieldOfView, MPPlayerController::kFieldOfView - 0.5f);
    EXPECT_GT(eyes.fieldOfView, zoomed + 0.5f) << "eased, not at once";
    RunFor(1.0f);
    EXPECT_NEAR(eyes.fieldOfView, zoomed, 0.2f);

    // Walking sideways leans the arms; through the sights a quarter as far.
    SetJoystickAxis("Horizontal", 1.0f);
    RunFor(1.0f);
    EXPECT_NEAR(Roll(*me.swayRoot), -me.swayDist * 0.25f, 0.05f);
    Press(Key::MouseRight);
    RunFor(1.0f);
    ASSERT_FALSE(me.shooter->aiming);
    EXPECT_NEAR(eyes.fieldOfView, MPPlayerController::kFieldOfView, 0.2f);
    EXPECT_NEAR(Roll(*me.swayRoot), -me.swayDist, 0.05f);
    SetJoystickAxis("Horizontal", -1.0f);
    RunFor(1.0f);
    EXPECT_NEAR(Roll(*me.swayRoot), me.swayDist, 0.05f);
    SetJoystickAxis("Horizontal", 0.0f);
    RunFor(1.0f);
    EXPECT_NEAR(Roll(*me.swayRoot), 0.0f, 0.05f);

    // The arms walk by the stick and run when it points ahead, lowered and pulled in; crouching stops the run, and
    // backing off keeps it as it was.
    Animator& arms = *me.armsAnim;
    const Vec3 rest = me.armRig->LocalPosition();
    SetJoystickAxis("Vertical", 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(arms.GetFloat("walkSpeed"), 1.0f, 0.02f);
    EXPECT_NEAR(arms.GetFloat("Sprint"), 1.0f, 0.02f);
    EXPECT_LT(me.armRig->LocalPosition().y, rest.y - 0.03f) << "the run's pose";
    Picture("arms running");
    SetJoystickAxis("Vertical", -1.0f);
    RunFor(0.3f);
    EXPECT_NEAR(arms.GetFloat("Sprint"), 1.0f, 0.02f);
    SetJoystickAxis("Vertical", 0.5f);
    Press(Key::LeftCtrl);
    RunFor(0.3f);
    EXPECT_NEAR(arms.GetFloat("Sprint"), 0.0f, 0.02f);
    EXPECT_NEAR(arms.GetFloat("walkSpeed"), 0.5f, 0.02f);
    Press(Key::LeftCtrl);
    SetJoystickAxis("Vertical", 0.0f);
    RunFor(0.5f);
    EXPECT_NEAR(arms.GetFloat("walkSpeed"), 0.0f, 0.02f);

    // A dance puts up an emoji that grows to half size and rocks, and takes it away with the dance.
    match.Stand(kTownSquare + Vec3(0, 0, 2), 180);
    me.Dance(1);
    EXPECT_FALSE(me.armRig->IsActiveSelf()) << "the dancer watches itself";
    EXPECT_EQ(SoundListener::Ears(), me.danceCam) << "and hears from the dance camera";
    EXPECT_FALSE(me.lookCamera->Get<SoundListener>()->IsEnabled());
    const Animator& hud = *MPUIManager::Instance->anim;
    EXPECT_FALSE(hud.GetBool("ShowFps"));
    ASSERT_TRUE(me.emoji->IsActiveSelf());
    EXPECT_LT(me.emoji->LocalScale().x, 0.1f) << "it pops up from nothing";
    RunFor(0.5f);
    EXPECT_NEAR(me.emoji->LocalScale().x, 0.5f, 0.01f);
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        widest = std::max(widest, std::abs(Roll(*me.emoji)));
    }
    EXPECT_GT(widest, 10.0f);
    EXPECT_LE(widest, 15.01f);
    Picture("emoji over the dancer");
    match.Require([&] { return !me.emoji->IsActiveSelf(); }, "the dance over", 4);
    EXPECT_TRUE(me.armRig->IsActiveSelf());
    EXPECT_EQ(SoundListener::Ears(), me.lookCamera);
    EXPECT_TRUE(hud.GetBool("ShowFps"));

    // Another player's dance shows its emoji to the game, for the length of the dance.
    MPPlayerController& theirs = *match.Hub().otherPlayers.front()->Get<MPPlayerController>();
    match.guest.client.SendCall(match.guest.avatar, "DanceOnOthers", std::vector<NetValue>{3}, RpcTarget::Others);
    match.Require([&] { return theirs.emoji->IsActiveSelf(); }, "the guest's emoji");
    RunFor(1.0f);
    PictureFrom("emoji over another dancer", theirs.Position() + Vec3(1.5f, 2.2f, -4.5f),
                theirs.Position() + kUp * 2.0f);
    match.Require([&] { return !theirs.emoji->IsActiveSelf(); }, "the guest's dance over", 5);

    // Killed by the guest, the game watches it through the death camera and says whose view it is.
    match.guest.client.SendCall(
        me.pv->ViewID(), "TakeDmgMP",
        std::vector<NetValue>{200, match.guest.avatar, me.Position(), me.myPrimaryWeapon, false}, RpcTarget::All);
    match.Require([&] { return !me.IsAlive; }, "the game's death");
    EXPECT_EQ(TextOf("Spectating"), "Spectating: " + match.guest.client.LocalPlayer().nickName);
    RunFor(1.0f);
    Picture("death camera spectating the guest");
}

} // namespace
} // namespace vex
