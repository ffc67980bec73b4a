/*
 * Plays the yard scene through key presses, mouse motion and button clicks, then checks positions,
 * cameras, widget text and a saved file. Each test launches the scene afresh and looks its objects
 * up by name; the references it keeps are read again after time has been run, so they show where
 * things have got to. Steps within a test build on one another: the view that is active, the panel
 * that is open, the keys still held and the vehicle spawned last all carry over, so moving or
 * dropping a step changes what the later checks mean.
 */
#include "game/vehicles/debug/vehicle_menu.h"
#include "support/play_test.h"

#include "content/sounds/music.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/slider.h"
#include "game/core/state/scene_index.h"

namespace vex {
namespace {

TEST_F(YardPlay, TheWalkerClimbsKerbRampAndStairs)
{
    Launch(kYardScene);
    Object& walker = Find("Walker");
    // The time A is held decides the line the walker then takes forward, and the heights expected
    // below belong to that line.
    HoldFor(Key::A, 0.88f);

    Hold(Key::W);
    // Each pair is a z to pass and the height due there: 0.3 up once past -7, 2 up past 4, and
    // back down to 0 past 12. W stays down throughout, so each leg begins where the last one
    // ended.
    for (const auto [z, height] : {std::pair{-7.0f, 0.3f}, {4.0f, 2.0f}, {12.0f, 0.0f}}) {
        // A leg that is not finished ends the test, since the heights after it would mean nothing.
        // The capture z = z makes an ordinary variable, because a structured binding could not
        // portably be captured before C++20.
        ASSERT_TRUE(RunUntil([&, z = z] { return walker.Position().z > z; }, 1.5f)) << "short of z " << z;
        EXPECT_NEAR(walker.Position().y, height, 0.05f);
    }
}

TEST_F(YardPlay, ThingsFallAndSettleWhileTheWatchmanGoesRoundTheWall)
{
    Launch(kYardScene);
    const Object& watchman = Find("Watchman");
    // The condition below doubles as a recorder: while it waits for the watchman to pass z 7, it
    // keeps his greatest sideways distance from x = 8. Arriving alone would also fit a walk
    // straight through; more than 3 to the side shows that he went round.
    float widest = 0.0f;
    EXPECT_TRUE(RunUntil([&] {
        widest = std::max(widest, std::abs(watchman.Position().x - 8.0f));
        return watchman.Position().z > 7.0f;
    }));
    EXPECT_GT(widest, 3.0f);

    // The watchman's walk has given the dummy its time to fall. Low hips show that it has come
    // down, and a speed under 0.1 that it has also come to rest.
    const Ref<Body> hips = Find("Dummy(Clone)").GetInChildren<Body>();
    EXPECT_LT(hips->Position().y, 0.5f);
    EXPECT_LT(hips->Speed(), 0.1f);
    EXPECT_TRUE(Audio::IsPlaying(sounds::FolkMusic()));
    RunFor(4);
    Picture("yard");
}

TEST_F(YardPlay, APanelTakesThePointerFromTheViewAndGivesItBack)
{
    Launch(kYardScene);
    const Object& walker = Find("Walker");
    // Gives the signed turn, in degrees, that one mouse motion of 50 to the right causes. The
    // difference goes through DeltaAngle because a yaw can wrap: from 350 to 10 is a turn of 20,
    // not -340.
    const auto turnByMouse = [&] {
        const float before = walker.EulerAngles().y;
        MoveMouse({50, 0});
        RunFor(0.6f);
        return DeltaAngle(before, walker.EulerAngles().y);
    };
    EXPECT_GT(turnByMouse(), 10.0f);

    Press(Key::Tab);
    // The very same motion that turned the walker by more than 10 degrees must now do nothing.
    EXPECT_NEAR(turnByMouse(), 0.0f, 0.1f);
    Picture("widgets");
    Click("Widgets");
    // The click has to be handled before the next measurement begins, or the panel could still
    // hold the pointer.
    RunFrames();
    EXPECT_GT(turnByMouse(), 10.0f);
}

TEST_F(YardPlay, TheWorkshopsToolsAnswerTheirButtons)
{
    Launch(kYardScene);
    Object& walker = Find("Walker");
    RunFor(0.5f);
    Picture("workshop");
    PictureFrom("workshop-above", {0, 30, -34}, {0, 0, 2});

    const Object& sculpture = Find("Junk sculpture");
    // Summed before the weld, so that the one mesh made out of the pieces can be shown to have
    // neither lost nor doubled a triangle.
    std::size_t scrapTriangles = 0;
    for (const Ref<MeshRenderer>& scrap : sculpture.GetAllInChildren<MeshRenderer>())
        scrapTriangles += scrap->mesh->TriangleCount();
    Press(Key::F1);
    Click("Weld meshes");
    RunFrames();
    EXPECT_EQ(sculpture.Get<MeshRenderer>()->mesh->TriangleCount(), scrapTriangles);
    // The welded mesh is on the sculpture itself, so a piece left active would be drawn a second
    // time in the same place.
    EXPECT_FALSE(sculpture.Child(0)->IsActiveSelf());

    Click("Name cars");
    RunFrames();
    EXPECT_TRUE(Logged("Buggy index: 3"));
    EXPECT_TRUE(scenes::Find("Toy:Racer"));
    EXPECT_TRUE(SeesText("Toy:Racer")) << "the console shows the last line";

    // Taken before the click, as the actor may move from then on. Both tools then share one run of
    // two seconds.
    const Vec3 actorAtFirst = Find("Actor").Position();
    Click("Action");
    Click("Strip tower");
    RunFor(2);
    EXPECT_GT(Distance(Find("Actor").Position(), actorAtFirst), 0.5f);
    EXPECT_TRUE(Find("Wobbly tower").GetAllInChildren<Body>().empty());
    Picture("tools");
    Press(Key::F1);

    // The other views, in turn.
    Press(Key::V);
    RunFrames();
    const Object& freeCam = Find("Free camera");
    // The view is identified by the object that owns the main camera, compared by address.
    EXPECT_EQ(&Camera::Main()->Owner(), &freeCam);
    const Vec3 flownFrom = freeCam.Position();
    HoldFor(Key::Q, 1);
    EXPECT_GT(freeCam.Position().y, flownFrom.y + 1);

    Press(Key::V);
    const Object& rover = Find("Rover");
    const Vec3 roverAtFirst = rover.Position();
    HoldFor(Key::Up, 1);
    EXPECT_GT(Distance(rover.Position(), roverAtFirst), 1.0f);
    Picture("rover");

    Press(Key::V);
    const Object& plane = Find("Paper plane");
    const Vec3 planeAtFirst = plane.Position();
    // The panel is open during the flight, so that its button for bringing the plane home can be
    // clicked straight afterwards.
    Press(Key::F1);
    HoldFor(Key::X, 1.5f);
    RunFor(1);
    Picture("plane");
    EXPECT_GT(Distance(plane.Position(), planeAtFirst), 1.0f);
    HoldFor(Key::Z, 2);
    Click("Plane home");
    RunFor(0.2f);
    // Measured against the place noted before any flying, though the plane has been flown with X
    // and then with Z.
    EXPECT_LT(Distance(plane.Position(), planeAtFirst), 0.5f);
    Press(Key::F1);

    // The fourth press of V closes the circle: free camera, rover, plane, and now the walker's own
    // eyes.
    Press(Key::V);
    RunFrames();
    EXPECT_EQ(Camera::Main(), walker.GetInChildren<Camera>().Ptr());
    Press(Key::Space);
    RunFrames();
    EXPECT_TRUE(std::filesystem::exists(PersistentFolder() / "Map 0"));
}

} // namespace
} // namespace vex

namespace vex {
namespace {

TEST_F(YardPlay, TheKartsCamerasChaseItAndCircleItByMouse)
{
    Launch(kYardScene);
    const Object& kart = Find("Tiddler(Clone)");
    const Camera& walkerEyes = *Find("Walker").GetInChildren<Camera>();
    // Asks for the main camera at each call, so the same lambda measures whichever view C has
    // switched to.
    const auto viewDistance = [&] { return Distance(Camera::Main()->Position(), kart.Position()); };
    const Vec3 start = kart.Position();
    RunFor(2);
    EXPECT_GT(Distance(kart.Position(), start), 3.0f) << "it drives round";
    const Object& grip = Find("Right grip");
    const Object& hand = *Find("Player's figure").Get<Animator>()->ik.rightArm.end;
    // Checked after two seconds of driving, so the arm's inverse kinematics must keep the hand on
    // the grip while the kart moves.
    EXPECT_LT(Distance(hand.Position(), grip.Position()), 0.05f);
    PictureFrom("kart-driver", kart.Position() + kart.Right() * 2.0f + kart.Forward() * 1.5f + kUp, kart.Position());

    Press(Key::C);
    RunFor(2);
    EXPECT_NE(Camera::Main(), &walkerEyes);
    EXPECT_GT(viewDistance(), 3.0f);
    EXPECT_LT(viewDistance(), 9.0f);
    // The dot product of two unit vectors is the cosine of the angle between them, so above 0.9
    // means that the kart is within about 26 degrees of the middle of the view.
    EXPECT_GT(Dot(Camera::Main()->Forward(), Normalized(kart.Position() - Camera::Main()->Position())), 0.9f);
    Picture("kart-chased");

    Press(Key::C);
    RunFor(0.5f);
    const Object& orbit = Find("Orbit camera");
    const float yaw = orbit.EulerAngles().y;
    MoveMouse({200, 0});
    RunFor(1);
    EXPECT_GT(std::abs(DeltaAngle(yaw, orbit.EulerAngles().y)), 20.0f);
    EXPECT_NEAR(viewDistance(), 6.0f, 1.5f);
    Picture("kart-orbit");
    // However far the mouse goes, the look's height stays between -50 and 30 degrees; the rig's pitch is its opposite.
    for (const auto [motion, pitch] : {std::pair{2000.0f, -30.0f}, {-4000.0f, 50.0f}}) {
        // The second motion starts at the first limit and must cross all 80 degrees to reach the
        // other, which is why it is longer.
        MoveMouse({0, motion});
        RunFor(1);
        // DeltaAngle from 0 brings the angle into a signed range, so a pitch reported as 330 is
        // compared as -30.
        EXPECT_NEAR(DeltaAngle(0.0f, orbit.EulerAngles().x), pitch, 0.5f);
    }

    Press(Key::C);
    RunFor(0.5f);
    EXPECT_EQ(Camera::Main(), &walkerEyes);
}

} // namespace
} // namespace vex

namespace vex {
namespace {

// Counts the scene's top-level objects with exactly this name. Clones of one vehicle share a name,
// so finding one by name would not reveal a second.
auto CountOf(std::string_view name)
{
    return std::ranges::count(scenes::Roots(), name, [](const Ref<Object>& root) { return root->name; });
}

TEST_F(YardPlay, TheVehicleMenuPutsOutVehiclesToDriveAndSendsChaseCarsAfterThem)
{
    Launch(kYardScene);
    const Object& walker = Find("Walker");
    const Vec3 walkerStood = walker.Position();
    Press(Key::F2);
    Picture("vehicle-menu");
    Click("Spawn Big Stomper");
    Press(Key::F2);
    RunFor(1);
    const Object& stomper = Find("Big Stomper(Clone)");
    const Vec3 spawnPoint = stomper.Position();
    EXPECT_EQ(&Camera::Main()->Owner(), &Find("Vehicle menu eye"));
    EXPECT_EQ(TextOf("Speed"), "0 MPH");
    EXPECT_EQ(TextOf("Gear"), "Gear: 1");
    // Out of the lane, to the right.
    Hold(Key::W);
    RunFor(1.5f);
    // W is still down here, so the truck drives forward while D steers it; S then brakes it once W
    // is released.
    HoldFor(Key::D, 1.5f);
    Release(Key::W);
    HoldFor(Key::S, 1);
    EXPECT_GT(stomper.Position().x, spawnPoint.x + 3) << "it is driven off the spawn point";
    EXPECT_LT(Distance(walker.Position(), walkerStood), 0.01f) << "the walker waits";

    // A second vehicle: the first is left where it was driven.
    Press(Key::F2);
    Click("Spawn Zippy");
    Press(Key::F2);
    RunFor(1);
    EXPECT_TRUE(stomper.IsActive());
    const Object& zippy = Find("Zippy(Clone)");
    HoldFor(Key::W, 1.5f);
    Picture("vehicle-driven");
    EXPECT_FALSE(
        Find("Console").Get<Widget>()->ScreenRect().Overlaps(Find("Vehicle readout").Get<Widget>()->ScreenRect()))
        << "the console's last line is clear of the readout";
    // std::stoi reads the leading number and stops at the unit, so "23 MPH" gives 23.
    EXPECT_GT(std::stoi(TextOf("Speed")), 10);
    EXPECT_NE(TextOf("Gear"), "Gear: 1");
    EXPECT_GT(Find("Rpm meter").Get<Slider>()->Value(), 0.2f);
    // With the automatic gearbox, the brake held at a standstill reverses.
    HoldFor(Key::S, 2.5f);
    EXPECT_EQ(TextOf("Gear"), "Gear: R");
    HoldFor(Key::W, 2);
    HoldFor(Key::S, 1);

    // One chase car a second, however often it is asked for.
    Press(Key::F2);
    Click("Chase car");
    Click("Chase car");
    RunFrames();
    EXPECT_EQ(CountOf("Rumbler(Clone)"), 1);
    Press(Key::F2);
    const Object& chaser = Find("Rumbler(Clone)");
    const Vec3 appeared = chaser.Position();
    RunFor(4);
    // Both distances are needed: a chaser that stood still could be near by chance, and one that
    // moved could have driven off.
    EXPECT_GT(Distance(chaser.Position(), appeared), 3.0f);
    EXPECT_LT(Distance(chaser.Position(), zippy.Position()), 8.0f) << "it follows";
    PictureFrom("vehicle-chased", chaser.PointToWorld({-4, 3, 3}), (chaser.Position() + zippy.Position()) / 2.0f);

    Press(Key::F2);
    Click("Denting chase car");
    RunFrames();
    EXPECT_EQ(CountOf("Thunderclap(Clone)"), 1);

    // Stunt mode is read by the next vehicle, which shows its score.
    EXPECT_FALSE(Sees("Stunt score"));
    Press(Key::M);
    Click("Spawn Plank");
    Press(Key::F2);
    RunFrames();
    EXPECT_EQ(TextOf("Stunt score"), "分数: 0");
    EXPECT_TRUE(TextOf("Gear").starts_with("Ratio: ")) << TextOf("Gear");
    Picture("vehicle-stunt-mode");

    // With the gearbox made manual, E and Q shift it, and nothing else does.
    Press(Key::F2);
    Press(Key::N);
    Click("Spawn Zippy");
    Press(Key::F2);
    RunFrames();
    EXPECT_EQ(TextOf("Gear"), "Gear: 1");
    HoldFor(Key::W, 2);
    EXPECT_EQ(TextOf("Gear"), "Gear: 1") << "no automatic";
    Press(Key::E);
    RunFrames();
    EXPECT_EQ(TextOf("Gear"), "Gear: 2");
    // From gear 2 the first Q goes down to 1 and the second to N. Frames are run in between so
    // that they count as two presses.
    Press(Key::Q);
    RunFrames();
    Press(Key::Q);
    RunFrames();
    EXPECT_EQ(TextOf("Gear"), "Gear: N");
    Picture("vehicle-manual-gears");
    EXPECT_FALSE(Sees("Steering mode")) << "only the monster truck has steering modes";

    // The monster truck steers three ways, stepped through with V: its own, on the spot, and crabwise.
    Press(Key::F2);
    // N is a toggle: this second press makes the gearbox automatic again.
    Press(Key::N);
    Click("Spawn Big Stomper");
    Press(Key::F2);
    RunFor(1);
    // An earlier Big Stomper was left in the yard under the same name, so the menu is asked for
    // the one it has just put out.
    Object& truck = *Find("Vehicle menu").Get<VehicleMenu>()->newVehicle;
    EXPECT_EQ(TextOf("Steering"), "Normal Steering");
    Press(Key::V);
    RunFrames();
    EXPECT_EQ(TextOf("Steering"), "Skid Steering");
    Vec3 from = truck.Position();
    float heading = YawOf(truck.Forward());
    HoldFor(Key::W, 2);
    EXPECT_GT(std::abs(DeltaAngle(heading, YawOf(truck.Forward()))), 45.0f) << "it turns on the spot";
    // Flat leaves height out, so only travel over the ground counts against the turn.
    EXPECT_LT(Distance(Flat(truck.Position()), Flat(from)), 4.0f);
    Press(Key::V);
    RunFrames();
    EXPECT_EQ(TextOf("Steering"), "Crab Steering");
    // Set facing up the yard, the same keys take it off to the side, where its own steering turns it.
    const Vec3 place = truck.Position();
    // Puts the truck back at one place, facing yaw 0 and without motion, so that both steering
    // modes are measured from the same start. After a second to settle it drives for 0.6 seconds
    // with D held. At yaw 0 the x axis is sideways, so the change in x is the slide. The result is
    // taken before S brakes the truck.
    const auto veer = [&] {
        truck.SetPose(place, Quat{});
        truck.Get<Body>()->SetVelocity({});
        truck.Get<Body>()->SetAngularVelocity({});
        RunFor(1);
        const Vec3 start = truck.Position();
        Hold(Key::D);
        HoldFor(Key::W, 0.6f);
        Release(Key::D);
        const std::pair turnAndSlide{std::abs(DeltaAngle(0.0f, YawOf(truck.Forward()))), (truck.Position() - start).x};
        HoldFor(Key::S, 0.6f);
        return turnAndSlide;
    };
    const auto [crabTurn, crabSlide] = veer();
    Picture("vehicle-crabbing");
    Press(Key::V);
    RunFrames();
    EXPECT_EQ(TextOf("Steering"), "Normal Steering");
    const auto [ownTurn, ownSlide] = veer();
    // The modes are compared with each other, not with fixed figures: if the truck's own steering
    // turns it 30 degrees and slides it 2, crabbing must turn it less than 18 and slide it more
    // than 3.
    EXPECT_LT(crabTurn, ownTurn * 0.6f) << "crabwise it turns less";
    EXPECT_GT(crabSlide, ownSlide * 1.5f) << "and slides further to the side";

    Press(Key::F);
    RunFrames();
    EXPECT_EQ(Camera::Main(), walker.GetInChildren<Camera>().Ptr());
    HoldFor(Key::W, 0.5f);
    // Measured from the spot where the walker has waited since the start, so the keys are his
    // again.
    EXPECT_GT(Distance(walker.Position(), walkerStood), 0.5f);
}

} // namespace
} // namespace vex
