#pragma once

#include "engine/physics/collider.h"
#include "game/core/layers.h"

#include <limits>

namespace vex {

/// A force that is never reached, or a limit that never applies.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The settings that all vehicles share. The one in the scene publishes its fields when it starts.
class GlobalControl : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static constexpr int ignoreWheelCastLayer = layer::kIgnoreWheelCast;

    LayerMask wheelCastMask = 0; ///< What wheels ride on.
    LayerMask groundMask = 0;    ///< What the assists count as ground.
    LayerMask damageMask = 0;    ///< What dents a vehicle.
    Surface frictionlessMat{.friction = 0.0f};
    int tireMarkLength = 0;      ///< Vertices along a mark, two to an edge.
    float tireMarkGap = 0.0f;    ///< Seconds between edges.
    float tireMarkHeight = 0.0f; ///< Above the ground.
    float tireFadeTime = 0.0f;   ///< Seconds before a finished mark fades. Negative for never.

    static inline LayerMask wheelCastMaskStatic = 0;
    static inline LayerMask groundMaskStatic = 0;
    static inline LayerMask damageMaskStatic = 0;
    static inline Surface frictionlessMatStatic;
    static inline Vec3 worldUpDir = kUp; ///< Against gravity.
    static inline int tireMarkLengthStatic = 2;
    static inline float tireMarkGapStatic = 0.0f;
    static inline float tireMarkHeightStatic = 0.0f;
    static inline float tireFadeTimeStatic = 0.0f;

    void OnStart() override;
    void OnPhysicsStep() override;
};

/// Shortens the physics step in slow motion, so that vehicles move as smoothly as at full speed.
class TimeMaster : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    /// Seconds. Per-step amounts in vehicle tuning are stated for a step of this length.
    static constexpr float kReferenceStep = 0.01f;

    bool masterMixer = false; ///< Whether the pitch of all sound follows the time scale.
    bool destroyOnLoad = false;

    static inline float fixedTimeFactor = kReferenceStep / kDefaultPhysicsStep;
    static inline float inverseFixedTimeFactor = kDefaultPhysicsStep / kReferenceStep;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    float initialFixedTime = kDefaultPhysicsStep;
};

/// How many reference steps of game time this physics step covers.
inline float ReferenceSteps()
{
    return TimeScale() * TimeMaster::inverseFixedTimeFactor;
}

namespace F {

/// The value farthest from zero, with its sign. The earlier one wins a tie.
constexpr float MaxAbs(std::initializer_list<float> nums)
{
    float farthest = 0.0f;
    for (const float num : nums) {
        if (Square(num) > Square(farthest))
            farthest = num;
    }
    return farthest;
}

/// -1, 0 or 1.
constexpr float SignOrZero(float value)
{
    return value == 0.0f ? 0.0f : Sign(value);
}

/// The T of the highest ancestor that has one. The object itself does not count.
template <class T>
Ref<T> GetTopmostParentComponent(const Object& object)
{
    Ref<T> topmost;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (const Ref<T> found = above->Get<T>())
            topmost = found;
    }
    return topmost;
}

} // namespace F
} // namespace vex
