/*
 * Draws small scenes of flat panels, captures the screen and checks the colour at the pixel where
 * a chosen world point lands. SeenAt does both steps and captures anew on each call, so a change
 * to the scene shows in the next check. Exact comparisons use unlit panels, whose colour no light
 * can alter, while lit ones are compared with an earlier reading of the same scene. Other tests
 * count triangles, draw a model into a texture, or encode and decode bitmaps without an engine.
 */
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "panels.h"
#include "support/engine_test.h"

namespace vex {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Vertex kUnlitRed{.color = kRed, .finish = Finish::Unlit};
constexpr Vertex kUnlitGreen{.color = kGreen, .finish = Finish::Unlit};

struct DrawingTest : EngineTest {
    Color SeenAt(Vec3 point) const
    {
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        return CaptureScreen().At(pixel.x, pixel.y).ToColor();
    }

    // This initialiser runs after the EngineTest base is constructed and before SetUp. The
    // reference belongs to the engine of that moment, so a test that restarts the engine has to
    // add a camera of its own.
    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(DrawingTest, AMarkingStaysAboveItsRoadFromFarAway)
{
    camera.farClip = 5000;
    NewPanel({0, 0, 500}, 100, kUnlitRed);
    // One marking lies 0.01 in front of the road and the other 0.01 behind it, at a distance of
    // 500. Depth must therefore tell apart one part in 50,000, or the wrong colour shows.
    NewPanel({-20, 0, 499.99f}, 20, kUnlitGreen);
    NewPanel({20, 0, 500.01f}, 20, kUnlitGreen);
    EXPECT_EQ(SeenAt({-20, 0, 500}), kGreen);
    EXPECT_EQ(SeenAt({20, 0, 500}), kRed);
}

TEST_F(DrawingTest, BonesTintsMirrorsAndEditsAllShow)
{
    // The object itself stands behind the camera at z -50. Bone 1 picks the second entry of bones,
    // so the square must appear around {2, 1, 5}, and tint 2 picks the green set in tints[2].
    MeshRenderer& limb = NewPanel({0, 0, -50}, 1, {.finish = Finish::Unlit, .tint = 2, .bone = 1});
    limb.bones = {limb.Owner(), NewObject("Bone", {2, 1, 5})};
    limb.tints[2] = kGreen;
    EXPECT_EQ(SeenAt({2, 1, 5}), kGreen);

    MeshRenderer& panel = NewPanel({-2, 0, 5}, 1, kUnlitRed);
    // A negative scale on one axis reverses the winding of the triangles, so the panel would be
    // taken for a back face and vanish unless drawing allows for it.
    panel.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(SeenAt({-2, 0, 5}), kRed);
    // The mesh has been drawn once by now. MarkChanged announces the added square, which must then
    // appear two units above the first.
    AddPanel(panel.OwnMesh(), {0, 2, 0}, 1, kUnlitGreen);
    panel.mesh->MarkChanged();
    EXPECT_EQ(SeenAt({-2, 2, 5}), kGreen);

    panel.material = MakeMaterial({.shader = FindShader("Custom/MyOutline"), .outlineColor = kGreen});
    // The panel's lower edge is at y -0.5, so -0.52 is just outside it and shows the outline,
    // while -0.45 is just inside and keeps the panel's own colour.
    EXPECT_EQ(SeenAt({-2, -0.52f, 5}), kGreen);
    EXPECT_EQ(SeenAt({-2, -0.45f, 5}), kRed);
}

TEST_F(DrawingTest, TheForegroundShowsThroughWalls)
{
    NewPanel({0, 0, 1}, 5, kUnlitRed);
    NewPanel({0, 0, 2}, 1, kUnlitGreen).Owner().SetLayer(9);
    EXPECT_EQ(SeenAt({0, 0, 2}), kRed);
    // The green panel is still farther away than the red one; putting its layer in the foreground
    // mask is all that brings it to the front.
    camera.foregroundLayers = MaskOf(9);
    EXPECT_EQ(SeenAt({0, 0, 2}), kGreen);
}

TEST_F(DrawingTest, WhatIsHiddenOrTinyCostsNoTriangles)
{
    // The count is read straight after a capture, so it belongs to the frame just drawn.
    const auto trianglesDrawn = [] {
        CaptureScreen();
        return Renderer::Current().TriangleCount();
    };
    MeshRenderer& wall = NewPanel({0, 0, 10}, 6, kUnlitRed);
    const int wallAndSky = trianglesDrawn();
    // The wall reaches 3 to each side at distance 10, which covers 30 to each side at distance
    // 100. The house reaches just 5 and is wholly hidden.
    MeshRenderer& house = NewPanel({0, 0, 100}, 10, kUnlitGreen);
    AddPanel(house.OwnMesh(), {0, 6, 0}, 0.05f);
    EXPECT_EQ(trianglesDrawn(), wallAndSky);

    // The house now spans x 21 to 31 and passes the wall's cover at 30. Its large square adds two
    // triangles; a count of four would mean that the speck was drawn too.
    house.Owner().SetPosition({26, 0, 100});
    EXPECT_EQ(trianglesDrawn(), wallAndSky + 2) << "it peeps round the corner, without its speck";
    house.Owner().SetPosition({0, 0, 100});
    // Turned round, the wall shows its back to the camera. It is not drawn, and so must not count
    // as cover for the house either.
    wall.Owner().SetEulerAngles({0, 180, 0});
    EXPECT_GT(SeenAt({0, 0, 100}).g, 0.9f) << "the back of a wall hides nothing";
}

TEST_F(DrawingTest, NightDarkensWallsButNotWindowsOrWhatALampReaches)
{
    NewPanel({-2, 0, 5}, 1);
    NewPanel({2, 0, 5}, 1, {.color = kBlack, .finish = Finish::Window});
    // Read before the hour is changed, since the night reading is judged against it.
    const float wallByDay = SeenAt({-2, 0, 5}).r;
    EXPECT_LT(SeenAt({2, 0, 5}).r, 0.3f);
    TheEnvironment().SetHour(23);
    const float wallByNight = SeenAt({-2, 0, 5}).r;
    EXPECT_LT(wallByNight, wallByDay * 0.6f);
    EXPECT_GT(SeenAt({2, 0, 5}).r, 0.8f);
    // The lamp stands two units in front of the wall, whose night reading is the baseline for the
    // gain.
    NewObject("Lamp", {-2, 0, 3}).Add<Light>().coneAngle = 40;
    EXPECT_GT(SeenAt({-2, 0, 5}).r, wallByNight + 0.3f);
}

TEST_F(DrawingTest, ShadowsFallFromTheSunAndBlobsStandInWithoutThem)
{
    camera.Owner().SetPose({0, 12, 0}, Euler(90, 0, 0));
    // A panel faces -Z, so a quarter turn about X makes it face up, towards the camera overhead.
    NewPanel({}, 40, {.color = kWhite.Shaded(0.8f)}).Owner().SetEulerAngles({90, 0, 0});
    // Panels carry no collider, so this gives physics a ground beneath the walker.
    NewObject("Ground", {0, -0.5f, 0}).Add<BoxCollider>();
    Object& roof = NewPanel({0, 4, 0}, 2).Owner();
    roof.SetEulerAngles({90, 0, 0});
    // The light comes down at 45 degrees from +X, so the roof at height 4 throws its shadow 4
    // units towards -X. That puts {-4, 0, 0} in shade and leaves {4, 0, 0} in the sun.
    TheEnvironment().towardsLight = Normalized(Vec3{1, 1, 0});
    const float sunlit = SeenAt({-4, 0, 0}).r;
    TheQuality().hasShadows = true;
    EXPECT_LT(SeenAt({-4, 0, 0}).r, sunlit - 0.15f);
    EXPECT_NEAR(SeenAt({4, 0, 0}).r, sunlit, 0.01f);

    // With the roof gone, the point below the walker can be darkened by the blob alone, which must
    // stay away while real shadows are on.
    roof.SetActive(false);
    NewObject("Walker").Add<BlobShadow>();
    EXPECT_NEAR(SeenAt({}).r, sunlit, 0.01f);
    TheQuality().hasShadows = false;
    EXPECT_LT(SeenAt({}).r, sunlit - 0.15f);
}

TEST_F(DrawingTest, DepthOfFieldSparesTheFocusAndThePauseBlurDoesNot)
{
    NewPanel({0, 0, 30}, 100, kUnlitRed);
    const MeshRenderer& subject = NewPanel({0, 0, 3}, 1, kUnlitGreen);
    // Just inside the subject's edge at 0.5. The subject is pure green, so red found here has been
    // blurred in from the background.
    const Vec3 nearEdge{0.49f, 0, 3};
    DepthOfField& effect = camera.Owner().Add<DepthOfField>();
    effect.focusDistance = 30;
    EXPECT_GT(SeenAt(nearEdge).r, 0.1f);
    // The focus object takes over from focusDistance, which still names the background at 30.
    effect.focus = subject.Owner();
    EXPECT_EQ(SeenAt(nearEdge), kGreen);
    camera.blur = 1;
    EXPECT_GT(SeenAt(nearEdge).r, 0.1f);
}

TEST_F(DrawingTest, APictureIsDrawnWhenFirstShownAndOutlivesTheEngine)
{
    // The panel lies behind the camera, so green on the screen can come only from the picture and
    // not from the panel itself.
    const std::vector<Model> models = ModelsOf(NewPanel({7, 3, -40}, 2, kUnlitGreen).Owner());
    int drawings = 0;
    const TexturePtr picture = MakePicture({.width = 64, .height = 64, .fill = 0.5f}, [&] {
        ++drawings;
        return models; // NOLINT(performance-no-automatic-move): a copy for each drawing, which the test counts.
    });
    const auto show = [&] {
        NewPanel({0, 0, 2}, 2).material = MakeMaterial({.shader = Shader::Unlit, .texture = picture});
        // The middle of a 1280 by 720 screen, where the panel that carries the picture stands.
        return CaptureScreen().At(640, 360).ToColor();
    };
    RunFrames();
    EXPECT_EQ(drawings, 0);
    EXPECT_EQ(show(), kGreen);
    // A fill of 0.5 leaves the square 32 of the 64 pixels, from 16 to 48. So 17 and 46 are inside
    // it, and 14 is in the clear border.
    EXPECT_EQ(picture->ColorAt(17, 46), kGreen);
    EXPECT_EQ(picture->ColorAt(14, 32), kClear);

    RestartEngine();
    // The restart took the fixture's camera with it, so the new engine needs another. The count
    // must stay at 1: the picture is shown again without being redrawn.
    NewObject("Camera").Add<Camera>();
    EXPECT_EQ(show(), kGreen);
    EXPECT_EQ(drawings, 1);
}

TEST(BitmapTest, SurvivesEncodingAndRefusesRubbish)
{
    Bitmap bitmap(16, 32, kRed);
    // The first half of the pixels is green and the rest red, so lost or shifted rows would show.
    // PNG must return the pixels exactly; JPEG is lossy, so a nearly full green of 240 out of 255
    // is enough.
    std::fill_n(bitmap.pixels.begin(), 16 * 16, kGreen);
    EXPECT_EQ(DecodeBitmap(EncodePng(bitmap)).value().pixels, bitmap.pixels);
    EXPECT_GT(DecodeBitmap(EncodeJpeg(bitmap)).value().At(0, 0).g, 240);
    EXPECT_FALSE(DecodeBitmap("not a picture"));
}

} // namespace
} // namespace vex
