#pragma once

#include "engine/math/math.h"

namespace vex {

/// What the player's graphics settings come to. There is one, and it outlives scenes.
struct Quality {
    /// Takes the detail bias and the shadow settings of a level from 0 to 9. Those below 6 are as 6.
    void SetLevel(int newLevel);

    int level = 8;
    float lodBias = 1.0f;         ///< Scales the distances at which detail is dropped.
    bool hasShadows = false;      ///< A hard shadow map; blob shadows stand in when off.
    float shadowDistance = 70.0f; ///< World units ahead of the camera.
    int shadowMapSize = 1536;
    float renderScale = 1.0f; ///< Size of the 3-D view against the window's, up to 1. The UI stays sharp.
};

Quality& TheQuality();

} // namespace vex
