/*
 * Drives vehicles with the real keys, on the runway, down a hill and over a stunt ramp, and checks
 * how they handle, crash and are left. Free helpers get the player in and out, hold keys while
 * watching that the vehicle stays sound, and measure one full trial. A parameterised test runs
 * that trial for the ground vehicles in the catalogue, and the other tests reuse the helpers for
 * cameras, skid marks, damage and bailing out. Getting in must come before any driving keys, and
 * the helpers throw when getting in or out fails.
 */
#include "content/scenes/city/places.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/bank.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/damage/vehicle_damage.h"
#include "game/vehicles/effects/tire_marks.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/vehicles/wheels/wheel.h"
#include "support/play_test.h"
#include "support/runway_steps.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace vex {
namespace {

/// Walks up to the vehicle from its left and gets in with the key the button shows.
void GetIn(Playthrough& play, const VehicleParent& vehicle)
{
    const Vec3 door = Flat(vehicle.Position() - vehicle.Right() * 5.0f) + kUp;
    play.Teleport(door, YawOf(vehicle.Position() - door));
    // Gives the game a moment to notice the player at the door before the prompt is looked for.
    play.RunFor(0.3f);
    // A bike's door is only a step across.
    for (const float reach : {2.5f, 1.5f, 0.9f}) {
        // Steps closer only while no prompt shows, so the player stops at the first distance that
        // works. A car may need no step at all, a bike all three.
        if (!play.SeesText("Drive"))
            play.WalkTo(vehicle.Position(), reach);
    }
    // Throwing leaves the whole trial, whereas a fatal assertion would only return from this
    // helper and let the caller drive on without a driver.
    if (!play.SeesText("Drive"))
        throw std::runtime_error("Nothing is offered at the door");
    play.Press(Key::F);
    play.RunFor(0.5f);
    if (!play.Hub().InTheCar)
        throw std::runtime_error("The F key did not get the player in");
}

void GetOut(Playthrough& play)
{
    // The same key gets in and out, so this needs the player to be in the vehicle already;
    // otherwise the press could do the opposite.
    play.Press(Key::F);
    play.RunFor(0.5f);
    if (play.Hub().InTheCar)
        throw std::runtime_error("The F key did not get the player out");
}

/// Whether the vehicle is whole and above the runway: finite, and neither under it nor flung into the sky.
bool IsSound(const VehicleParent& vehicle)
{
    const Vec3 at = vehicle.Position();
    // Finiteness is asked separately because the height test below looks at y alone: a NaN in x,
    // in the speed or in the spin would slip past it.
    const bool isFinite = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z) &&
                          std::isfinite(vehicle.velMag) && std::isfinite(vehicle.localAngularVel.y);
    // The 0.2 below the start of the runway leaves room for a vehicle sitting low on its springs.
    return isFinite && at.y > SpotOf(Place::RunwayStart).position.y - 0.2f && at.y < 40.0f;
}

/// Holds the keys for a while, and says whether the vehicle stayed sound all the while.
bool HoldKeys(Playthrough& play, const VehicleParent& vehicle, std::initializer_list<Key> keys, float seconds)
{
    for (const Key key : keys)
        play.Hold(key);
    // Waits for the failure, not for success: true means the vehicle broke and the wait ended
    // early, false means the full time passed. The keys are released either way, so none stays
    // down for the next step.
    const bool isBroken = play.RunUntil([&] { return !IsSound(vehicle); }, seconds);
    for (const Key key : keys)
        play.Release(key);
    return !isBroken;
}

float Heading(const VehicleParent& vehicle)
{
    return YawOf(vehicle.Forward());
}

/// What one vehicle did on the runway, for the table below.
struct Trial {
    float tilt = 0;     ///< Degrees of its up axis from the world's, once settled.
    float topSpeed = 0; ///< Forward, after the throttle.
    float leftTurn = 0; ///< Degrees of heading, positive to the right.
    float rightTurn = 0;
    float stoppingTime = 0;
    float reverseSpeed = 0;
    float drift = 0; ///< After it was left.
    bool isSound = true;
};

/// In degrees to the right, between two headings.
float Turned(float from, float to)
{
    // Takes the short way round. From 350 to 10 the sum is -160, which wraps to 200 and gives 20
    // to the right, where a plain difference would say -340. The result lies from -180 up to, but
    // not including, 180.
    return Repeat(to - from + 180.0f, 360.0f) - 180.0f;
}

// Runs the trial in a fixed order, each step starting from the state the last one left: settle,
// get in, speed up, turn right, turn left, stop, reverse, stop again, get out, wait. Errors from
// GetIn and GetOut pass through to the caller.
Trial TryOut(Playthrough& play, const VehicleParent& vehicle)
{
    Trial trial;
    play.RunFor(1.5f);
    // Rounding can put the dot product of two unit vectors just above 1, and acos would then
    // return NaN; the clamp prevents that.
    trial.tilt = Degrees(std::acos(Clamp(Dot(vehicle.Up(), kUp), -1.0f, 1.0f)));
    GetIn(play, vehicle);
    const auto hold = [&](std::initializer_list<Key> keys, float seconds) {
        // HoldKeys stands first so that it still runs once the trial has been found unsound. The
        // other way round, && would skip the driving. One bad step keeps the flag false to the
        // end.
        trial.isSound = HoldKeys(play, vehicle, keys, seconds) && trial.isSound;
    };
    // Measured once the steering has come round.
    const auto turn = [&](Key key) {
        hold({Key::W, key}, 0.5f);
        // The first half second is left out of the measure, so the angle covers just the 0.7
        // seconds after this point.
        const float heading = Heading(vehicle);
        hold({Key::W, key}, 0.7f);
        return Turned(heading, Heading(vehicle));
    };
    const auto holdUntil = [&](Key key, auto done) {
        play.Hold(key);
        int frames = 0;
        // Ends when the goal is reached, when the vehicle breaks or after 8 seconds. The comma
        // expression counts a frame and yields false, so it counts checks that did not end the
        // wait and never ends it itself.
        const bool isDone = play.RunUntil([&] { return done() || !IsSound(vehicle) || (++frames, false); }, 8);
        play.Release(key);
        // isDone is also true when the vehicle broke, so soundness is asked again. Running out of
        // time makes the trial unsound too.
        trial.isSound = isDone && IsSound(vehicle) && trial.isSound;
        return static_cast<float>(frames) * Stage::kFrame;
    };

    hold({Key::W}, 1.5f);
    trial.topSpeed = vehicle.localVelocity.z;
    // Both turns keep the throttle down and each is measured from its own heading, so the left
    // turn does not have to undo the right one first.
    trial.rightTurn = turn(Key::D);
    trial.leftTurn = turn(Key::A);
    // The brake counts as done at 0.5, not at zero, because the same key goes on to reverse the
    // vehicle, as the next step does.
    trial.stoppingTime = holdUntil(Key::S, [&] { return vehicle.localVelocity.z < 0.5f; });
    hold({Key::S}, 3);
    trial.reverseSpeed = vehicle.localVelocity.z;
    // Brings the vehicle almost to rest before the player leaves, so that the drift below is not
    // just leftover reverse speed. The time is not used, but a failure still marks the trial
    // unsound.
    holdUntil(Key::W, [&] { return vehicle.localVelocity.z > -0.3f; });
    play.RunFor(0.5f);
    GetOut(play);
    const Vec3 left_at = vehicle.Position();
    play.RunFor(3);
    // Heights are left out, so settling on the springs does not count as drift.
    trial.drift = Distance(Flat(vehicle.Position()), Flat(left_at));
    trial.isSound = trial.isSound && IsSound(vehicle);
    return trial;
}

/// One case a ground vehicle, by its id, so that they can run side by side.
class GroundVehiclePlay : public DrivingPlay, public testing::WithParamInterface<int> {};

// Runs while the tests are being registered, before any scene is launched, so the catalogue must
// be readable without a running game.
std::vector<int> GroundVehicles()
{
    std::vector<int> ids;
    for (const VehicleRow& row : VehicleCatalogue()) {
        if (row.IsGroundVehicle())
            ids.push_back(IdOf(row.name));
    }
    return ids;
}

TEST_P(GroundVehiclePlay, DrivesAndIsLeftStanding)
{
    StartOnTheRunway(*this);
    const Ref<VehicleParent> vehicle = ParkOnRunway(*this, GetParam(), 40);
    // Turns an error from the helpers into a failure of this one vehicle, with the message telling
    // which step went wrong.
    try {
        const Trial trial = TryOut(*this, *vehicle);
        EXPECT_LT(trial.tilt, 5.0f) << "settles upright";
        EXPECT_GT(trial.topSpeed, 5.0f);
        EXPECT_GT(trial.rightTurn, 10.0f);
        // Left turns are negative, so this asks for more than 10 degrees to the left.
        EXPECT_LT(trial.leftTurn, -10.0f);
        EXPECT_LT(trial.stoppingTime, 4.0f);
        EXPECT_LT(trial.reverseSpeed, -2.0f);
        EXPECT_LT(trial.drift, 0.5f) << "stays where it was left";
        EXPECT_TRUE(trial.isSound) << "no NaN, nothing through the ground";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

// The id is used as an index here, so ids must match positions in the catalogue.
INSTANTIATE_TEST_SUITE_P(Catalogue, GroundVehiclePlay, testing::ValuesIn(GroundVehicles()),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name;
                             for (const char letter : VehicleCatalogue()[info.param].name) {
                                 // GoogleTest refuses spaces and punctuation in these names and
                                 // wants them unique, so two rows must not differ by such
                                 // characters alone. The cast is needed because isalnum is
                                 // undefined for negative values, which a plain char may hold.
                                 if (std::isalnum(static_cast<unsigned char>(letter)))
                                     name += letter;
                             }
                             return name;
                         });

TEST_F(DrivingPlay, TheCatalogueLinesUp)
{
    StartOnTheRunway(*this);
    constexpr int kPerRow = 11;
    constexpr float kGap = 8.0f;
    int place = 0;
    for (const VehicleRow& row : VehicleCatalogue()) {
        if (!row.IsGroundVehicle())
            continue;
        const auto [line, inLine] = std::div(place, kPerRow);
        const float ahead = 30.0f + static_cast<float>(line) * 14.0f;
        const float aside = (static_cast<float>(inLine) - kPerRow / 2.0f) * kGap;
        ParkOnRunway(*this, IdOf(row.name), ahead, aside, 180);
        ++place;
    }
    RunFor(2);
    const Vec3 middle = SpotOf(Place::RunwayStart).Moved({0, 0, 60}, 0).position;
    const Vec3 forward = SpotOf(Place::RunwayStart).Rotation() * kForward;
    PictureFrom("catalogue", middle - forward * 70.0f + kUp * 28.0f, middle);
    // Stands 40 back instead of 70 and looks at a point 25 short of the middle, which brings the
    // nearer lines into view.
    PictureFrom("catalogue-close", middle - forward * 40.0f + kUp * 6.0f, middle - forward * 25.0f);
}

TEST_F(DrivingPlay, TheCameraKeyCyclesTheThreeViews)
{
    StartOnTheRunway(*this);
    const Ref<VehicleParent> car = ParkOnRunway(*this, vehicle_id::kSaloon, 40);
    RunFor(1);
    GetIn(*this, *car);
    HoldKeys(*this, *car, {Key::W}, 2);
    const CameraControl& camera = *Hub().carCam;
    // Asks for the main camera on each call, so the distance stays right even if a view brings in
    // another camera.
    const auto distance = [&] { return Distance(Camera::Main()->Position(), car->Position()); };

    // The throttle stays down through all the views, so they are checked on a moving car.
    Hold(Key::W);
    EXPECT_EQ(camera.angle, CameraAngle::Far);
    RunFor(1);
    EXPECT_GT(distance(), 4.0f);
    Picture("camera-far");

    Press(Key::C);
    RunFor(1);
    EXPECT_EQ(camera.angle, CameraAngle::FirstPerson);
    EXPECT_LT(distance(), 2.5f);
    Picture("camera-first-person");

    Press(Key::C);
    RunFor(1);
    EXPECT_EQ(camera.angle, CameraAngle::TopDown);
    // Height is compared here instead of distance, since a far chase view could also pass a
    // distance check.
    EXPECT_GT(Camera::Main()->Position().y - car->Position().y, 8.0f);
    Picture("camera-top-down");

    // The third press must wrap round to the view the test began with.
    Press(Key::C);
    RunFor(0.5f);
    EXPECT_EQ(camera.angle, CameraAngle::Far);
    Release(Key::W);
}

TEST_F(DrivingPlay, TheChaseCameraStaysOutOfTheHillsAtSpeed)
{
    StartOnTheRunway(*this);
    // High on the hill north of the town, facing down it, so that the slope rises behind the car.
    const auto groundAt = [](Vec3 point) {
        const auto hit = CastRay(point + kUp * 300.0f, -kUp, 600.0f, mask::kGround);
        return hit ? hit->point.y : -kEndless;
    };
    const Vec3 top{270, 0, 290};
    // Placed 1.5 above the slope, so the car drops onto the hill and does not start inside it.
    const Ref<VehicleParent> car =
        Clone(*Hub().garageCars[vehicle_id::kRaceCar], {top.x, groundAt(top) + 1.5f, top.z}, Euler(0, 180, 0))
            .Get<VehicleParent>();
    RunFor(0.5f);
    // GetIn sets the door's height without regard to a slope, so the steps are repeated here with
    // the height read from the ground beside the car.
    Vec3 door = car->Position() - car->Right() * 3.0f;
    door.y = groundAt(door) + 1.0f;
    Teleport(door, YawOf(car->Position() - door));
    RunFor(0.3f);
    if (!SeesText("Drive"))
        WalkTo(car->Position(), 1.5f);
    Press(Key::F);
    RunFor(0.5f);
    ASSERT_TRUE(Hub().InTheCar);
    const Camera& camera = *Camera::Main();
    // Starts at kEndless so that the first sample replaces it.
    float leastClearance = kEndless;
    float fastest = 0.0f;
    Hold(Key::W);
    for (float time = 0; time < 6.0f; time += 0.1f) {
        RunFor(0.1f);
        // Keeps the worst moment of the run; checking just the end would miss a brief dip into the
        // slope.
        leastClearance = std::min(leastClearance, camera.Position().y - groundAt(camera.Position()));
        fastest = std::max(fastest, car->Get<Body>()->Speed());
        // The time is a sum of float steps, so it is matched within half a step, which picks one
        // pass. The step has already run by then, so the picture shows about 1.3 seconds of
        // driving.
        if (std::abs(time - 1.2f) < 0.05f)
            Picture("down-the-hill");
    }
    Release(Key::W);
    EXPECT_GT(fastest, 20.0f) << "the car came down at speed";
    EXPECT_GT(leastClearance, camera.nearClip) << "the near plane stays above the ground";
}

TEST_F(DrivingPlay, AHandBrakeTurnLeavesSkidMarks)
{
    StartOnTheRunway(*this);
    const Ref<VehicleParent> car = ParkOnRunway(*this, IdOf("Zippy"), 40);
    RunFor(1);
    GetIn(*this, *car);
    HoldKeys(*this, *car, {Key::W}, 4);
    // The hand brake is added at speed with the wheel turned, which breaks the tyres loose; the
    // next hold steers on without it.
    HoldKeys(*this, *car, {Key::W, Key::A, Key::Space}, 1.2f);
    HoldKeys(*this, *car, {Key::W, Key::A}, 0.8f);
    RunFor(0.3f);
    EXPECT_FALSE(scenes::FindAll<TireMark>().empty());
    const Vec3 at = car->Position();
    PictureFrom("skid-marks", at + car->Right() * 9.0f + kUp * 7.0f - car->Forward() * 6.0f,
                at - car->Forward() * 6.0f);
}

TEST_F(DrivingPlay, AJumpInTheStuntParkPays)
{
    StartInCity();
    const Spot park = SpotOf(Place::StuntPark);
    // The ramp on the park's axis, met head on from the south.
    const Spot start = park.Moved({0, kVehicleRideHeight, -70}, 0);
    const Ref<VehicleParent> car =
        Clone(*Hub().garageCars[IdOf("Doorstop")], start.position, start.Rotation()).Get<VehicleParent>();
    RunFor(1);
    GetIn(*this, *car);
    Press(Key::Tab);
    RunFor(0.2f);
    // Escape is pressed only when there is help to close, since elsewhere it can start a change of
    // scene.
    if (Sees("Stunt help"))
        Press(Key::Escape);
    // Read just before the run, so that money earned earlier does not count as the reward.
    const int money = Bank::Instance->MyMoney;
    Hold(Key::W);
    // Being 2 higher than the start as well as off all wheels rules out a hop over a bump.
    ASSERT_TRUE(RunUntil([&] { return car->groundedWheels == 0 && car->Position().y > start.position.y + 2; }, 12));
    Picture("stunt-jump");
    ASSERT_TRUE(RunUntil([&] { return car->groundedWheels > 0; }, 6));
    Release(Key::W);
    RunFor(1);
    EXPECT_GT(Bank::Instance->MyMoney, money);
    EXPECT_TRUE(SeesText("$"));
}

TEST_F(DrivingPlay, ACrashDentsTheCarAndShotsFinishItOff)
{
    StartOnTheRunway(*this);
    ParkOnRunway(*this, vehicle_id::kBus, 90, 0, 90);
    const Ref<VehicleParent> car = ParkOnRunway(*this, vehicle_id::kSaloon, 40);
    RunFor(1);
    GetIn(*this, *car);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The throttle is pressed again at each check, so the car keeps pushing until the
            // damage shows.
            Hold(Key::W);
            return car->Get<VehicleDamage>()->totalDamage > 0;
        },
        10));
    Release(Key::W);
    RunFor(1);
    EXPECT_EQ(car->carHealth, 1000) << "only weapons cost health";
    // An old banger, so that a pistol finishes it in good time.
    car->carHealth = 150;
    PictureFrom("crashed", car->Position() + car->Right() * 5.0f + kUp * 2.0f + car->Forward() * 2.0f, car->Position());

    GetOut(*this);
    // Nine behind the car and facing the way it does, so the player looks at it.
    Teleport(Flat(car->Position() - car->Forward() * 9.0f) + kUp, Heading(*car));
    RunFor(0.5f);
    LookAt(car->Position());
    Press(Key::E);
    RunFor(1.5f);
    ASSERT_TRUE(RunUntil(
        [&] {
            Hold(Key::MouseLeft);
            return car->fireLevel == VehicleParent::kBurning;
        },
        20));
    Release(Key::MouseLeft);
    RunFor(1);
    PictureFrom("burning-car", car->Position() + car->Right() * 7.0f + kUp * 3.0f, car->Position());
    ASSERT_TRUE(RunUntil([&] { return car->IsWrecked(); }, 8));
    RunFor(1);
    // A slot may be empty; a wheel still there must be hidden on the wreck.
    for (const Ref<Wheel>& wheel : car->wheels)
        EXPECT_TRUE(!wheel || !wheel->Owner().IsActive());
    PictureFrom("wreck", car->Position() + car->Right() * 7.0f + kUp * 3.0f, car->Position());
}

TEST_F(DrivingPlay, ACarThatLandsOnItsSideLosesAWheel)
{
    StartOnTheRunway(*this);
    const Spot spot = SpotOf(Place::RunwayStart).Moved({0, 6, 40}, 0);
    // The roll of 70 degrees is applied after the spot's rotation, so it is about the car's own
    // length.
    const Ref<VehicleParent> car =
        Clone(*Hub().garageCars[vehicle_id::kSaloon], spot.position, spot.Rotation() * Euler(0, 0, 70))
            .Get<VehicleParent>();
    car->rb->SetVelocity(-kUp * 20.0f);
    RunFor(3);
    const auto loose = std::ranges::find_if(car->wheels, [](const Ref<Wheel>& wheel) { return !wheel->connected; });
    // Must be fatal: the lines below dereference the iterator, which is not allowed at the end.
    ASSERT_NE(loose, car->wheels.end());
    const Object& wheel = *(*loose)->detachedWheel;
    EXPECT_TRUE(wheel.IsActive());
    // The rim on the car is hidden while the detached wheel shows in its place, so the wheel is
    // not seen twice.
    EXPECT_FALSE((*loose)->rim->IsActive());
    // The car starts 6 above the runway, so 6.2 below the start allows the wheel to sink by 0.2 at
    // most.
    EXPECT_GT(wheel.Position().y, spot.position.y - 6.2f) << "it lies on the runway";
    const Vec3 middle = (car->Position() + wheel.Position()) * 0.5f;
    PictureFrom("lost-wheel", middle + Normalized(Flat(wheel.Position() - car->Position())) * 7.0f + kUp * 3.0f,
                middle);
}

TEST_F(DrivingPlay, LeftWithTheBrakeAndBoostHeldTheCarStaysAndAWreckIsNotOffered)
{
    StartOnTheRunway(*this);
    const Ref<VehicleParent> car = ParkOnRunway(*this, vehicle_id::kSaloon, 40);
    RunFor(1);
    GetIn(*this, *car);
    // Standing still, the brake pedal reverses.
    Hold(Key::S);
    Hold(Key::LeftShift);
    RunFor(0.3f);
    Press(Key::F);
    RunFor(0.2f);
    Release(Key::S);
    Release(Key::LeftShift);
    ASSERT_FALSE(Hub().InTheCar);
    EXPECT_EQ(car->brakeInput, 0.0f);
    EXPECT_FALSE(car->boostButton);
    const Vec3 left_at = car->Position();
    RunFor(3);
    EXPECT_LT(Distance(car->Position(), left_at), 0.5f) << "it does not drive off empty";

    // Set on fire, it blows up a few seconds later; its door then offers nothing.
    car->TakeDamage(car->carHealth);
    // Moves the player well clear of the blast, turned round to face the car.
    Teleport(Flat(car->Position() + car->Forward() * 25.0f) + kUp, Heading(*car) + 180.0f);
    ASSERT_TRUE(RunUntil([&] { return car->IsWrecked(); }, 10));
    RunFor(1);
    // Stands half a step beyond the exit distance on the left, turned right towards the car, where
    // a working car would be entered.
    Teleport(Flat(car->Position() - car->Right() * (car->exitDist + 0.5f)) + kUp, Heading(*car) + 90.0f);
    RunFor(0.5f);
    EXPECT_FALSE(SeesText("Drive"));
    // A missing prompt does not prove that the key is dead, so it is tried as well.
    Press(Key::F);
    RunFor(0.5f);
    EXPECT_FALSE(Hub().InTheCar);
}

TEST_F(DrivingPlay, BailingOutThrowsThePlayerClearAndTheCarRollsOn)
{
    StartOnTheRunway(*this);
    const Ref<VehicleParent> car = ParkOnRunway(*this, vehicle_id::kSaloon, 40);
    RunFor(1);
    GetIn(*this, *car);
    HoldKeys(*this, *car, {Key::W}, 4);
    EXPECT_TRUE(Sees("Bail out"));
    // Shift has to be down while E is pressed, hence Hold and Release around the press.
    Hold(Key::LeftShift);
    Press(Key::E);
    Release(Key::LeftShift);
    RunFor(0.2f);
    EXPECT_FALSE(Hub().InTheCar);
    EXPECT_TRUE(Player().IsRagdoll());
    // Taken once the player is out, so the distance below is covered by the empty car.
    const Vec3 left_at = car->Position();
    RunFor(1);
    EXPECT_GT(Distance(car->Position(), left_at), 3.0f);
    Picture("bailed-out");
}

} // namespace
} // namespace vex
