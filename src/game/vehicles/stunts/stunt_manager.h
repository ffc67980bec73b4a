#pragma once

#include "engine/scene/object.h"

namespace vex {

/// A trick: a spin about one of the vehicle's axes while it is in the air.
struct Stunt {
    std::string name;
    Vec3 rotationAxis;
    float precision = 0.8f; ///< The least cosine between the spin and the axis that counts.
    float scoreRate = 0.0f; ///< For each degree.
    float multiplier = 1.0f;
    float angleThreshold = 360.0f; ///< Degrees of one whole trick.
    float boostAdd = 0.0f;
    float progress = 0.0f; ///< Radians turned so far.

    int WholeTurns() const { return static_cast<int>(Degrees(progress) / angleThreshold); }
};

/// Publishes the scene's tricks, and what drifts and jumps earn.
class StuntManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;

    float driftScoreRate = 0.0f;
    float driftConnectDelay = 0.0f; ///< Hundredths of a second within which two slides count as one drift.
    float driftBoostAdd = 0.0f;
    float jumpScoreRate = 0.0f;
    float jumpBoostAdd = 0.0f;
    std::vector<Stunt> stunts;

    static inline float driftScoreRateStatic = 0.0f;
    static inline float driftConnectDelayStatic = 0.0f;
    static inline float driftBoostAddStatic = 0.0f;
    static inline float jumpScoreRateStatic = 0.0f;
    static inline float jumpBoostAddStatic = 0.0f;
    static inline std::vector<Stunt> stuntsStatic;

    void OnStart() override
    {
        driftScoreRateStatic = driftScoreRate;
        driftConnectDelayStatic = driftConnectDelay;
        driftBoostAddStatic = driftBoostAdd;
        jumpScoreRateStatic = jumpScoreRate;
        jumpBoostAddStatic = jumpBoostAdd;
        stuntsStatic = stunts;
    }
};

} // namespace vex
