#include "game/vehicles/cameras/chase_camera.h"

#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/stunts/stunt_detect.h"

namespace vex {
namespace {

// Shares of the remaining way, in a reference step.
constexpr float kLookRate = 0.1f;
constexpr float kTurnSmoothingRate = 0.02f;
constexpr float kHeadingRate = 0.05f;

constexpr float kGroundProbeLength = 1.0f;
constexpr float kSteepestGround = 0.5f; ///< The cosine of the largest tilt that the camera takes from the ground.
constexpr float kSwingPerTurn = 0.2f;
constexpr float kPullBackPerSpeed = 0.05f;
constexpr float kLongestPullBack = 2.0f;
constexpr float kWallMargin = 0.3f;

constexpr float kFirstBumpDelay = 1.0f;
constexpr float kBumpPeriod = 0.05f;
constexpr float kBumpRadius = 0.05f;

constexpr float kRollPerTurn = -5.0f; ///< Degrees for each radian a second.
constexpr float kRollInRate = 2.0f;
constexpr float kRollOutRate = 3.0f;

float StepShare(float rate)
{
    return rate * TimeMaster::inverseFixedTimeFactor;
}

} // namespace

void ChaseCamera::OnStart()
{
    Initialize();
    Every(kFirstBumpDelay, kBumpPeriod, &ChaseCamera::SetBumpRotation);
}

void ChaseCamera::OnDestroy()
{
    Destroy(lookObj);
}

void ChaseCamera::SetTargets(Object& car, Ref<Object> fpv)
{
    target = car;
    FPVTarget = fpv;
    motor = car.GetInChildren<Motor>();
    stunt = car.Get<StuntDetect>();
    Initialize();
}

void ChaseCamera::SetInput(float x, float y)
{
    xInput = x;
    yInput = y;
}

void ChaseCamera::Initialize()
{
    cam = Owner().GetInChildren<Camera>(Inactive::Include);
    if (!lookObj)
        lookObj = NewObject("Camera Looker");
    if (!target)
        return;
    vp = target->Get<VehicleParent>();
    targetBody = target->Get<Body>();
    forwardLook = targetForward = target->Forward();
    upLook = target->Up();
}

void ChaseCamera::SetBumpRotation()
{
    tarZRot = static_cast<float>(Random().Int(-1, 1));
    tarPos = Vec3{Random().InCircle() * kBumpRadius, 0.0f};
}

void ChaseCamera::Follow()
{
    if (!target || !targetBody || !vp->norm)
        return;
    const float wantedYaw = xInput == 0.0f && yInput == 0.0f ? 0.0f : YawOf({xInput, 0.0f, yInput});
    lookDir = Euler(0, LerpAngle(YawOf(lookDir), wantedYaw, StepShare(kLookRate)), 0) * kForward;
    smoothYRot = Lerp(smoothYRot, targetBody->AngularVelocity().y, StepShare(kTurnSmoothingRate));
    TurnLooker();

    // It swings wide in a turn, and drops back with speed.
    const Vec3 swing = Vec3{std::sin(smoothYRot), 0.0f, std::cos(smoothYRot)} * std::abs(smoothYRot) * kSwingPerTurn;
    const Vec3 view = Normalized(lookDir - swing);
    const float reach = distance + std::min(targetBody->Speed() * kPullBackPerSpeed, kLongestPullBack);
    Owner().SetPose(ClearOfScenery(target->Position(), lookObj->PointToWorld(kUp * height - view * reach)),
                    LookRotation(lookObj->DirectionToWorld(view), lookObj->Up()));
}

void ChaseCamera::TurnLooker()
{
    // The ground frame has its forward axis along the ground's normal, and its up axis along the vehicle.
    if (vp->groundedWheels > 0)
        targetForward = stayFlat ? Flat(vp->norm->Up()) : vp->norm->Up();
    Vec3 targetUp = GlobalControl::worldUpDir;
    if (!stayFlat) {
        targetUp = vp->norm->Forward();
        const auto ground = CastRay(target->Position(), -targetUp, kGroundProbeLength, castMask);
        if (ground && Dot(ground->normal, targetUp) > kSteepestGround)
            targetUp = ground->normal;
    }
    upLook = Lerp(upLook, targetUp, StepShare(kHeadingRate));
    forwardLook = Lerp(forwardLook, targetForward, StepShare(kHeadingRate));
    lookObj->SetPose(target->Position(), LookRotation(forwardLook, upLook));
}

Vec3 ChaseCamera::ClearOfScenery(Vec3 subject, Vec3 wanted) const
{
    // The near plane lies before the eye, and would cut open whatever the eye stands closer to than that.
    const float clearance = cam->nearClip + kWallMargin;
    Vec3 eye = wanted;
    // Back along the line and off the surface: on a slope that the line only grazes, the first alone would leave the
    // eye against the ground.
    if (const auto wall = CastLine(subject, wanted, castMask))
        eye = wall->point + (Normalized(subject - wanted) + wall->normal) * clearance;
    // Ground that rises behind the car can pass just under the line.
    if (const auto ground = CastRay(eye + kUp * clearance, -kUp, 2.0f * clearance, castMask))
        eye.y = std::max(eye.y, ground->point.y + clearance);
    return eye;
}

void ChaseCamera::Zoom(float degrees, float rate)
{
    cam->fieldOfView = Lerp(cam->fieldOfView, degrees, rate * FrameTime());
}

void ChaseCamera::SlideCamera(Vec3 position, float rate)
{
    Object& eye = cam->Owner();
    eye.SetLocalPosition(Lerp(eye.LocalPosition(), position, rate * FrameTime()));
}

void ChaseCamera::TurnCamera(Vec3 angles, float rate)
{
    Object& eye = cam->Owner();
    eye.SetLocalRotation(Lerp(eye.LocalRotation(), Euler(angles), rate * FrameTime()));
}

bool ChaseCamera::IsDrifting() const
{
    return stunt && stunt->drifting;
}

void ChaseCamera::TiltIntoDrift()
{
    const float roll = IsDrifting() ? kRollPerTurn * targetBody->AngularVelocity().y : 0.0f;
    const float rate = IsDrifting() ? kRollInRate : kRollOutRate;
    camAnchor->SetLocalRotation(Lerp(camAnchor->LocalRotation(), Euler(0, 0, roll), rate * FrameTime()));
}

void ChaseCamera::SitAtEyeInFirstPerson()
{
    if (angle != CameraAngle::FirstPerson || !FPVTarget)
        return;
    const Pose eye = FPVTarget->DrawnPose();
    Owner().SetPose(eye.position, eye.rotation);
}

} // namespace vex
