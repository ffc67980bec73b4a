/*
 * Checks how cameras are chosen, how they map points to the screen, what they show and how a shake
 * moves them. The fixture's camera exists before anything a test adds, which matters where the
 * latest one wins. Visibility is partly read straight after a setting changes and partly after
 * frames have run, since watchers and layer distances are given time to update.
 */
#include "engine/render/camera_shake.h"
#include "engine/render/layer_culling.h"
#include "engine/render/quality.h"
#include "panels.h"
#include "support/engine_test.h"

namespace vex {
namespace {

struct CameraTest : EngineTest {
    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(CameraTest, TheMainCameraIsTheLatestOfTheHighestPriority)
{
    Camera& later = NewObject("Later").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &later);
    camera.priority = 1;
    EXPECT_EQ(Camera::Main(), &camera);
    // A camera drops out either by being disabled itself or by its object being inactive, so none
    // is left.
    camera.SetEnabled(false);
    later.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ScreenPointsRunFromTheBottomLeftAndLeadBackToTheWorld)
{
    camera.fieldOfView = 90;
    camera.Owner().SetPose({1, 2, 3}, Euler(0, 90, 0));
    const Vec3 point{11, 7, -7};
    const Vec3 onScreen = camera.WorldToScreen(point);
    // Facing +X, the camera sees the point 10 ahead, 10 to the right and 5 up. At 90 degrees half
    // the 720 pixel height spans a slope of 1, giving 360 and 180 from the center; z is the depth.
    EXPECT_LT(Distance(onScreen, {640 + 360, 360 + 180, 10}), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 0.001f);
    EXPECT_LT(Distance(camera.ScreenToRay(onScreen).direction, Normalized(point - camera.Position())), 0.001f);
    EXPECT_LT(camera.WorldToScreen({-5, 2, 3}).z, 0.0f);
}

TEST_F(CameraTest, VisibilityFollowsTheViewTheLayerDistancesAndTheDetailBias)
{
    struct Watcher : VisibilityWatcher {
        void OnVisibilityChanged(bool isVisible) override { changes.push_back(isVisible); }
        std::vector<bool> changes;
    };
    MeshRenderer& panel = NewPanel({0, 0, 50}, 1);
    const Watcher& watcher = panel.Owner().Add<Watcher>();
    RunFrames(2);
    camera.Owner().SetEulerAngles({0, 180, 0});
    RunFrames(2);
    EXPECT_EQ(watcher.changes, (std::vector{true, false}));

    camera.Owner().SetRotation({});
    panel.maxDistance = 40;
    EXPECT_FALSE(panel.IsVisible());
    // The bias stretches the panel's limit from 40 to 80, beyond its distance of 50.
    TheQuality().lodBias = 2;
    EXPECT_TRUE(panel.IsVisible());

    LayerCulling& culling = camera.Owner().Add<LayerCulling>();
    culling.defaultCullDistance = 60;
    // The panel at 50 is inside the default 60 but outside this layer's 30, so changing its layer
    // alone hides it.
    culling.layerCullInfos[14].cullDistance = 30;
    RunFor(0.2f);
    EXPECT_TRUE(panel.IsVisible());
    panel.Owner().SetLayer(14);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(CameraTest, AShakeEndsAtRestAndThenLeavesTheCameraAlone)
{
    CameraShake& shake = NewObject("Shake").Add<CameraShake>();
    shake.cameraToShake = camera.Owner();
    shake.restPosition = {0, 1.8f, 0};
    shake.ShakeOnce(4, 4, 0.75f, 1);
    RunFor(0.75f);
    EXPECT_GT(Distance(camera.Position(), shake.restPosition), 0.005f);
    // The last two arguments of the shake add up to 1.75 seconds, and this brings the total to
    // 1.85, just past its end.
    RunFor(1.1f);
    EXPECT_EQ(camera.Position(), shake.restPosition);
    camera.Owner().SetPosition(kOne);
    RunFrames();
    EXPECT_EQ(camera.Position(), kOne);
}

} // namespace
} // namespace vex
