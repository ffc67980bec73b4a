#pragma once

#include "engine/particles/particle_system.h"

namespace vex {

inline void SetEmitting(ParticleSystem& loop, bool isEmitting)
{
    if (isEmitting == loop.IsEmitting())
        return;
    if (isEmitting)
        loop.Play();
    else
        loop.Stop();
}

/// Stops the loop at a rate of 0, so that the many idle ones on vehicles cost nothing.
inline void SetEmissionRate(ParticleSystem& loop, float rate)
{
    loop.rate = rate;
    SetEmitting(loop, rate > 0.0f);
}

} // namespace vex
