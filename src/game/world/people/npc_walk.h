#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Walks straight to a destination without a navigation mesh, stepping aside from what is in the way.
class NPCWalk : public Component {
public:
    float speed = 5.0f;
    float turnSpeed = 10.0f; ///< The share of the remaining turn made per second.
    float distance = 50.0f;  ///< It moves only while the player is this near.
    LayerMask layerMask = 0; ///< What it walks on and avoids.
    Ref<Object> destination;
    float chechObstacleInterval = 0.1f;

    Vec3 currTarget; ///< The destination, or a step round an obstacle.
    float yRot = 0.0f;
    bool destinationReached = false;
    bool obstacleFound = false;
    bool canRecalculatePath = true;

    void OnStart() override;
    void OnFrame() override;

    void SetDestination(Vec3 point);

private:
    void ReCalculatePath();
    void CheckObstacle();
    void ResetReCal();
    void AimAt(Vec3 point);
    void StepAside();
    bool IsBlocked(Vec3 offset, float reach) const;
};

} // namespace vex
