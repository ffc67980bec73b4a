#pragma once

#include "engine/animation/ik.h"
#include "game/vehicles/cameras/chase_camera.h"

namespace vex {

class Animator;
class VehicleAssist;

/// A chase camera that does all its following in the physics step, from a base offset of its own to which the
/// vehicle's is added. Boosting widens its view and shakes it; a drift rolls it.
class CameraControl22 : public ChaseCamera {
public:
    static constexpr float kBoostFieldOfView = 80.0f;

    float iniHeight = 0.0f;
    float iniDist = 0.0f;
    Ref<VehicleAssist> assist;

    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void SetTargets(Object& car, Ref<Object> fpv) override;

private:
    void Initialize() override;
};

/// An orbit about its parent that the mouse turns, and that pulls the camera in front of whatever hides the view.
/// Its first child carries the camera.
class CarCam : public Component {
public:
    static constexpr float kLowest = -50.0f; ///< Degrees of the look's pitch.
    static constexpr float kHighest = 30.0f;

    Ref<Object> cam;
    Vec3 camStartPos;
    Vec3 camTarPos; ///< Short of what hides the view.
    bool viewBlocked = false;
    bool wantedMode = true; ///< The pointer is locked while it runs.
    Vec2 mouseLook;         ///< Degrees of yaw and pitch.
    Vec2 smoothV;
    float sensitivity = 5.0f;
    float smoothing = 2.0f;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

/// Beside a figure's Animator: pins its hands to two points, and turns its eyes to the right-hand one.
class CarHandIK : public Component, public IkUser {
public:
    Ref<Animator> manAnim;
    Ref<Object> rHandPos;
    Ref<Object> lHandPos;
    Ref<Object> rHand;  ///< Put on `rHandPos` each frame.
    bool debug = false; ///< Logs both targets in each pass.

    void OnStart() override;
    void OnFrame() override;
    void OnIkPass(Ik& ik) override;
};

} // namespace vex
