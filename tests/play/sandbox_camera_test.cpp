#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"
#include "game/player/phone/izorp.h"
#include "support/match_game.h"
#include "support/play_test.h"
#include "support/sandbox_round.h"

namespace vex {
namespace {

TEST_F(SandboxPlay, ThePhonesCameraTakesASelfieOfTheAvatarThatOthersSeeHoldingThePhone)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode);
    match.GuestJoins();
    match.GuestArrives(kPlaza + Vec3(0, 0, 6));
    MPPlayerController& me = *match.Hub().playerAvatar;

    // Tab and the phone's button work the same phone, which frees the pointer while it is out.
    Press(Key::Tab);
    EXPECT_TRUE(MPUIManager::Instance->mobileActive);
    EXPECT_TRUE(Sees("Camera app"));
    EXPECT_FALSE(MouseCapture::isMouseCaptureEnabled());
    Click("Phone button");
    RunFor(0.3f);
    EXPECT_FALSE(Sees("Camera app"));
    EXPECT_FALSE(MPUIManager::Instance->mobileActive);
    EXPECT_TRUE(MouseCapture::isMouseCaptureEnabled());
    match.Require([&] { return match.guest.GotCall("RPC_ClosePhone"); }, "the guest told the phone is away");

    // From the phone's camera app: the avatar's double holds the phone up, and the HUD gives way to the camera's.
    Press(Key::Tab);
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
    EXPECT_TRUE(Sees("City map"));
    const Ref<Object>& playground = MPUIManager::Instance->ppGroundMap;
    EXPECT_FALSE(playground && playground->IsActiveSelf()) << "no arena's picture over the city";
    EXPECT_FALSE(Sees("Shutter"));
    EXPECT_EQ(me.look->invertPitch, 1.0f);
    EXPECT_EQ(me.walker->GetSpeed(), MPPlayerController::kNormalSpeed);
    match.Require([&] { return match.guest.GotCall("RPC_ClosePhone"); }, "the guest told the phone is away");

    // A blast that fells the avatar puts the phone away, and the HUD comes back.
    Press(Key::Tab);
    Press(Key::C);
    ASSERT_TRUE(Sees("Shutter"));
    me.TakeDamageFromExplosion(1000, 0);
    match.Require([&] { return !Sees("Shutter"); }, "the camera closed");
    EXPECT_FALSE(IZorp::instance->isSelfie);
    EXPECT_FALSE(me.selfieZorp->IsActive());
}

TEST_F(SandboxPlay, TheChatKeyWithTheCameraUpLeavesEscapeAndTheCamerasKeysWorking)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode);
    match.GuestJoins();
    match.GuestArrives(kPlaza + Vec3(0, 0, 6));
    Press(Key::Tab);
    Press(Key::C);
    ASSERT_TRUE(Sees("Shutter"));
    ASSERT_TRUE(IsPointerCaptured());

    // The chat lies under the camera's screen, where its field could hear no key, so none goes to it.
    Press(Key::Return);
    EXPECT_FALSE(TextField::Focused());
    Press(Key::Escape);
    RunFor(0.5f);
    EXPECT_TRUE(Sees("Leave match"));
    Press(Key::Escape);
    RunFor(0.5f);
    Press(Key::Y);
    RunFor(0.2f);
    EXPECT_FALSE(Sees("Shutter"));
    EXPECT_TRUE(Sees("Chat button"));
}

} // namespace
} // namespace vex
