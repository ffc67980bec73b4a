#include "support/play_test.h"

#include "content/sounds/music.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/storage.h"
#include "game/core/state/scene_index.h"

namespace vex {
namespace {

TEST_F(YardPlay, TheWalkerClimbsKerbRampAndStairs)
{
    Launch(kYardScene);
    Object& walker = Find("Walker");
    HoldFor(Key::A, 0.88f);

    Hold(Key::W);
    for (const auto [z, height] : {std::pair{-7.0f, 0.3f}, {4.0f, 2.0f}, {12.0f, 0.0f}}) {
        ASSERT_TRUE(RunUntil([&, z = z] { return walker.Position().z > z; }, 1.5f)) << "short of z " << z;
        EXPECT_NEAR(walker.Position().y, height, 0.05f);
    }
}

TEST_F(YardPlay, ThingsFallAndSettleWhileTheWatchmanGoesRoundTheWall)
{
    Launch(kYardScene);
    const Object& watchman = Find("Watchman");
    float widest = 0.0f;
    EXPECT_TRUE(RunUntil([&] {
        widest = std::max(widest, std::abs(watchman.Position().x - 8.0f));
        return watchman.Position().z > 7.0f;
    }));
    EXPECT_GT(widest, 3.0f);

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
    const auto turnByMouse = [&] {
        const float before = walker.EulerAngles().y;
        MoveMouse({50, 0});
        RunFor(0.6f);
        return DeltaAngle(before, walker.EulerAngles().y);
    };
    EXPECT_GT(turnByMouse(), 10.0f);

    Press(Key::Tab);
    EXPECT_NEAR(turnByMouse(), 0.0f, 0.1f);
    Picture("widgets");
    Click("Widgets");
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
    std::size_t scrapTriangles = 0;
    for (const Ref<MeshRenderer>& scrap : sculpture.GetAllInChildren<MeshRenderer>())
        scrapTriangles += scrap->mesh->TriangleCount();
    Press(Key::F1);
    Click("Weld meshes");
    RunFrames();
    EXPECT_EQ(sculpture.Get<MeshRenderer>()->mesh->TriangleCount(), scrapTriangles);
    EXPECT_FALSE(sculpture.Child(0)->IsActiveSelf());

    Click("Name cars");
    RunFrames();
    EXPECT_TRUE(Logged("Buggy index: 3"));
    EXPECT_TRUE(scenes::Find("Toy:Racer"));
    EXPECT_TRUE(SeesText("Toy:Racer")) << "the console shows the last line";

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
    Press(Key::F1);
    HoldFor(Key::X, 1.5f);
    RunFor(1);
    Picture("plane");
    EXPECT_GT(Distance(plane.Position(), planeAtFirst), 1.0f);
    HoldFor(Key::Z, 2);
    Click("Plane home");
    RunFor(0.2f);
    EXPECT_LT(Distance(plane.Position(), planeAtFirst), 0.5f);
    Press(Key::F1);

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
    const auto viewDistance = [&] { return Distance(Camera::Main()->Position(), kart.Position()); };
    const Vec3 start = kart.Position();
    RunFor(2);
    EXPECT_GT(Distance(kart.Position(), start), 3.0f) << "it drives round";
    const Object& grip = Find("Right grip");
    const Object& hand = *Find("Player's figure").Get<Animator>()->ik.rightArm.end;
    EXPECT_LT(Distance(hand.Position(), grip.Position()), 0.05f);
    PictureFrom("kart-driver", kart.Position() + kart.Right() * 2.0f + kart.Forward() * 1.5f + kUp, kart.Position());

    Press(Key::C);
    RunFor(2);
    EXPECT_NE(Camera::Main(), &walkerEyes);
    EXPECT_GT(viewDistance(), 3.0f);
    EXPECT_LT(viewDistance(), 9.0f);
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
        MoveMouse({0, motion});
        RunFor(1);
        EXPECT_NEAR(DeltaAngle(0.0f, orbit.EulerAngles().x), pitch, 0.5f);
    }

    Press(Key::C);
    RunFor(0.5f);
    EXPECT_EQ(Camera::Main(), &walkerEyes);
}

} // namespace
} // namespace vex
