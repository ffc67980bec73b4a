#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"
#include "game/player/phone/izorp.h"
#include "support/match_game.h"
#include "support/play_test.h"

namespace vex {
namespace {

constexpr int kSandboxMap = 3;
constexpr Vec3 kPlaza{-150, 0.8f, 8};

TEST_F(SandboxPlay, ThePhonesCameraTakesASelfieOfTheAvatarThatOthersSeeHoldingThePhone)
{
    Match match(*this);
    match.ConnectGame(kSandboxMap, kSandboxMode);
    match.Net().CreateRoom();
    match.EnterMatchScene();
    match.GuestJoins();
    match.GuestArrives(kPlaza + Vec3(0, 0, 6));
    MPPlayerController& me = *match.Hub().playerAvatar;

    // From the phone's camera app: the avatar's double holds the phone up, and the HUD gives way to the camera's.
    Press(Key::Y);
    EXPECT_TRUE(Sees("Camera app"));
    Press(Key::C);
    RunFor(0.2f);
    EXPECT_FALSE(Sees("Sandbox phone"));
    EXPECT_TRUE(me.selfieCam->Owner().IsActive());
    EXPECT_TRUE(me.selfieZorp->IsActive());
    EXPECT_FALSE(me.armRig->IsActive());
    EXPECT_TRUE(Sees("Shutter"));
    EXPECT_FALSE(Sees("Mini map"));
    EXPECT_EQ(me.walker->GetSpeed(), MPPlayerController::kSelfieSpeed);
    // It opens facing the player, so the stick and the look turn the other way.
    EXPECT_EQ(me.walker->inverseDirection, -1.0f);
    EXPECT_EQ(me.look->invertPitch, -1.0f);
    match.Require([&] { return match.guest.GotCall("RPC_OpenPhone"); }, "the guest told of the phone");
    Picture("selfie");

    // Zoom, and a flip back to the view ahead that resets it.
    Hold(Key::K);
    RunFor(0.5f);
    Release(Key::K);
    EXPECT_LT(me.selfieCam->fieldOfView, 60.0f);
    Press(Key::X);
    EXPECT_EQ(me.selfieCam->fieldOfView, 60.0f);
    EXPECT_EQ(MPUIManager::Instance->camSLider->Value(), 0.0f);
    EXPECT_EQ(me.walker->inverseDirection, 1.0f);
    Press(Key::X);

    // The photo leaves the buttons out, and opens its preview while the match goes on.
    Press(Key::Space);
    RunFor(0.02f);
    EXPECT_TRUE(Sees("Photo logo"));
    EXPECT_FALSE(Sees("Shutter"));
    EXPECT_TRUE(RunUntil([&] { return Sees("Photo picture"); }, 2.0f));
    EXPECT_TRUE(Sees("Shutter"));
    EXPECT_GT(TimeScale(), 0.0f);
    Picture("photo");
    Press(Key::Escape);
    EXPECT_FALSE(Sees("Photo picture"));

    // Closing gives the avatar its own view, pace and HUD back.
    Press(Key::Y);
    RunFor(0.2f);
    EXPECT_FALSE(me.selfieCam->Owner().IsActive());
    EXPECT_TRUE(me.armRig->IsActive());
    EXPECT_TRUE(Sees("Mini map"));
    EXPECT_FALSE(Sees("Shutter"));
    EXPECT_EQ(me.look->invertPitch, 1.0f);
    EXPECT_EQ(me.walker->GetSpeed(), MPPlayerController::kNormalSpeed);
    match.Require([&] { return match.guest.GotCall("RPC_ClosePhone"); }, "the guest told the phone is away");

    // A blast that fells the avatar puts the phone away, and the HUD comes back.
    Press(Key::Y);
    Press(Key::C);
    ASSERT_TRUE(Sees("Shutter"));
    me.TakeDamageFromExplosion(1000, 0);
    match.Require([&] { return !Sees("Shutter"); }, "the camera closed");
    EXPECT_FALSE(IZorp::instance->isSelfie);
    EXPECT_FALSE(me.selfieZorp->IsActive());
}

} // namespace
} // namespace vex
