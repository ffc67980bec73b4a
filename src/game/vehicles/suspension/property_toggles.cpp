/*
 * Steps a vehicle through presets of steering, drive and brake switches. `ChangePreset` writes
 * each wheel's switches into its toggle through `SetProperty`, which has the Suspension beside it
 * read the whole list again.
 */
#include "game/vehicles/suspension/property_toggles.h"

#include "engine/input/input.h"
#include "game/vehicles/drivetrain/transmission.h"
#include "game/vehicles/suspension/steering_control.h"
#include "game/vehicles/suspension/suspension.h"

namespace vex {

void SuspensionPropertyToggle::OnCreate()
{
    sus = Get<Suspension>();
}

void SuspensionPropertyToggle::SetProperty(std::size_t index, bool value)
{
    if (index >= properties.size())
        return;
    properties[index].toggled = value;
    if (sus)
        sus->UpdateProperties();
}

void SuspensionPropertyToggle::ToggleProperty(std::size_t index)
{
    if (index < properties.size())
        SetProperty(index, !properties[index].toggled);
}

void PropertyToggleSetter::OnFrame()
{
    if (!changeButton.empty() && VirtualButtonPressed(changeButton))
        ChangePreset(currentPreset + 1);
}

void PropertyToggleSetter::ChangePreset(std::size_t preset)
{
    if (presets.empty())
        return;
    // A step past the last preset comes back to the first: 3 of 3 gives 0.
    currentPreset = preset % presets.size();
    const PropertyTogglePreset& chosen = presets[currentPreset];
    if (steerer)
        steerer->limitSteer = chosen.limitSteer;
    if (transmission)
        transmission->skidSteerDrive = chosen.skidSteerTransmission;
    for (std::size_t i = 0; i < suspensionProperties.size(); ++i) {
        // Throws if the preset lists fewer wheels than `suspensionProperties`. Spare values within
        // a wheel are dropped by `SetProperty`.
        const std::vector<bool>& values = chosen.wheels.at(i).preset;
        for (std::size_t j = 0; j < values.size(); ++j)
            suspensionProperties[i]->SetProperty(j, values[j]);
    }
}

} // namespace vex
