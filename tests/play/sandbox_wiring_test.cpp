/*
 * Plays rounds of the sandbox mode through a Match, which opens the room, places the avatar and,
 * for the test about police, brings in a guest that talks over the network. Each test waits with
 * Require for the round to start, acts by keys or by calls on the hub, and reads the outcome from
 * the HUD, the scene and the hub. The tests that need a driver share TakeTheWheel, which leaves
 * the check of InTheCar to them. Effects can come some frames after their cause, so the waits
 * between the steps are needed before the later reads.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_pickups.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/vehicles/mp_car_spawner.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/vehicles/drivetrain/gas_motor.h"
#include "game/vehicles/effects/tire_marks.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/match_game.h"
#include "support/play_test.h"
#include "support/sandbox_round.h"

namespace vex {
namespace {

using namespace room_events;

/// Beside the car of that spawn point, and in at the driver's door.
NetCar& TakeTheWheel(Match& match, int point)
{
    // The point must have its car by now, since spawnedCar is followed at once without a wait.
    NetCar& car = *MPCarSpawner::PointAt(point)->spawnedCar->Get<NetCar>();
    const Object& body = car.Owner();
    // Minus Right() is the car's left side; the avatar stands 0.3 further out than exitDist and
    // faces the same way as the car.
    match.Stand(body.Position() - body.Right() * (car.vp->exitDist + 0.3f), EulerAngles(body.Rotation()).y);
    // The prompt alone could belong to another car nearby, so the hub's carToDrive must be this
    // one before F is pressed.
    match.Require([&] { return match.game.Sees("Drive") && match.Hub().carToDrive == car.Get<MobileInputGet>(); },
                  "the car on offer");
    match.game.Press(Key::F);
    return car;
}

TEST_F(SandboxPlay, TheRoundStartsWithTheRoomAndAnAmmoBoxPaysCash)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    // Alone in the city, the player plays at once: nobody is waited for.
    match.Require([&] { return match.Hub().gameStarted; }, "the round under way for one player");
    EXPECT_FALSE(match.Hub().waitingForPlayers);
    EXPECT_FALSE(SeesText("Waiting for players"));
    EXPECT_FALSE(SeesText("Starting in"));

    // A dead player's box lies ahead: in the sandbox it is a heap of cash worth 50, and no ammunition.
    SandBoxPC& me = *SandBoxPC::Local();
    match.Stand(kOutsideSafeZone, 0);
    // With a yaw of 0 the avatar looks along +Z, so this spot is 5 in front of it and out of reach
    // until the test steps there.
    const Vec3 ahead = kOutsideSafeZone + Vec3(0, 0, 5);
    RoomService::InstantiateRoomObject(MPGameManager::kAmmoTemplate, ahead + Vec3(0, 1, 0), Quat{});
    match.Require([&] { return !scenes::FindAll<MPPickUp>().empty(); }, "the box in the city");
    RunFor(0.1f);
    Object& box = scenes::FindAll<MPPickUp>().front()->Owner();
    // Child(2) needs at least three children; the ASSERT ends the test before an index out of
    // range.
    ASSERT_GT(box.ChildCount(), 2u);
    EXPECT_FALSE(box.Child(0)->IsActiveSelf());
    EXPECT_TRUE(box.Child(2)->IsActiveSelf()) << "the cash look";
    // The id is kept because the box is destroyed on pickup: afterwards its reference must not be
    // used, and the room can still be asked for the number.
    const int id = box.Get<NetView>()->ViewID();
    const MPWeapon& gun = *match.Hub().shooter->Current();
    // Spare and loaded rounds are added up, so a reload that moves some from one to the other does
    // not look like a change.
    const int rounds = gun.ammo + gun.loadedBullets;
    const int cash = me.moneh;
    Picture("cash box");
    match.Stand(ahead, 0);
    // Any change ends the wait; the exact sum is compared after it, so a wrong amount fails there
    // instead of running out the time.
    match.Require([&] { return me.moneh != cash; }, "the box picked up");
    EXPECT_EQ(me.moneh, cash + SandBoxPC::kAmmoBoxCash);
    EXPECT_EQ(gun.ammo + gun.loadedBullets, rounds);
    match.Require([&] { return !RoomService::Find(id); }, "the box taken away");
}

TEST_F(SandboxPlay, ShotsAtAnOfficerShowTheHalfTheyTake)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    match.GuestJoins();
    match.GuestArrives(kPlaza);
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the round");
    // The guest makes the call on its own avatar and sends it to the others, so this game learns
    // of the uniform as it would from a real remote player.
    match.guest.client.SendCall(match.guest.avatar, "RPC_BecomePolice", std::vector<NetValue>{}, RpcTarget::Others);
    const SandBoxPC& officer = *match.Hub().otherPlayers.front()->Get<SandBoxPC>();
    match.Require([&] { return officer.IsPolice; }, "the guest in uniform");

    const Vec3 target = kOutsideSafeZone + Vec3(0, 0, 6);
    match.guest.StandAt(target, Euler(0, 180, 0));
    // The guest's move has to travel over the network first; shooting before the avatar is within
    // 0.3 of the target would aim at empty ground.
    match.Require([&] { return Distance(match.Hub().otherPlayers.front()->Position(), target) < 0.3f; },
                  "the officer beyond the safe zone");
    match.Stand(kOutsideSafeZone, 0);
    // Reads the damage from the latest TakeDmgMP call that reached the guest, or -1 while there is
    // none, which is what keeps the loop below firing.
    const auto sent = [&] {
        const NetCall* hit = match.guest.LastCall("TakeDmgMP");
        return hit ? std::get<int>(hit->args.front()) : -1;
    };
    // A shot may miss, so up to 20 bursts are fired. The condition given to Until never holds,
    // which makes it a plain pause of 0.2 seconds for the call to arrive.
    for (int shot = 0; shot < 20 && sent() < 0; ++shot) {
        HoldFor(Key::MouseLeft, 0.2f);
        (void)match.Until([] { return false; }, 0.2f);
    }
    ASSERT_GT(sent(), 0) << "the officer was never hit";
    std::vector<std::string> shown;
    for (const Ref<Animator>& number : MPUIManager::Instance->damageUI->damageText)
        shown.push_back(number->Owner().Child(0)->Child(0)->Get<Label>()->text);
    // The numbers on screen are a set of labels, so the amount is looked for among them all,
    // written with its minus sign.
    const auto showed = [&](int number) { return std::ranges::find(shown, fmt::format("-{}", number)) != shown.end(); };
    // The call carries the full damage while the shooter sees half, in whole numbers: 25 sent
    // would show as -12. As sent() is above zero here, the half and the whole can't be the same
    // text.
    EXPECT_TRUE(showed(sent() / 2)) << "what police lose of " << sent();
    EXPECT_FALSE(showed(sent()));
    Picture("damage to an officer");
}

TEST_F(SandboxPlay, BailingOutOfASharedCarThrowsTheAvatarClear)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the round");
    NetCar& car = TakeTheWheel(match, 0);
    ASSERT_TRUE(match.Hub().InTheCar);
    // Gets the car moving first, so that the jump is made from a car under way.
    HoldFor(Key::W, 1.5f);

    MPPlayerController& avatar = *match.Hub().playerAvatar;
    // Shift must already be down when E is pressed, and is let go only afterwards: the two
    // together are the jump.
    Hold(Key::LeftShift);
    Press(Key::E);
    Release(Key::LeftShift);
    RunFor(0.2f);
    EXPECT_FALSE(match.Hub().InTheCar);
    EXPECT_FALSE(car.driver->IsActiveSelf()) << "the seat is given up";
    ASSERT_TRUE(avatar.PlayerRagdoll->IsActiveSelf()) << "the avatar tumbles as a ragdoll";
    EXPECT_TRUE(Logged("jump velocity"));
    Picture("bailing out");
    match.Require([&] { return !avatar.PlayerRagdoll->IsActiveSelf(); }, "the avatar back on its feet", 20);
    EXPECT_TRUE(avatar.Owner().IsActive());
}

TEST_F(SandboxPlay, TheDriverHasTheCarsOwnControls)
{
    Match match(*this);
    match.OpenRoom(kSandboxMap, kSandboxMode, kLongRound);
    match.Require([&] { return match.Hub().gameStarted; }, "the start of the round");
    // A car round the plaza with nitro, if there is one.
    int point = 0;
    for (int each = 0; each < 6; ++each)
        if (const Ref<GasMotor> engine = MPCarSpawner::PointAt(each)->spawnedCar->GetInChildren<GasMotor>();
            engine && engine->canBoost) {
            // The first car that can boost wins. If none can, point stays 0 and the nitro steps
            // further down are left out.
            point = each;
            break;
        }
    NetCar& car = TakeTheWheel(match, point);
    ASSERT_TRUE(match.Hub().InTheCar);
    const Object& body = car.Owner();
    MPUIManager& hud = *MPUIManager::Instance;
    const Ref<GasMotor> motor = car.GetInChildren<GasMotor>();
    // Not every vehicle need have a GasMotor; the null test comes first, so canBoost is read only
    // from a motor that exists.
    const bool boosts = motor && motor->canBoost;
    EXPECT_EQ(hud.nosSlider->Owner().IsActive(), boosts) << "the nitro tank for a car that boosts";
    EXPECT_EQ(hud.carShootBtn->IsActiveSelf(), static_cast<bool>(car.vp->rocket));
    EXPECT_FALSE(hud.heightSlider->IsActiveSelf()) << "no hover height for a car on wheels";
    const auto smoking = [](const Ref<TireMarkCreate>& wheel) { return !wheel->debrisParticles.empty(); };
    EXPECT_TRUE(std::ranges::any_of(body.GetAllInChildren<TireMarkCreate>(), smoking))
        << "the rear wheels' skid smoke, from the match's effects";
    EXPECT_FALSE(Sees("Reset")) << "the reset comes a moment after getting in";
    match.Require([&] { return Sees("Reset"); }, "the reset button", 5);

    // Stunt mode turns its switch on, and the reset puts the car back on its wheels, a little higher.
    Press(Key::Tab);
    // Tab flips stunt mode. It is pressed four times in this test, on, off, on, off, so the mode
    // is off again before the reset and the exit are tried.
    EXPECT_EQ(hud.stuntImg->sprite, hud.stuntOn);
    EXPECT_TRUE(car.Get<MobileInputGet>()->useAccelerometer);
    Press(Key::Tab);
    EXPECT_EQ(hud.stuntImg->sprite, hud.stuntOff);
    if (boosts) {
        HoldFor(Key::W, 0.5f);
        Hold(Key::LeftShift);
        RunFor(0.5f);
        Release(Key::LeftShift);
        // The slider is held against the motor's own boost, not a fixed figure, so the check
        // stands whatever half a second of boosting costs.
        EXPECT_FLOAT_EQ(hud.nosSlider->Value(), motor->boost) << "the tank follows the boost spent";
    }
    Press(Key::Tab);
    EXPECT_EQ(TextOf("Stunt score"), "Score: 0");
    // Dropped from a height, the car's fall is captioned as a jump, and the landing scores it.
    car.Owner().SetPose(body.Position() + kUp * 4.0f, body.Rotation());
    // Only the start of the caption is compared, because the figure after it depends on how the
    // fall goes.
    EXPECT_TRUE(RunUntil([&] { return TextOf("Stunt").starts_with("跳跃: "); }, 1)) << TextOf("Stunt");
    EXPECT_TRUE(RunUntil([&] { return TextOf("Stunt score").starts_with("分数: "); }, 3)) << TextOf("Stunt score");
    Press(Key::Tab);
    EXPECT_EQ(hud.stuntImg->sprite, hud.stuntOff);
    EXPECT_EQ(TextOf("Stunt score"), "");
    EXPECT_EQ(TextOf("Stunt"), "");
    HoldFor(Key::W, 1.0f);
    EXPECT_TRUE(Sees("Speedometer"));
    EXPECT_FALSE(car.vp->carName.empty());
    EXPECT_EQ(TextOf("Vehicle name"), car.vp->carName);
    EXPECT_NE(TextOf("Speed"), "0 MPH") << "the speedometer follows the car";
    Picture("the car's own controls");
    // A copy is needed: body refers to the live car, whose position changes with the reset.
    const float height = body.Position().y;
    Press(Key::R);
    EXPECT_GT(body.Position().y, height + 2.0f);
    EXPECT_FALSE(Sees("Reset")) << "one reset, then a pause";
    Press(Key::F);
    EXPECT_FALSE(match.Hub().InTheCar);
    // Time goes on after getting out, so a button that came back late would be caught too.
    RunFor(3.5f);
    EXPECT_FALSE(hud.carResetBtn->IsActiveSelf()) << "no reset on foot";

    // A car ordered on foot comes down in front of the avatar with the conjuring sparkle.
    MPGameManager& hub = match.Hub();
    hub.OrderDrifty();
    hub.SpawnOrderedCar();
    RunFrames(1); // The car plays it as it starts.
    const ParticleSystem& sparkle = *MPFxManager::Instance->carSpawnPs;
    EXPECT_TRUE(sparkle.IsPlaying());
    const Object& me = hub.playerAvatar->Owner();
    // The effect belongs 7 in front of the avatar and 8 above it, measured from where the avatar
    // stands now; it must not move between the order and this line.
    EXPECT_LT(Distance(sparkle.Owner().Position(), me.Position() + me.Forward() * 7.0f + Vec3(0, 8, 0)), 0.01f);

    // Each of the phone's other orders makes its own vehicle; a catalogue entry that is not there makes none.
    using Order = void (MPGameManager::*)();
    for (const Order order : {&MPGameManager::OrderLambo, &MPGameManager::OrderTukTuk, &MPGameManager::OrderTank}) {
        // Cleared before each order, so that the vehicle left from the one before can't satisfy
        // the ASSERT below.
        hub.CarToSpawn = {};
        (hub.*order)();
        ASSERT_TRUE(hub.CarToSpawn);
        const std::size_t before = scenes::FindAll<VehicleParent>().size();
        hub.SpawnOrderedCar();
        RunFrames();
        EXPECT_EQ(scenes::FindAll<VehicleParent>().size(), before + 1);
    }
    const std::size_t before = scenes::FindAll<VehicleParent>().size();
    hub.SpawnFormula();
    hub.SpawnCar(-1);
    hub.SpawnCar(1000);
    RunFrames();
    // Three calls, one vehicle: SpawnFormula adds it, while -1 and 1000 lie outside the catalogue
    // and add nothing.
    EXPECT_EQ(scenes::FindAll<VehicleParent>().size(), before + 1);
}

} // namespace
} // namespace vex
