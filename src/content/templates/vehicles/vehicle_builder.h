#pragma once

#include "content/models/vehicles/car_shell.h"
#include "content/templates/vehicles/handling.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"

namespace vex {

class Stance;
class VehicleParent;

/// What a vehicle looks like: a car's shape with some trim, or a drawing of its own.
struct VehicleLook {
    constexpr VehicleLook() = default;
    constexpr VehicleLook(const CarShape& shape, unsigned trim = kNoTrim) : shape(&shape), trim(trim) {}
    constexpr VehicleLook(Coachwork (*draw)()) : draw(draw) {}

    bool operator==(const VehicleLook&) const = default;

    const CarShape* shape = nullptr;
    unsigned trim = kNoTrim;
    Coachwork (*draw)() = nullptr;
};

enum class Duty { Private, Taxi, Police };

/// One kind of ground vehicle. Its number of wheels, and whether it balances or hovers, follow from its look.
struct VehicleRow {
    std::string_view name;
    VehicleLook look;
    VehicleHandling handling;
    std::span<const Color> paints; ///< Its variants.
    int value = 150;               ///< About what the dealer offers.
    Duty duty = Duty::Private;
    const VehicleRow* trailer = nullptr;

    /// The catalogue also keeps a place for the airplane.
    bool IsGroundVehicle() const { return look.shape || look.draw; }
};

/// Direct children of a vehicle that others look for.
namespace vehicle_child {

constexpr std::string_view kEye = "First Person View Target";
constexpr std::string_view kBeacons = "Beacons"; ///< On emergency vehicles. Its two children are the lamps.

} // namespace vehicle_child

/// Drawn when it is first asked for, and kept.
const VehicleModel& ModelOf(const VehicleRow& row);

/// A new template. Place its copies kVehicleRideHeight above the ground. Put figures under `driverPos` and
/// `passengerPos`, which are scaled to the cabin, in the stance below.
VehicleParent& BuildVehicle(const VehicleRow& row);
Stance DrivingStance(const VehicleRow& row);

/// Makes a template part of the traffic: it honks, and a stand-in shows it while it is culled.
void MakeTraffic(VehicleParent& vehicle, const VehicleRow& row);

/// The vehicle in its first paint as plain meshes, for a picture of it.
std::vector<Model> PortraitOf(const VehicleRow& row);

} // namespace vex
