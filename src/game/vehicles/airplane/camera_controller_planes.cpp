/*
 * Places the airplane's camera each late frame by setting a rig on the airplane and swinging the
 * camera about it. Chasing turns the rig after the airplane and records its heading; the free
 * camera carries on from that heading and lets the joystick change it. An arrest halts both and
 * only rolls the camera.
 */
#include "game/vehicles/airplane/camera_controller_planes.h"

#include "engine/input/input.h"
#include "engine/render/camera_shake.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/vehicles/airplane/airplane_controls.h"

namespace vex {
namespace {

constexpr float kMoveRate = 3.0f;
constexpr Vec3 kFreePosition{0, 0, 15};
constexpr float kArrestRoll = 10.0f;
constexpr float kArrestRollRate = 0.6f;

/// Blends direction and length apart, so that the camera swings round the airplane and not through it.
Vec3 Swing(Vec3 from, Vec3 to, float t)
{
    // From 10 units behind to 20 beside, t = 0.5 gives a point 45 degrees round and 15 units out.
    return Slerp(Quat{}, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

} // namespace

void CameraControllerPlanes::OnCreate()
{
    instance = this;
    restRotation = Owner().LocalRotation();
}

void CameraControllerPlanes::OnLateFrame()
{
    if (GameManager::Instance && GameManager::Instance->busted) {
        const Vec3 angles = Owner().LocalEulerAngles();
        const Quat askew = Euler(angles.x, angles.y, kArrestRoll);
        Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), askew, FrameTime() * kArrestRollRate));
        return;
    }
    if (VirtualButtonPressed("ToggleCamera"))
        freeCamera = !freeCamera;
    if (KeyPressed(Key::Escape))
        freeCamera = false;

    const Pose plane = player->Owner().DrawnPose();
    cameraRig->SetPosition(plane.position);
    SetCursorLocked(freeCamera);
    if (freeCamera)
        Orbit();
    else
        Chase(plane);
}

void CameraControllerPlanes::Chase(const Pose& plane)
{
    TurnRigTowards(plane.rotation);
    // Recorded after the turn, so that a switch to the free camera starts from this view. The roll
    // is left out, and so levels off.
    rigRotationX = cameraRig->EulerAngles().x;
    rigRotationY = cameraRig->EulerAngles().y;
    // Moving the rig has already carried its child, the camera, along, so only the lag in
    // direction and distance is left to make up.
    const Vec3 seat = plane.rotation * player->lockedCameraPosition->LocalPosition();
    Owner().SetPosition(plane.position + Swing(Position() - plane.position, seat, FrameTime() * kMoveRate));
}

void CameraControllerPlanes::Orbit()
{
    TurnRigTowards(Euler(rigRotationX, rigRotationY, 0));
    Owner().SetLocalPosition(Swing(Owner().LocalPosition(), kFreePosition, FrameTime() * kMoveRate));
    if (player->enableMobileInput)
        return;
    const float step = cameraSensitivty * rotationSpeed * FrameTime();
    rigRotationY += JoystickAxis("CameraHorizontal") * step;
    rigRotationX += JoystickAxis("CameraVertical") * step;
}

void CameraControllerPlanes::TurnRigTowards(Quat rotation)
{
    cameraRig->SetRotation(Slerp(cameraRig->Rotation(), rotation, rotationSlerpSpeed * FrameTime()));
}

void CameraControllerPlanes::OnDisable()
{
    Owner().SetLocalRotation(restRotation);
    const Ref<CameraShake> shake = FxManager::Instance ? FxManager::Instance->Get<CameraShake>() : nullptr;
    // Lets go of the shake only if it still holds this camera, so that another camera's claim
    // survives.
    if (shake && shake->cameraToShake == Owner())
        shake->cameraToShake = {};
}

} // namespace vex
