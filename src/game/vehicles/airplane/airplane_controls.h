#pragma once

#include "game/vehicles/aircraft/aircraft.h"

#include <string_view>

namespace vex {

class CameraControllerPlanes;

class Body;
class PlaneEffects;
class PlaneSounds;

/// An airplane. It flies along its -Z axis, so a growing pitch raises the nose. The flight model moves the transform
/// each frame; the body is there for contacts, and to fall when nobody is flying.
class AirplaneControls : public Aircraft {
public:
    Ref<Object> pilot;
    Ref<Object> planeModel;
    Ref<Object> landingGearPosition;  ///< A direct child, where the wheels meet the ground.
    Ref<Object> lockedCameraPosition; ///< A direct child, where the chase camera sits.
    Ref<Object> doorTrigger;
    bool debug = true; ///< Logs take-offs, landings and crashes.

    // How fast the rates of roll, pitch and yaw build up, in degrees a second each second, and their limits.
    float aileronRotationSpeed = 260.0f;
    float elevatorRotationSpeed = 130.0f;
    float maxAileronRotation = 85.0f;
    float maxElevatorRotation = 48.0f;
    float maxRudderRotation = 40.0f;

    // Units a second.
    float topSpeed = 42.0f; ///< Level, at full throttle.
    float maxSpeed = 70.0f;
    float stallingSpeed = 15.0f; ///< Below this it sinks. Keep it under `takeOffSpeed`.
    float takeOffSpeed = 20.0f;
    float groundAccelerationSpeed = 0.5f; ///< The share of the missing speed gained in a second.

    bool tiltPlaneWhenLanded = false; ///< Rests on its tail.
    float tiltAngle = 0.0f;

    // The state of the flight.
    int health = 100;
    bool crashed = false;
    bool canCrash = false;
    bool CanCheckCollsion = true;
    bool grounded = false;
    bool enableMobileInput = false; ///< Throttle and rudder come from the HUD's sliders.
    float input_aileron = 0.0f;
    float input_elevator = 0.0f;
    float input_rudder = 0.0f;
    float throttle = 0.0f;
    float currentAileronRotation = 0.0f;
    float currentElevatorRotation = 0.0f;
    float currentRudderRotation = 0.0f;
    float desiredSpeed = 0.0f;
    float currentSpeed = 0.0f;
    float maxSpeedPercent = 0.0f; ///< 0 to 0.8: how far it is over its top speed, which stiffens the elevator.
    float stallingPercent = 0.0f; ///< 0 to 1: how deep it is in a stall, which slackens the controls.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    /// Hands the airplane to the player, or parks it.
    void ActivatePlane(bool active);
    void Landed();
    /// A hard touchdown. It sets a flown airplane down nose-high, and destroys an empty one.
    void Crash();
    void CalculateCollsion(const Contact& c);
    void TakeDamage(int dmg);
    void CrashPlane() { CrashPlane(landingGearPosition->Position()); }
    void CrashPlane(Vec3 colPoint);
    void EnableCrash() { canCrash = true; }
    void ResetCheck() { CanCheckCollsion = true; }
    void DebugPlane(std::string_view s) const;

private:
    void LaunchRocket(const Object& mount) override;
    bool IsFlown() const;
    /// The camera that follows a flown airplane, the single player's or a match's.
    static CameraControllerPlanes* FlightCamera();
    /// Where the throttle lever stands: the HUD's slider where there is one.
    float ThrottleSetting() const;
    void StayOutOf(const Contact& contact);
    void PlayCollisionSound() const;
    void ShowHealth() const;

    // The steps of a frame: airplane_flight.cpp.
    void ReadWingInputs();
    void ReadThrottle();
    void ClampRotations();
    void TradeHeightForSpeed();
    void PoseModel();
    bool isModelPosed = false; ///< The model has reached the pose that it turns and slides to.
    void ChangeSpeed();
    void Move();
    void TurnOnGround();
    void TurnInAir();
    void TurnByBanking();
    void CheckGround();
    /// Parked, stopped and posed, it sleeps until something knocks it or the pilot climbs in.
    void RestWhenParked();
    bool IsTooSteepToLand() const;
    void TouchGround();
    float GearHeight() const;
    void StandOnTerrain();

    Ref<Body> body;
    Ref<PlaneSounds> planeSounds;
    Ref<PlaneEffects> planeEffects;
    float lastHeight = 0.0f;
    float heightChange = 0.0f;      ///< In the last frame.
    float gravityMultiplier = 0.0f; ///< Grows in a climb and falls below 0 in a dive.
    float speedBoost = 0.0f;
    float currentTerrainY = 0.0f;
    Vec3 terrainNormal = kUp;
    float canCrashTimer = 0.0f; ///< Seconds until another hard touchdown counts.
};

} // namespace vex
