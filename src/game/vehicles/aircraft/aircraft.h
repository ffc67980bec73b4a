#pragma once

#include "engine/scene/object.h"

namespace vex {

/// What airplanes and helicopters share: two weapon mounts that fire in turn.
class Aircraft : public Component {
public:
    std::vector<Ref<Object>> missilePos; ///< The right mount and the left, facing their line of fire; or none.
    bool ShootBullets = false;           ///< Guns, and not rockets.
    float rateOfFire = 0.4f;             ///< Seconds between shots.
    int missileCounter = 0;              ///< The mount of the last shot.

    bool HasMounts() const { return !missilePos.empty(); }
    /// Fires one shot, and goes on firing until StopShooting.
    void ShootRocket();
    void StopShooting() { Cancel(&Aircraft::ShootRocket); }
    void EnableRightMissile() { missilePos[kRightMount]->SetActive(true); }
    void EnableLeftMissile() { missilePos[kLeftMount]->SetActive(true); }

protected:
    static constexpr float kBulletSpeed = 350.0f;

    static void Launch(Object& projectile, const Object& mount, float speed);
    /// The fence that a collider is, or is the boards of; otherwise empty.
    static Ref<Object> FenceOf(const Collider& collider);

private:
    static constexpr int kRightMount = 0;
    static constexpr int kLeftMount = 1;

    virtual void LaunchRocket(const Object& mount) = 0;
};

/// How a wrecked aircraft treats its pilot.
constexpr int kWreckDamageToPilot = 50;
constexpr float kWreckEjectionSpeed = 10.0f;

} // namespace vex
