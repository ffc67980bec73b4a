#pragma once

#include "engine/render/material.h"
#include "game/vehicles/root/vehicle_part.h"

namespace vex {

class ContinuousTransmission;
class GearboxTransmission;
class Light;
class ShatterPart;
class Transmission;

/// One lamp. It swaps the material of the renderer beside it, and may light its surroundings.
class VehicleLight : public Component {
public:
    bool on = false;
    bool halfOn = false; ///< It glows, but casts no light.
    MaterialPtr onMaterial;
    Ref<Light> targetLight;
    Ref<Light> sharedLight;   ///< One light that stands for a pair, while both lamps are whole.
    Ref<VehicleLight> sharer; ///< The other of that pair.
    bool shattered = false;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<MeshRenderer> rend;
    Ref<ShatterPart> shatter;
    MaterialPtr offMaterial;
};

/// Switches a vehicle's lamps by what its driver does.
class LightController : public VehiclePart {
public:
    using Lamps = std::vector<Ref<VehicleLight>>;

    bool headlightsOn = false;
    bool highBeams = false;
    bool brakelightsOn = false;
    bool rightBlinkersOn = false;
    bool leftBlinkersOn = false;
    bool reverseLightsOn = false;
    float blinkerInterval = 0.3f; ///< Seconds.
    Ref<Transmission> transmission;

    Lamps headlights;
    Lamps brakeLights;
    Lamps RightBlinkers;
    Lamps LeftBlinkers;
    Lamps ReverseLights;

    void OnStart() override;
    void OnFrame() override;

private:
    void Blink();
    bool IsBraking() const;

    Ref<GearboxTransmission> gearTrans;
    Ref<ContinuousTransmission> conTrans;
    bool blinkerIntervalOn = false;
    float blinkerSwitchTime = 0.0f;
};

} // namespace vex
