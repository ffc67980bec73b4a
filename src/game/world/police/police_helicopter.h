#pragma once

#include "engine/scene/object.h"

#include <limits>
#include <optional>

namespace vex {

class Light;
class Line;

/// A police helicopter, flown by script rather than by physics. A chasing one hangs above and ahead of the police
/// target and fires at the player along its laser; an idle one patrols the sky across the player's path.
///
/// Its root carries a body with high drag that the script moves, so that it meets what it flies into. Shots find it
/// through a child named "HeliBody" and a grandchild named "Pilot"; blasts through a child tagged as a police
/// helicopter.
class PoliceHelicopter : public Component {
public:
    bool IsIdle = false; ///< Patrols instead of chasing.
    Ref<Object> myTarget;
    float heliHeight = 30.0f; ///< Above its target.
    float farSpeed = 30.0f;

    /// Below `distance` from the player, it flies at `speed`.
    struct Band {
        float distance = 0.0f;
        float speed = 0.0f;
    };
    Band close;
    Band mid;
    float speed = 9.0f;
    float currSpeed = 0.0f;

    Ref<Object> uiWings; ///< The template of its minimap icon, and then the icon.
    Ref<Object> wings;
    Ref<Object> tailWing;
    Ref<Object> heliRoot; ///< What bobs and rolls. Its first child is the body.
    Vec3 finalFwd;        ///< How far ahead of the target it flies.
    Ref<Light> spotLight;
    int health = 300;
    Ref<Object> SniperArm;
    Ref<Line> laser;
    bool IsChasingPlayer = true;
    Ref<Object> pilotRagdoll; ///< A template.
    Ref<Object> pilot;
    float dodgeTurnSpeed = 0.0f; ///< From 0 to 1: how hard it swerves.
    bool dodge = false;

    // Bobbing. `sinSpeed` is added to the phase `i` each frame.
    float s = 0.0f;
    float i = 0.0f;
    float sinSpeed = 0.03f;
    float xDist = 1.0f; ///< Sideways, in units.
    float zDist = 5.0f; ///< Roll, in degrees.
    float xOffset = 20.0f;

    // Falling.
    Vec3 crashPoint;
    Vec3 driftSpeed; ///< Added to the crash point each frame.
    float crashTorque = 0.0f;
    float crashspeed = 33.0f;
    int numExpls = 3; ///< Contacts that explode.
    int expl = 0;
    bool justCollided = false; ///< Once true, bringing it down earns no strikes.
    bool canCrash = true;

    Vec3 shootPos; ///< Where the gun aims.

    /// The lowest height that clears every roof on the way ahead, or minus infinity before the first look.
    float skyline = -std::numeric_limits<float>::infinity();

    void OnStart() override;
    void OnLateFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDestroy() override;

    void TakeDamage(int dmg);
    void TakeDamageToPilot(int dmg);
    /// Brought down: it falls spinning, with a blast at once if `explosion`.
    void Destruct(bool explosion);
    /// Places an idle helicopter far off in the sky, headed across the player's path.
    void SetTarget();
    void UpdateTarget();
    void StopChasingPlayer();

private:
    void Fly();
    void Fall();
    float WantedSpeed(float distance) const;
    Vec3 Destination();
    void Bob();
    void Aim();
    void SetLaserShown(bool shown);
    void Shoot();
    void CheckObstacle();
    /// Looks down on the roofs along the way to where it flies and raises `skyline` above the tallest.
    void WatchSkyline();
    /// The step of a frame from `position` toward `destination`: straight up first while below the skyline.
    Vec3 StepClearOfRoofs(Vec3 position, Vec3 destination) const;
    void DisableDodge() { dodge = false; }
    void ResetCrashSwitch() { canCrash = true; }
    void ResetIdleHeli();
    /// A copy of `part` tumbles away, and the part itself is hidden.
    void ThrowOff(Object& part, float torque);
    void SpinRotors();
    void PlaceIcon();

    Ref<Object> patrolTarget;       ///< Its own, when idle.
    std::optional<Vec3> flightGoal; ///< Where it flew toward in the last frame.
};

} // namespace vex
