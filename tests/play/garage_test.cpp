/*
 * Drives cars into the garage, the car studio and the dealer's lot through key presses and clicks,
 * then checks the bank balance, the car's parts and who is in control. A scenario usually parks a
 * saloon facing a doorway, walks the player in with GetIn and rolls forward with DriveUntil until
 * the place reacts. The helpers build on one another in that order, since GetIn needs a settled
 * car and DriveUntil needs a seated player. Refs to cars double as probes, because they turn false
 * once a sale or a repair has destroyed the car.
 */
#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/physics/body.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/saves/bank.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/damage/vehicle_damage.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/garage/car_studio.h"
#include "game/vehicles/garage/garage.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/vehicles/wheels/wheel.h"
#include "services/ads/ad_network.h"
#include "support/people_steps.h"
#include "support/play_test.h"

#include <stdexcept>

namespace vex {
namespace {

/// A saloon on the road, `distance` out from a doorway and facing in through it.
Ref<VehicleParent> ParkFacing(Playthrough& game, const Spot& doorway, float distance)
{
    // Moved works in the doorway's own frame, so the car stands straight out from the opening
    // whichever way the building faces, and the half turn points its nose back at it.
    const Spot spot = doorway.Moved({0, kVehicleRideHeight, distance}, 180);
    Object& car = Clone(*game.Hub().garageCars[vehicle_id::kSaloon], spot.position, spot.Rotation());
    car.name = "Test car";
    // The second lets the clone come to rest on its wheels before anyone measures from it or walks
    // up to it.
    game.RunFor(1);
    return car.Get<VehicleParent>();
}

void GetIn(Playthrough& game, const VehicleParent& car)
{
    // Starts the player four units to the car's left, turned towards it, so the short walk ends at
    // its side. Without the prompt the F press would do nothing useful, hence the throw before it.
    const Vec3 beside = Flat(car.Position() - car.Right() * 4.0f) + kUp;
    game.Teleport(beside, YawOf(car.Position() - beside));
    game.WalkTo(car.Position(), 2.5f);
    if (!game.SeesText("Drive"))
        throw std::runtime_error("The car is not offered");
    game.Press(Key::F);
    game.RunFor(1);
}

/// Holds the throttle until `arrived`, then brakes to a stop.
void DriveUntil(Playthrough& game, const std::function<bool()>& arrived, float seconds = 15.0f)
{
    game.Hold(Key::W);
    // The result is kept rather than acted on at once, so that the throttle is released and the
    // car braked before a failure throws. It says that the condition held at some moment, not that
    // it still holds after braking.
    const bool isThere = game.RunUntil(arrived, seconds);
    game.Release(Key::W);
    game.HoldFor(Key::S, 1.0f);
    game.RunFor(1);
    if (!isThere) {
        game.Picture("stuck");
        throw std::runtime_error("The car never got there");
    }
}

TEST_F(GaragePlay, ACustomisedCarWaitsInTheGarageAfterARelaunch)
{
    StartInCity({.money = 5000});
    EmptyTheStreets(); // Nobody to run down on the way in or out.
    StandFacing("Garage for sale", 4.0f);
    Press(Key::F);
    // Read after the purchase, so the sums below do not depend on what the garage costs.
    const int afterGarage = Bank::Instance->MyMoney;

    const Ref<VehicleParent> car = ParkFacing(*this, SpotOf(Place::StudioDoor), 20);
    GetIn(*this, *car);
    DriveUntil(*this, [&] { return Sees("Customise"); });
    Picture("studio-offered");
    Press(Key::Return);
    RunFor(1.5f);
    Picture("studio-overview");

    Click("Paint");
    RunFor(1.5f);
    const int paint = car->myMeshId;
    Click("Next colour");
    RunFor(0.5f);
    EXPECT_NE(car->myMeshId, paint);
    Picture("studio-paint");
    // B buys and Backspace leaves the menu. The order matters, because a colour that is only tried
    // on is undone on leaving.
    Press(Key::B);
    Press(Key::Backspace);

    Press(Key::Digit3);
    RunFor(1.5f);
    HoldFor(Key::E, 0.6f);
    RunFor(0.5f);
    Picture("studio-tyres");
    Press(Key::B);
    Press(Key::Backspace);

    Press(Key::Digit4);
    RunFor(1.5f);
    Press(Key::N);
    RunFor(0.5f);
    Picture("studio-nitro");
    EXPECT_TRUE(Sees("Nitro owned"));
    Press(Key::Backspace);
    // Paint, tyres and nitro together must cost 850, and nothing else in the studio may have
    // charged the player.
    EXPECT_EQ(Bank::Instance->MyMoney, afterGarage - 150 - 200 - 500);
    Press(Key::Escape);
    RunFor(1.0f);

    // Plain copies of the paint and the front tyre size, taken once the studio is closed. They
    // outlive the relaunch, whereas the car they came from does not.
    const int paid = car->myMeshId;
    const float front = car->wheels[0]->Owner().LocalScale().x;
    EXPECT_GT(front, 1.2f);
    GetIn(*this, *car);
    // The car must leave the studio under its own power before it is moved across town.
    DriveUntil(*this, [&] { return Distance(car->Position(), Find("Studio stage").Position()) > 14; });
    // Skip the drive across town.
    const Spot doorway = SpotOf(Place::Garage).Moved(kForward * (kGarageSize.z / 2));
    const Spot outside = doorway.Moved({0, kVehicleRideHeight, 8}, 180);
    car->Owner().SetPose(outside.position, outside.Rotation());
    RunFor(2);
    // Both positions are flattened, so the ride height of the car does not count towards the 3.5
    // units.
    DriveUntil(*this, [&] { return Distance(Flat(car->Position()), Flat(Find("Garage bay").Position())) < 3.5f; });
    Press(Key::F);
    RunFor(1);
    PictureFrom("parked", doorway.Moved({-3, 3, 9}).position, car->Position());
    WalkInto("Save point", 2.5f);

    Relaunch();
    StartInCity();
    RunFor(4);
    // A newly spawned car, reached through the bay, stands in for the one parked before the
    // relaunch.
    const Ref<VehicleParent> kept = Find("Garage bay").Get<Garage>()->spawnedCar->Get<VehicleParent>();
    EXPECT_EQ(kept->id, vehicle_id::kSaloon);
    EXPECT_EQ(kept->myMeshId, paid);
    EXPECT_FLOAT_EQ(kept->wheels[0]->Owner().LocalScale().x, front);
    // Only the front size was changed, so the second wheel must come back at 1.0 and not with the
    // front's value.
    EXPECT_FLOAT_EQ(kept->wheels[1]->Owner().LocalScale().x, 1.0f);
    EXPECT_TRUE(kept->engine->canBoost);
    Teleport(doorway.Moved({2, 0, 7}).position, doorway.yaw + 180);
    LookAt(kept->Position());
    Picture("found-again");
}

TEST_F(GaragePlay, TheDealerBuysTheCarOrLetsItGo)
{
    StartInCity({.money = 100});
    const Ref<VehicleParent> first = ParkFacing(*this, SpotOf(Place::Dealer), 18);
    GetIn(*this, *first);
    // The dealer takes the player out of the car on arrival, which is what ends the drive. The
    // offer follows later, hence the separate wait of up to nine seconds.
    DriveUntil(*this, [&] { return !Hub().InTheCar; });
    Picture("dealer-pitch");
    ASSERT_TRUE(RunUntil([&] { return Sees("Sell"); }, 9));
    Picture("dealer-offer");
    const std::string offer = TextOf("Offer");
    // Skips the ten characters of the prefix, so "SELL FOR: 1200" gives 1200. stoi stops at the
    // first character that is not a digit and throws if there is no number at all.
    const int price = std::stoi(offer.substr(std::string_view("SELL FOR: ").size()));
    // The price may equal the minimum but must stay below the maximum.
    EXPECT_GE(price, first->minValue);
    EXPECT_LT(price, first->maxValue);
    Press(Key::Return);
    RunFor(1);
    EXPECT_EQ(Bank::Instance->MyMoney, 100 + price);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Player().Owner().IsActive());

    const Ref<VehicleParent> second = ParkFacing(*this, SpotOf(Place::Dealer), 18);
    GetIn(*this, *second);
    DriveUntil(*this, [&] { return !Hub().InTheCar; });
    ASSERT_TRUE(RunUntil([&] { return Sees("Keep it"); }, 9));
    Press(Key::Backspace);
    RunFor(1);
    // Still the balance from the first sale: declining pays nothing and costs nothing.
    EXPECT_EQ(Bank::Instance->MyMoney, 100 + price);
    EXPECT_LT(Distance(second->Position(), Find("Dealer stage").Position()), 0.5f);
    // A kinematic body would ignore the engine, so the declined car must be handed back to the
    // physics before it can be driven off.
    EXPECT_FALSE(second->rb->IsKinematic());
    GetIn(*this, *second);
    EXPECT_TRUE(Hub().IsDriving(second->Owner()));
}

/// The rewarded video is watched to its end.
void WatchAdvert(Playthrough& game, Key key)
{
    game.Press(key);
    game.RunFor(AdNetwork::kAdvertLength + 1.0f);
}

TEST_F(GaragePlay, TheStudioWantsMoreThanThePriceOrAVideo)
{
    StartInCity({.money = 150});
    const Ref<VehicleParent> car = ParkFacing(*this, SpotOf(Place::StudioDoor), 20);
    // Two different sizes, neither of them 1, so that a reset or a swap of front and rear would
    // show later on.
    car->ApplyTireSize(1.3f, 0.8f);
    GetIn(*this, *car);
    HoldFor(Key::W, 1.0f);
    Picture("studio-door");
    DriveUntil(*this, [&] { return Sees("Customise"); });
    Press(Key::Return);
    RunFor(1);

    // Exactly the price is not enough, and the colour tried on goes back when the menu is left.
    const int asBought = car->myMeshId;
    Press(Key::Digit2);
    Press(Key::Right);
    Press(Key::B);
    RunFor(0.5f);
    EXPECT_EQ(Bank::Instance->MyMoney, 150);
    EXPECT_TRUE(Sees("Buy colour"));
    Press(Key::Backspace);
    RunFor(0.5f);
    EXPECT_EQ(car->myMeshId, asBought);

    // One more than the price is the least that buys: 151 - 150 leaves 1, where 150 was refused
    // above.
    Bank::Instance->MyMoney = 151;
    Press(Key::Digit2);
    Press(Key::Right);
    Press(Key::B);
    RunFor(0.5f);
    EXPECT_EQ(Bank::Instance->MyMoney, 1);
    EXPECT_TRUE(Sees("Colour owned"));
    Press(Key::Backspace);
    const int painted = car->myMeshId;
    EXPECT_NE(painted, asBought);

    Press(Key::Digit3);
    RunFor(1);
    // Tries on a larger tyre and a camber without buying. With 1 left in the bank, leaving the
    // menu must restore both the size of 1.3 and the angle of zero.
    HoldFor(Key::E, 0.6f);
    HoldFor(Key::C, 0.5f);
    RunFor(1.5f);
    Picture("studio-camber");
    EXPECT_TRUE(Sees("Buy tyres"));
    Press(Key::Backspace);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(car->wheels[0]->Owner().LocalScale().x, 1.3f);
    EXPECT_EQ(car->TireRotation(), 0.0f);

    Press(Key::Digit4);
    RunFor(1);
    WatchAdvert(*this, Key::V);
    EXPECT_TRUE(car->engine->canBoost);
    EXPECT_TRUE(Sees("Nitro owned"));
    // The video pays for the nitro, so the balance stays at 1.
    EXPECT_EQ(Bank::Instance->MyMoney, 1);
    Press(Key::Backspace);

    Press(Key::Digit1);
    RunFor(1);
    EXPECT_TRUE(Sees("Repair owned"));
    Press(Key::Backspace);
    // Six blows to the nose, two units ahead of the car's centre and directed backwards, do enough
    // damage for a repair to be offered.
    for (int blow = 0; blow < 6; ++blow)
        car->Get<VehicleDamage>()->ApplyDamage(car->Position() + car->Forward() * 2.0f, car->Forward() * -20.0f);
    Press(Key::Digit1);
    RunFor(1);
    Picture("studio-repair");
    ASSERT_TRUE(Sees("Repair with ad"));
    WatchAdvert(*this, Key::V);
    // A repair replaces the car with a new one. The old Ref is dead from here on, and the studio's
    // carToModify leads to the successor, which must carry over paint, nitro and both tyre sizes.
    EXPECT_FALSE(car);
    const Ref<VehicleParent> repaired = Hub().carStudio->carToModify;
    EXPECT_EQ(repaired->Get<VehicleDamage>()->totalDamage, 0.0f);
    EXPECT_EQ(repaired->myMeshId, painted);
    EXPECT_TRUE(repaired->engine->canBoost);
    EXPECT_FLOAT_EQ(repaired->wheels[0]->Owner().LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(repaired->wheels[1]->Owner().LocalScale().x, 0.8f);
    EXPECT_TRUE(Sees("Repair owned"));
    Press(Key::Backspace);
    Press(Key::Escape);
    RunFor(1);
    GetIn(*this, *repaired);
    EXPECT_TRUE(Hub().IsDriving(repaired->Owner()));
}

TEST_F(GaragePlay, ACarThatBlowsUpInTheStudioLetsThePlayerOut)
{
    StartInCity();
    const Ref<VehicleParent> car = ParkFacing(*this, SpotOf(Place::StudioDoor), 20);
    GetIn(*this, *car);
    DriveUntil(*this, [&] { return Sees("Customise"); });
    // Takes all the health at once, but the wreck comes some time later. That leaves room to enter
    // the studio and open a menu, so the explosion happens with the studio's camera and menus in
    // use.
    car->TakeDamage(car->carHealth);
    Press(Key::Return);
    Press(Key::Digit2);
    ASSERT_TRUE(RunUntil([&] { return car->IsWrecked(); }, 8));
    RunFor(0.5f);
    EXPECT_FALSE(Sees("Studio menus"));
    EXPECT_FALSE(Hub().carStudio->garageCam->IsActiveSelf());
    // The blast throws the player, who gets up again.
    ASSERT_TRUE(RunUntil([&] { return Player().Owner().IsActive(); }, 8));
    Picture("after-the-blast");
}

} // namespace
} // namespace vex
