#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The ammo box that a player drops at death, a room object: whoever touches it first takes a magazine's worth, and
/// it goes after its lifetime if nobody does.
class MPPickUp : public Component {
public:
    float lifeTime = 10.0f;

    void OnStart() override;
    /// Its time is up: the local avatar asks the master to remove it.
    void Die();
};

/// The power-up, a room object that spins where the master placed it. Touching it doubles and trebles the guns for
/// ten seconds; once it is gone the next comes a minute later.
class MPPowerUp : public Component {
public:
    static constexpr float kSpin = 20.0f; ///< Degrees a second about its own up.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace vex
