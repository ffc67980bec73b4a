#pragma once

#include "engine/scene/object.h"

namespace vex {

class SteeringControl;
class Suspension;
class Transmission;

enum class Properties { steerEnable, steerInvert, driveEnable, driveInvert, ebrakeEnable, skidSteerBrake };

struct SuspensionToggledProperty {
    Properties property = Properties::steerEnable;
    bool toggled = false;
};

/// The switches of the Suspension beside it that can be changed while driving.
class SuspensionPropertyToggle : public Component {
public:
    std::vector<SuspensionToggledProperty> properties;
    Ref<Suspension> sus; ///< Beside it.

    void OnCreate() override;

    /// Both ignore an index past the last property.
    void SetProperty(std::size_t index, bool value);
    void ToggleProperty(std::size_t index);
};

struct IndividualPreset {
    std::vector<bool> preset; ///< By property of one suspension's toggle.
};

struct PropertyTogglePreset {
    bool limitSteer = true;
    bool skidSteerTransmission = false;
    std::vector<IndividualPreset> wheels; ///< By entry of `suspensionProperties`.
};

/// Switches a whole vehicle between driving modes, such as crab steering or turning on the spot.
class PropertyToggleSetter : public Component {
public:
    Ref<SteeringControl> steerer;
    Ref<Transmission> transmission;
    std::vector<Ref<SuspensionPropertyToggle>> suspensionProperties;
    std::vector<PropertyTogglePreset> presets;
    std::size_t currentPreset = 0;
    std::string changeButton; ///< The input button that steps to the next preset. Empty for none.

    void OnFrame() override;

    /// Wraps round.
    void ChangePreset(std::size_t preset);
};

} // namespace vex
