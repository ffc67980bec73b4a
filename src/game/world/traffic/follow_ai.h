#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class Body;
class SoundSource;
class VehicleAssist;
class VehicleParent;
class VehicleWaypoint;

/// The computer driver, on a vehicle's root. Traffic follows a chain of waypoints, and the police follow the player.
/// Disable it to take the wheel.
class FollowAI : public Component {
public:
    /// It writes the vehicle's inputs.
    static constexpr int kOrder = -30;

    void OnStart() override;
    void OnPhysicsStep() override;

    // Driving: traffic/.

    Ref<Object> target;              ///< Without one, the inputs keep their last values.
    float followDistance = 0.0f;     ///< It stops this far from a target that is no waypoint.
    float speed = 1.0f;              ///< The share of full throttle.
    float targetVelocity = -1.0f;    ///< Above 0, a speed limit.
    LayerMask viewBlockMask = 0;     ///< What hides a target. It then heads for where it last saw it.
    float stopTimeReverse = 1.0f;    ///< Seconds of being stuck before it reverses,
    float reverseAttemptTime = 1.0f; ///< and for how long it then does.
    int resetReverseCount = 1;       ///< After more attempts it is put on its target point. Negative for never.
    float rollResetTime = 3.0f;      ///< Seconds upside down before it is righted. Negative for never.

    Vec3 targetPoint;              ///< What it steers at: where the target will be in a second.
    bool targetVisible = false;    ///< Nothing hides the target, or it is a waypoint, which is seen through walls.
    bool targetIsWaypoint = false; ///< Waypoints are followed even when hidden.
    float brakeTime = 0.0f;        ///< Seconds of braking left, on entering a slower stretch.
    int reverseAttempts = 0;

    void CheckWayPointProgress();
    /// Its vehicle is exploding: another of its kind takes its place.
    void SendReplacement();

    // The police: police/.

    Ref<SoundSource> sirenAud; ///< A car with a siren is a police car.
    Ref<Object> flashyLights;
    bool IsPoliceCar = false; ///< The big police vehicle.
    Ref<Animator> popoAnim;   ///< On the driver who can be shot. Its state "Shout" goes with his voice.
    Ref<Object> popoNeck;
    Ref<SoundSource> PopoAud;
    Ref<Object> pilotRagdoll; ///< A template.
    int health = 100;         ///< The driver's.

    void UpdatePoliceTarget();
    void TakeDamagePolice(int dmg);
    /// Heads for `place` and stops shouting.
    void StandDown(Ref<Object> place);
    /// Leaves the city once it is far from the player.
    void CheckPoliceCarDistnce();

private:
    // traffic/.
    void InitializeTarget();
    void Drive();
    void TrackTarget();
    void WatchForBeingStuck();
    void WatchForRollOver();
    float Throttle() const;
    float Brake() const;
    float Steering() const;
    bool NeedsHandBrake() const;
    float ForwardSpeed() const;
    bool IsReversing() const { return reverseTime > 0.0f; }
    Sequence ReverseReset();
    Sequence ResetRotation();
    void PlaceAtRest(Vec3 position, Quat rotation);
    void ReplaceTrafficCar() const;

    // police/.
    void StartPoliceCar();
    void PopoScream();
    void NewDriver();
    void UpdateLights();
    void LookAtCamera();
    Vec3 PlaceToRejoinChase() const;
    void ReplacePoliceCar();

    Ref<VehicleParent> vp;
    Ref<VehicleAssist> va;
    Ref<Object> targetPrev;
    Ref<Body> targetBody; ///< Of the vehicle that the target sits in.
    Ref<VehicleWaypoint> targetWaypoint;
    bool close = false;
    float initialSpeed = 1.0f;
    float lookDot = 0.0f;  ///< How far ahead the target point lies, from -1 to 1,
    float steerDot = 0.0f; ///< and how far to the right.
    float stoppedTime = 0.0f;
    float reverseTime = 0.0f;
    float rolledOverTime = 0.0f;
};

} // namespace vex
