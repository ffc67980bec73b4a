#pragma once

#include "game/vehicles/root/vehicle_part.h"

namespace vex {

class EngineSound;
class GasMotor;

/// Tells the EngineSound beside it what the GasMotor beside it is doing. It replaces the motor's own sound source.
class EngineSoundFeed : public VehiclePart {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<GasMotor> motor;
    Ref<EngineSound> voice;
};

} // namespace vex
