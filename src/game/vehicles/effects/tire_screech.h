#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

struct GroundSurface;

/// Plays the squeal of all a vehicle's tyres on the looping SoundSource beside it.
class TireScreech : public VehiclePart {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    void Squeal(float screech, SoundClip clip);

    Ref<SoundSource> snd;
    float slipThreshold = 0.0f;
};

} // namespace vex
