/*
 * Converts a vehicle's speed to miles an hour once, for both the needle and the figure.
 */
#include "game/core/hud/speedometer.h"

#include "engine/ui/label.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr float kMphPerUnitASecond = 2.23694f;

} // namespace

void ShowSpeed(const VehicleParent& vehicle, Widget& needle, Label& text)
{
    const float mph = vehicle.velMag * kMphPerUnitASecond;
    // At 20 units a second the needle stands at about -44.7 degrees and the text reads 45 MPH.
    needle.Owner().SetLocalEulerAngles({0, 0, -mph});
    text.text = fmt::format("{:.0f} MPH", mph);
}

} // namespace vex
