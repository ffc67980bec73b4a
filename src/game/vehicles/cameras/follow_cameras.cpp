/*
 * Holds a chase camera that takes its offsets from the vehicle, a mouse-turned orbit camera, and
 * hand placement for an animated figure. The two cameras split their work: physics steps follow
 * the vehicle or look for walls, and frames ease the view toward the result. `CarCam` passes
 * `viewBlocked` and `camTarPos` from the one to the other.
 */
#include "game/vehicles/cameras/follow_cameras.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/vehicles/drivetrain/motor.h"

namespace vex {
namespace {

constexpr float kZoomRate = 2.0f;
constexpr float kShakeSlideRate = 20.0f;
constexpr float kShakeTurnRate = 30.0f;

constexpr float kBlockedSlideRate = 20.0f;
constexpr float kClearSlideRate = 10.0f;
constexpr LayerMask kViewBlockers = MaskOf(layer::kDefault, layer::kGround);

} // namespace

void CameraControl22::SetTargets(Object& car, Ref<Object> fpv)
{
    assist = car.Get<VehicleAssist>();
    ChaseCamera::SetTargets(car, fpv);
}

void CameraControl22::Initialize()
{
    // Starting again from the base keeps repeated calls from adding up: a base of 2 and a change
    // of 0.5 give 2.5 each time. The base class must run before the additions, since it finds
    // `vp`.
    height = iniHeight;
    distance = iniDist;
    ChaseCamera::Initialize();
    if (target) {
        height += vp->cameraHeightChange;
        distance += vp->cameraDistanceChange;
    }
}

void CameraControl22::OnPhysicsStep()
{
    if (angle == CameraAngle::Far)
        Follow();
}

void CameraControl22::OnLateFrame()
{
    if (motor) {
        const bool isBoosting = motor->boosting;
        Zoom(isBoosting ? kBoostFieldOfView : kFieldOfView, kZoomRate);
        // `tarPos` and `tarZRot` jump to new random values on the base class's timer, and these
        // rates smooth the jumps. Without a boost both ease back to zero.
        SlideCamera(isBoosting ? tarPos : Vec3{}, kShakeSlideRate);
        TurnCamera({0.0f, 0.0f, isBoosting ? tarZRot : 0.0f}, kShakeTurnRate);
    }
    if (targetBody)
        TiltIntoDrift();
    SitAtEyeInFirstPerson();
}

void CarCam::OnStart()
{
    cam = Owner().Child(0);
    camStartPos = cam->LocalPosition();
    SetCursorLocked(wantedMode);
    SetCursorVisible(false);
}

void CarCam::OnFrame()
{
    const Vec2 motion{RawInputAxis("Mouse X"), RawInputAxis("Mouse Y")};
    // With the defaults, a steady motion of 1 aims at 10, and `smoothV` goes to 5, then 7.5,
    // nearing it by half each frame.
    smoothV = Lerp(smoothV, motion * (sensitivity * smoothing), Clamp01(1.0f / smoothing));
    mouseLook += smoothV;
    // Clamping the stored angle means that a push past the limit leaves nothing to unwind.
    mouseLook.y = Clamp(mouseLook.y, kLowest, kHighest);
    Owner().SetEulerAngles({-mouseLook.y, mouseLook.x, 0.0f});
    // The blocked target is a point in the world, the resting place one in the parent's axes,
    // hence the two kinds of position.
    if (viewBlocked)
        cam->SetPosition(Lerp(cam->Position(), camTarPos, Clamp01(FrameTime() * kBlockedSlideRate)));
    else
        cam->SetLocalPosition(Lerp(cam->LocalPosition(), camStartPos, Clamp01(FrameTime() * kClearSlideRate)));
}

void CarCam::OnPhysicsStep()
{
    // Towards where the camera belongs, not where it has been pulled to, which would free the view at once.
    const auto wall = CastLine(Position(), Owner().PointToWorld(camStartPos), kViewBlockers, Triggers::Ignore);
    viewBlocked = wall.has_value();
    if (wall)
        camTarPos = wall->point;
}

void CarHandIK::OnStart()
{
    manAnim = Get<Animator>();
}

void CarHandIK::OnFrame()
{
    if (rHand && rHandPos)
        rHand->SetPosition(rHandPos->Position());
}

void CarHandIK::OnIkPass(Ik& ik)
{
    // Without the right-hand point the whole pass is skipped, the left arm and the log included.
    if (!rHandPos)
        return;
    ik.LookAt(rHandPos->Position(), 1.0f);
    ik.Reach(ik.rightArm, rHandPos->Position());
    if (lHandPos)
        ik.Reach(ik.leftArm, lHandPos->Position());
    if (rHand)
        rHand->SetPosition(rHandPos->Position());
    if (debug) {
        const Vec3 right = rHandPos->Position();
        const Vec3 left = lHandPos ? lHandPos->Position() : Vec3{};
        LogInfo("Right hand to ({:.2f}, {:.2f}, {:.2f})", right.x, right.y, right.z);
        LogInfo("Left hand to ({:.2f}, {:.2f}, {:.2f})", left.x, left.y, left.z);
    }
}

} // namespace vex
