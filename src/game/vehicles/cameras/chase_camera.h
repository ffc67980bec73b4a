#pragma once

#include "engine/scene/object.h"

namespace vex {

class Body;
class Camera;
class Motor;
class StuntDetect;
class VehicleParent;

enum class CameraAngle { Far, FirstPerson, TopDown };

/// What the cameras that chase a ground vehicle share. The rig's root carries `camAnchor`, which carries the camera.
///
/// The root moves in physics steps, as the vehicle does, so the two are drawn between the same two moments.
class ChaseCamera : public Component {
public:
    static constexpr float kFieldOfView = 60.0f;

    Ref<Camera> cam;
    Ref<Object> camAnchor;  ///< Rolls in a drift.
    LayerMask castMask = 0; ///< What blocks the view.
    bool stayFlat = false;  ///< The horizon stays level whatever the ground does.
    CameraAngle angle = CameraAngle::Far;
    float height = 0.0f;
    float distance = 0.0f;
    float xInput = 0.0f; ///< Where to look, in the vehicle's axes: (0, -1) is backwards, and (0, 0) ahead.
    float yInput = 0.0f;

    Ref<Object> target;
    Ref<Object> FPVTarget; ///< The driver's eye.
    Ref<VehicleParent> vp;
    Ref<Body> targetBody;
    Ref<Motor> motor;
    Ref<StuntDetect> stunt;

    void OnStart() override;
    void OnDestroy() override;

    virtual void SetTargets(Object& car, Ref<Object> fpv);
    void SetInput(float x, float y);

protected:
    virtual void Initialize();
    /// One physics step of the chase.
    void Follow();
    /// `wanted`, or just short of whatever hides it from `subject`.
    Vec3 ClearOfScenery(Vec3 subject, Vec3 wanted) const;
    /// Moves the field of view toward `degrees`, by `rate` of the way in a second.
    void Zoom(float degrees, float rate);
    /// The same for the camera's local pose.
    void SlideCamera(Vec3 position, float rate);
    void TurnCamera(Vec3 angles, float rate);
    bool IsDrifting() const;
    void TiltIntoDrift();
    void SitAtEyeInFirstPerson();

    /// Where the boost's shake is heading.
    float tarZRot = 0.0f;
    Vec3 tarPos;

private:
    void SetBumpRotation();
    void TurnLooker();

    Ref<Object> lookObj; ///< At the vehicle, with its heading smoothed.
    Vec3 lookDir = kForward;
    float smoothYRot = 0.0f; ///< The vehicle's turn, in radians a second.
    Vec3 forwardLook = kForward;
    Vec3 upLook = kUp;
    Vec3 targetForward = kForward;
};

} // namespace vex
