#pragma once

#include "engine/scene/object.h"

namespace vex {

class HeliController;

/// A helicopter's gun and rocket pods. A shot is a ray whose effect waits for a particle to get there.
/// Nothing refills them.
class HeliWeapons : public Component {
public:
    /// The gun, the right pod and the left. Each faces its line of fire, and has a sound source and a particle system.
    std::array<Ref<Object>, 3> WeaponsPivot;
    int Bullets = 0;
    int Rockets = 0;
    float BulletReloadTime = 0.1f;
    float RocketReloadTime = 0.5f;

    // Seconds of flight for each unit of distance.
    static constexpr float kBulletPace = 0.012f;
    static constexpr float kRocketPace = 0.018f;

    void OnCreate() override;
    void OnFrame() override;

    Sequence BulletFlight(Vec3 point, Ref<Object> target, float time);
    Sequence RocketFlight(Vec3 point, Ref<Object> target, float time);

private:
    void FireGun();
    void FirePod();

    Ref<HeliController> _heli;
    float _curBulletReload = 0.0f;
    float _curRocketReload = 0.0f;
    bool _rightRocketSide = false;
};

} // namespace vex
