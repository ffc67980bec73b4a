/*
 * Creates the seat markers of a vehicle, prefixes its name and logs its height above what lies
 * beside it.
 */
#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {

void VehicleParent::DoStuff()
{
    constexpr Vec3 kPassengerSeat{0.633f, -0.6f, 0.228f};
    Object& targets = Owner().AddChild("Targets");
    driverPos = targets.AddChild("Driver Position", kPassengerSeat * Vec3{-1, 1, 1});
    passengerPos = targets.AddChild("Passenger Position", kPassengerSeat);
}

void VehicleParent::RenameCar()
{
    Owner().name.insert(0, "MP_CAR_");
}

void VehicleParent::SetMyValues() const
{
    constexpr float kClearOfTheBody = 3.0f;
    // The ray starts 3 to the right to miss a body narrower than that; the logged distance is
    // measured from the vehicle's origin.
    if (const auto hit = CastRay(Position() + Right() * kClearOfTheBody, -kUp))
        LogInfo("{} hits {} dist: {}", Owner().name, hit->collider->Owner().name, Position().y - hit->point.y);
}

} // namespace vex
