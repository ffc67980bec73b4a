#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Hides its object while that is far from the player, or well behind them.
class ObjectCuller : public Component {
public:
    float visibilityAngle = 75.0f; ///< Degrees either side of the player's forward direction.
    int minCullDistance = 15;      ///< Nearer than this, turning away hides nothing.
    int cullDistance = 100;        ///< In the city, the quality level replaces this.
    bool IsNPC = false;            ///< Only distance counts.
    bool debug = false;
    Ref<Object> lodObject; ///< A plain stand-in, shown while the object is hidden. Optional.

    void OnStart() override;

    void Culling();
    void DisableMe() { Show(false); }
    void EnableMe() { Show(true); }
    void PauseCulling();
    void ResumeCulling();

private:
    void Show(bool show);
};

/// Follows a car from outside it, and keeps it hidden. With `debug` set, the car is shown while the player faces it.
class CarCuller : public Component {
public:
    Ref<Object> car;
    bool debug = false;
    float visibilityAngle = 60.0f;

    void OnStart() override;
    void OnDestroy() override;

    void SetPos();
    void Culling();
};

} // namespace vex
