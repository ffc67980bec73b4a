#pragma once

#include "engine/render/material.h"

namespace vex {

/// The light, sky and haze of the world. There is one, and it outlives scenes.
struct Environment {
    /// Starts as a clear morning.
    Environment();

    /// Places the sun and moon for an hour from 0 to 24 and picks every colour below to suit. Cheap enough for
    /// each frame. Dawn is near 6, sunset near 19, and it is dark from 20.
    void SetHour(float hour);

    Vec3 towardsSun{};
    Vec3 towardsMoon{};
    Vec3 towardsLight{}; ///< Where shading and shadows come from: the sun by day, the moon by night.
    Color light{};
    Color ambient{}; ///< About 0.7 by day.
    Color zenith{};
    Color horizon{}; ///< Also the colour of the fog.
    Color sunGlow{}; ///< The sky round the sun.
    Color cloud{};
    float night = 0.0f; ///< 0 by day, 1 in the dark: lights the stars, windows and lamps.

    /// Its colour multiplies the sky and the fog; white leaves them as they are.
    MaterialPtr skyMaterial = MakeMaterial();
    /// Fog starts at this fraction of the camera's far clip distance and hides everything by the end of it.
    float fogStart = 0.3f;
};

Environment& TheEnvironment();

} // namespace vex
