/*
 * Lets a finger or the mouse swing the camera around the vehicle. The two readers turn input into
 * pixels of drag and start or end the orbit; `Orbit` turns `camRotAnchor` by that drag, and
 * `PlaceCameraOnOrbit` brings the camera to the anchor's child. An orbit ends in stages: a timer
 * sets `exitRotation`, `Orbit` then swings the anchor home, and `ResetCamRotater` clears the
 * flags.
 */
#include "game/vehicles/cameras/camera_control.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace vex {
namespace {

constexpr Vec3 kRestingPosition{0, -1, 0};
constexpr Vec3 kRestingAngles{9, 0, 0};
constexpr float kOrbitDistanceFactor = 1.25f;
constexpr float kLowestPitch = -5.0f;
constexpr float kHighestPitch = 60.0f;

constexpr float kLingerTime = 2.25f;
constexpr float kFollowRate = 15.0f;
constexpr float kReturnRate = 8.0f;
constexpr float kHomeWithin = 2.0f; ///< Degrees.

constexpr float kPixelsPerRate = 100.0f;   ///< For each so many across the screen, a pixel turns a degree a second.
constexpr float kSmallestMouseDrag = 8.0f; ///< Pixels in a frame. A hand resting on the mouse starts no orbit.

bool IsInMiddleOfScreen(Vec2 point)
{
    // The middle half on each axis. A touch at 30% of the width is 0.2 off the centre and counts;
    // one at 20% is 0.3 off and does not.
    const Vec2 offset = glm::abs(point / ScreenSize() - 0.5f);
    return offset.x < 0.25f && offset.y < 0.25f;
}

} // namespace

void CameraControl::AttachRotater()
{
    // It is destroyed with the last vehicle that carried it.
    if (!camRotAnchor) {
        camRotAnchor = NewObject("Car Camera Rotater");
        camRotAnchor->AddChild("Rotater target");
    }
    camRotAnchor->SetParent(target, Keep::LocalPose);
    ResetCamRotater();
}

void CameraControl::ResetCamRotater()
{
    rotateCam = exitRotation = isOrbitLatched = false;
    if (!camRotAnchor)
        return;
    camRotAnchor->SetLocalPose(kRestingPosition, Euler(kRestingAngles));
    camRotAnchor->Child(0)->SetLocalPosition({0.0f, height, -kOrbitDistanceFactor * distance});
}

void CameraControl::EnableCamRotation()
{
    rotateCam = true;
    exitRotation = false;
    if (camBtn)
        camBtn->SetActive(false);
    // A pending end from an earlier release would otherwise cut the renewed orbit short.
    Cancel(&CameraControl::EndTouchRotate);
}

void CameraControl::DisableCamRotation()
{
    After(kLingerTime, &CameraControl::EndTouchRotate);
}

void CameraControl::EndTouchRotate()
{
    // If a reset came before the timer fired, `rotateCam` is already false and no return begins.
    exitRotation = rotateCam;
}

void CameraControl::ToggleOrbit()
{
    // An orbit under way by any means is ended by the key, not latched.
    isOrbitLatched = !rotateCam;
    if (isOrbitLatched) {
        EnableCamRotation();
        rotateSpeed = kLatchedRotateSpeed;
    } else
        DisableCamRotation();
}

Vec2 CameraControl::ReadOrbitFinger()
{
    const std::span<const Touch> touches = Touches();
    for (const Touch& touch : touches) {
        // A newer finger in the middle takes the orbit over. Lifting the former one then ends
        // nothing, as its id no longer matches.
        if (touch.phase == Touch::Phase::Began && IsInMiddleOfScreen(touch.position)) {
            rotationID = touch.finger;
            EnableCamRotation();
            break;
        }
        if (touch.phase == Touch::Phase::Ended && touch.finger == rotationID) {
            rotationID = kNoFinger;
            DisableCamRotation();
        }
    }
    const auto orbiting = std::ranges::find(touches, rotationID, &Touch::finger);
    return orbiting != touches.end() ? orbiting->delta : Vec2{};
}

Vec2 CameraControl::ReadOrbitMouse()
{
    const Vec2 motion = CapturedMouseMotion();
    // Once the orbit runs, the least motion prolongs it. At rest or on the way home it takes more
    // than the threshold.
    const bool isDragging = Length(motion) > (rotateCam && !exitRotation ? 0.0f : kSmallestMouseDrag);
    if (isDragging && !isOrbitLatched) {
        // The mouse is a finger that lifts as soon as it stops.
        EnableCamRotation();
        DisableCamRotation();
    }
    return motion;
}

void CameraControl::Orbit(Vec2 drag)
{
    ZoomWithBoost();
    if (exitRotation) {
        const Quat returned = Lerp(camRotAnchor->LocalRotation(), Euler(kRestingAngles), kReturnRate * FrameTime());
        camRotAnchor->SetLocalRotation(returned);
        PlaceCameraOnOrbit(1.0f);
        // Yaw alone decides that it is home; the reset sets the pitch. `DeltaAngle` lets 359
        // degrees count as 1 away.
        if (std::abs(DeltaAngle(0.0f, EulerAngles(returned).y)) < kHomeWithin) {
            ResetCamRotater();
            if (camBtn)
                camBtn->SetActive(true);
        }
        return;
    }
    // On a 1920 by 1080 screen the factors are 19 and 10, so 10 pixels sideways in a frame of 0.02
    // s turn 3.8 degrees.
    const Vec2 turn = drag * glm::floor(ScreenSize() / kPixelsPerRate) * FrameTime();
    const Vec3 angles = camRotAnchor->LocalEulerAngles();
    // `DeltaAngle` reads a pitch of 355 as -5. Without it the clamp would throw the camera to the
    // upper limit.
    const float pitch = Clamp(DeltaAngle(0.0f, angles.x) - turn.y, kLowestPitch, kHighestPitch);
    camRotAnchor->SetLocalEulerAngles({pitch, angles.y + turn.x, 0.0f});
    PlaceCameraOnOrbit(kFollowRate * FrameTime());
}

void CameraControl::PlaceCameraOnOrbit(float share)
{
    // All in drawn poses: the vehicle and the rig are both between two physics steps.
    const Pose current = cam->Owner().DrawnPose();
    const Pose wanted = camRotAnchor->Child(0)->DrawnPose();
    const Vec3 position = ClearOfScenery(target->DrawnPose().position, Lerp(current.position, wanted.position, share));
    const Pose holder = camAnchor->DrawnPose();
    const Quat toHolder = Inverse(holder.rotation);
    // The camera hangs under `camAnchor`, so the world pose is taken into that holder's axes.
    cam->Owner().SetLocalPose(toHolder * (position - holder.position),
                              toHolder * Lerp(current.rotation, wanted.rotation, share));
}

} // namespace vex
