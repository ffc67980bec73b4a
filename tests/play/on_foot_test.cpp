/*
 * Plays the character on foot with simulated keys, mouse and touches, and checks where they end up
 * and what the HUD shows. Each test loads the city, brings the player to a known spot, and lets
 * game time pass before it looks at the result. Waits with an outcome in doubt go through
 * RunUntil, whose result is asserted, so a test stops there instead of checking a state that never
 * came. The later tests follow the chain from a fall or a hit to the ragdoll, getting up, healing,
 * death and revival.
 */
#include "support/play_test.h"

#include "content/scenes/city/places.h"
#include "content/templates/loose_props.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/player/ragdoll/player_ragdoll.h"
#include "game/vehicles/vehicle_parent.h"
#include "services/device/device.h"

namespace vex {
namespace {

/// Open, level and free of traffic.
Spot Range()
{
    return SpotOf(Place::RunwayStart);
}

/// Open, level and free of traffic.
Spot Pitch()
{
    return SpotOf(Place::FootballPitch).Moved({8, 0, -12});
}

// The teleport comes first, so that the height is counted from the pitch and not from wherever the
// player stood. Callers wait for the landing themselves.
void DropFrom(Playthrough& play, float height)
{
    play.Teleport(Pitch().position);
    play.Player().Owner().Translate(kUp * height);
}
float HealthShown()
{
    // Reads the drawn bar and not the health field, so that a test can compare the two. A bar
    // filled to 0.37 gives 37 when full health is 100.
    return UIManager::Instance->healthBarImg->fill * PlayerController::kFullHealth;
}

TEST_F(OnFootPlay, WalksTurnsAndJumpsByKeysAndMouse)
{
    StartInCity();
    Picture("start");
    Teleport(Pitch().position, 0);
    HoldFor(Key::W, 1);
    // One second of W covers nine units, which fixes the running speed the diagonal is measured
    // against below.
    EXPECT_LT(Distance(Player().Position(), Pitch().position + kForward * 9.0f), 0.3f);

    // At the default sensitivity the width of the display is 500 degrees.
    MoveMouse({-1280.0f * 90 / 500, 0});
    // The move above is -230.4 pixels, a quarter turn to the left. From here W runs along -kRight
    // and D along kForward, which is why the expected direction is their sum.
    RunFor(0.5f);
    Hold(Key::D);
    const Vec3 before = Player().Position();
    HoldFor(Key::W, 1);
    Release(Key::D);
    EXPECT_LT(Distance(Player().Position(), before + Normalized(kForward - kRight) * 9.0f), 0.3f)
        << "no faster on a diagonal";

    // A third of a second catches the jump near its top, and the second after that is enough to
    // land. The landing must not count as a fall that floors the character.
    Press(Key::Space);
    RunFor(0.35f);
    EXPECT_GT(Player().Position().y, kStreetLevel + 1.2f);
    RunFor(1);
    EXPECT_NEAR(Player().Position().y, kStreetLevel, 0.05f);
    EXPECT_FALSE(Player().IsRagdoll());
}

TEST_F(OnFootPlay, CrossesTheRoadThroughTheConesAndOverTheKerbs)
{
    StartInCity();
    // Two cones stand on the kerb ahead.
    const Vec3 pavement = OnStreet(kAvenues[3] + kWalkOffset, kStreets[7] + 15);
    Teleport(pavement, -90);
    RunFor(0.5f);
    Hold(Key::W);
    float lowest = pavement.y;
    float highest = pavement.y;
    for (float time = 0.0f; time < 2.6f; time += Stage::kFrame) {
        // The height is sampled after every frame, because a hop at a kerb would be over long
        // before a check at the far side.
        RunFrames();
        lowest = std::min(lowest, Player().Position().y);
        highest = std::max(highest, Player().Position().y);
    }
    Release(Key::W);
    Picture("across-the-road");
    EXPECT_LT(Player().Position().x, kAvenues[3] - kWalkOffset + 0.5f) << "on the far pavement";
    EXPECT_LT(highest - lowest, 0.05f) << "no bump at a kerb";
}

// Each key is pressed twice, once to let the pointer go and once to capture it again. The mouse
// moves in between, and the yaw must come back exactly equal, so not even a late share of that
// movement may reach the view.
TEST_F(OnFootPlay, TheMouseTurnsTheViewOnlyWhileItIsCaptured)
{
    StartInCity();
    const float yaw = Player().look->yaw;
    for (const Key toggle : {Key::M, Key::Escape, Key::RightShift}) {
        Press(toggle);
        RunFor(0.5f);
        MoveMouse({200, 0});
        Press(toggle);
        RunFor(0.5f);
        EXPECT_EQ(Player().look->yaw, yaw) << KeyName(toggle);
        EXPECT_TRUE(IsPointerCaptured()) << KeyName(toggle);
    }
}

TEST_F(OnFootPlay, OnAPhoneOnlyTouchesRightOfTheJoystickTurnTheView)
{
    // Set before the city starts, so that everything it sets up finds a phone.
    Device().isPc = false;
    StartInCity();
    const auto turnBySwipeFrom = [&](float x) {
        const float before = Player().look->yaw;
        QueueInput({.type = InputEvent::Type::TouchDown, .position = {x, 400}});
        QueueInput({.type = InputEvent::Type::TouchUp, .position = {x + 64, 400}});
        // The mouse moves too, and must be ignored on a phone. Were it counted, its 100 pixels
        // would add some 39 degrees to either result.
        MoveMouse({100, 0});
        return Player().look->yaw - before;
    };
    EXPECT_EQ(turnBySwipeFrom(300), 0.0f);
    // 64 pixels at 500 degrees to 1280 pixels make 25 degrees, so the swipe alone accounts for the
    // whole turn.
    EXPECT_NEAR(turnBySwipeFrom(700), 25.0f, 0.01f);
}

TEST_F(OnFootPlay, AFallHurtsAndTheCharacterGetsUpAndHeals)
{
    StartInCity();
    const Spot deck = SpotOf(Place::LookoutTop);
    Teleport(deck.position, deck.yaw);
    RunFor(0.5f);
    Picture("diving-board");
    Hold(Key::W);
    // W stays down until the player is two units below the deck, which makes sure they have left
    // the edge and not stopped on it.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().y < deck.position.y - 2.0f; }, 3));
    Release(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Player().IsRagdoll(); }, 4));
    const int hurt = PlayerController::kFullHealth - Player().health;
    EXPECT_GT(hurt, 8);
    EXPECT_NEAR(HealthShown(), Player().health, 1);
    RunFor(0.9f);
    Picture("ragdoll");
    EXPECT_LT(Player().PlayerRoot->Position().y, kStreetLevel + 0.4f) << "it must topple, not balance on its feet";

    ASSERT_TRUE(RunUntil([&] { return !Player().IsRagdoll(); }, 8));
    RunFor(40);
    EXPECT_NEAR(Player().Position().y, kStreetLevel, 0.05f);
    EXPECT_TRUE(Player().health == 98 || Player().health == 99) << "healing stops short of full";
    // The character must have got up unaided; the log line belongs to the fallback that the next
    // test provokes.
    EXPECT_FALSE(Logged("forced stand"));
}

TEST_F(OnFootPlay, ARagdollThatNeverRestsIsStoodUpOnceWhereItLies)
{
    StartInCity();
    DropFrom(*this, 24);
    ASSERT_TRUE(RunUntil([&] { return Player().IsRagdoll(); }, 3));
    // Something keeps it rolling, so that every try to get up fails until it is made to.
    Body& hip = *Player().PlayerRagdoll->Child(PlayerRagdoll::kHipChild)->Get<Body>();
    Vec3 lying;
    // The condition runs while the game does and has a side effect: it pushes the hip again each
    // time. It tests for the ragdoll first, so that `lying` keeps the last place before the
    // character stood up.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Player().IsRagdoll())
                return true;
            lying = hip.Position();
            // Only the sideways speed is replaced. Keeping the vertical part lets the body go on
            // falling and resting on the ground.
            hip.SetVelocity({1, hip.Velocity().y, 0});
            return false;
        },
        20));
    EXPECT_TRUE(Logged("forced stand"));
    EXPECT_LT(Distance(Flat(Player().Position()), Flat(lying)), 0.5f);

    // Walking away first makes a second stand-up visible, since it would bring the player back to
    // where the body lay.
    HoldFor(Key::W, 0.5f);
    const Vec3 walked = Player().Position();
    RunFor(2);
    EXPECT_LT(Distance(Player().Position(), walked), 0.1f) << "nothing stands it up again";
}

TEST_F(OnFootPlay, GrabsACrateAndThrowsItBySwingingTheView)
{
    StartInCity();
    Teleport(Pitch().position, 0);
    const Ref<Object> crate = NewLooseProp(LooseProp::Crate, Pitch().position + kForward * 3.0f);
    LookAt(crate->Position() + kUp * 0.2f);
    Press(Key::F);
    // Raising the view from the crate to eye level lifts the crate with it, clear of the street.
    LookAt(Player().look->Position() + kForward * 10.0f);
    RunFor(1);
    EXPECT_GT(crate->Position().y, kStreetLevel + 1.0f);
    Picture("holding");

    // Ten quick steps swing the view about 55 degrees to the left, and the second F lets go in
    // mid-swing. The crate takes its speed from that swing: it was held close by and must come
    // down more than seven units away.
    for (int i = 0; i < 10; ++i)
        MoveMouse({-14, 4});
    Press(Key::F);
    RunFor(3);
    EXPECT_GT(Distance(crate->Position(), Player().Position()), 7.0f);

    // Left far behind, it loses its body; grabbed again, it has one.
    Teleport(SpotOf(Place::Plaza).position);
    RunFor(8);
    EXPECT_FALSE(crate->Get<Body>());
    Teleport(OnStreet(crate->Position().x, crate->Position().z - 3));
    LookAt(crate->Position() + kUp * 0.1f);
    Press(Key::F);
    EXPECT_TRUE(crate->Get<Body>());

    // Destroyed while still held. The view then goes up to where there is nothing to grab, and the
    // button has to disappear although its crate no longer exists.
    Destroy(crate);
    LookAt(Player().look->Position() + kUp);
    EXPECT_FALSE(UIManager::Instance->grabBtn->IsActive());
}

TEST_F(OnFootPlay, DiesOfAFallAndIsRevivedByAVideo)
{
    StartInCity();
    // With so little health left, the drop is sure to kill and not merely hurt.
    Player().health = 10;
    DropFrom(*this, 30);
    ASSERT_TRUE(RunUntil([&] { return !Player().IsAlive; }, 4));
    RunFor(4);
    Picture("game-over");

    Click("Revive");
    ASSERT_TRUE(RunUntil([&] { return Player().IsAlive; }));
    RunFor(1);
    EXPECT_FALSE(Player().IsRagdoll());
    EXPECT_EQ(HealthShown(), 100);
    // Game time must run at full speed again, or the walk below would fall short.
    EXPECT_EQ(TimeScale(), 1.0f);
    const Vec3 before = Player().Position();
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(Distance(Player().Position(), before), 4.0f);
}

TEST_F(OnFootPlay, DiesAtTheWheelAndIsRevivedOnFoot)
{
    StartInCity();
    const Spot parking = SpotOf(Place::RunwayStart).Moved({0, kVehicleRideHeight, 12});
    // A copy of the garage's saloon, twelve units along the runway from where the player is put,
    // and raised by the ride height so that it starts on its wheels.
    Clone(*Hub().garageCars[vehicle_id::kSaloon], parking.position, parking.Rotation());
    Teleport(Range().position, Range().yaw);
    RunFor(1);
    WalkTo(parking.position, 3.0f);
    ASSERT_TRUE(SeesText("Drive"));
    Press(Key::F);
    RunFor(1);
    ASSERT_TRUE(Hub().InTheCar);

    Player().TakeDamage(PlayerController::kFullHealth); // as a crash would
    ASSERT_TRUE(RunUntil([&] { return Sees("Revive"); }));
    RunFor(1);
    Picture("wrecked");
    Click("Revive");
    ASSERT_TRUE(RunUntil([&] { return Player().IsAlive; }));
    RunFor(1);
    // Revival has to take the player out of the car as well as restore their health. The walk at
    // the end shows that the keys move the character again and not the vehicle.
    EXPECT_FALSE(Hub().InTheCar);
    EXPECT_FALSE(Player().IsRagdoll());
    const Vec3 before = Player().Position();
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(Distance(Player().Position(), before), 4.0f);
}

} // namespace
} // namespace vex
