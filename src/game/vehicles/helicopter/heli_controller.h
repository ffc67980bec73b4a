#pragma once

#include "game/vehicles/aircraft/aircraft.h"

namespace vex {

class Body;

/// A helicopter, flown by forces on its body. The collective spins the engine up and lifts; tilting pushes it along.
class HeliController : public Aircraft {
public:
    /// The child that keeps level, and so carries the camera's target.
    static constexpr std::string_view kPivotName = "HeliPivot";

    Ref<Object> camTarget;       ///< Where the camera wants to be. It looks at this object's parent.
    bool EnableControls = false; ///< The player is flying it.
    bool MouseControl = false;   ///< Tilts by the mouse, and not by the stick.

    float MaxHeight = 200.0f;
    float MaxSpeed = 34.0f;
    float MaxAngle = 12.0f;          ///< Degrees of tilt. The push follows the tilt, so a steep one also dives.
    float MaxEngineForce = 1.0f;     ///< Below about 13 times the mass it cannot climb.
    float Acceleration = 1.0f;       ///< Force for each degree of tilt.
    float RotationSpeed = 10.0f;     ///< Radians a second of yaw asked for; the other controls damp it to a seventh.
    float TiltSpeed = 3.0f;          ///< Likewise, of tilt.
    float StabilizationForce = 0.4f; ///< Damps yaw, and pushes back from beyond `MaxAngle`.
    float CurEngineForce = 0.0f;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    bool IsArmed() const;
    /// 0 to 1.
    float GetEngineForceValue() const { return CurEngineForce / MaxEngineForce; }
    /// What a rotor strike does, for one physics step.
    void RotateAround(float force);
    void EngineSlowDown(float value);

private:
    /// Indices of `_input`.
    enum Tilt { kRollRight, kRollLeft, kPitchDown, kPitchUp };

    void LaunchRocket(const Object& mount) override;
    void ReadMouseTilt(std::string_view axis, Tilt positive, Tilt negative);

    void RunEngine();
    void ApplyCollective(float collective);
    void LevelPivot();
    void Yaw();
    void TiltAbout(Vec3 axis, float angle, float forwards, float backwards);
    void PushAlongTilt(Vec3 angles);
    void PushBackAbout(Vec3 axis, float angle);
    void LevelAbout(Vec3 axis, float angle);
    /// These move a velocity `rate` of the way in a second.
    void EaseSpin(Vec3 target);
    void EaseYaw(float target, float rate);
    void EaseVelocity(Vec3 target, float rate);

    Ref<Object> _heliPivot;
    Ref<Body> _rigidbody;
    std::array<float, 4> _input{}; ///< None is below 0.
    bool _anyInput = false;
    float _curAcceleration = 0.0f;
    float _minAngle = 0.0f;
    float _forceToTakeOff = 0.0f;
    bool _takeOff = false; ///< The engine runs fast enough for the controls to act.
    Vec3 _lastPos;
};

} // namespace vex
