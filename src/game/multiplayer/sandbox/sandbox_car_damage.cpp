// The avatar's side of the damage done to shared cars.

#include "game/multiplayer/sandbox/sandbox_pc.h"
#include "game/multiplayer/vehicles/net_car.h"

#include <algorithm>

namespace vex {

void SandBoxPC::SendDamageToCar(NetCar& car, int damage)
{
    // Points are never taken off a car's damage, whatever a falloff or a buff made of them.
    car.TakeDamage(std::max(0, damage));
}

void SandBoxPC::SendDamageToCar(NetCar& car, Vec3 velocity, Vec3 torque)
{
    car.TakeDamageFromNade(velocity, torque);
}

void SandBoxPC::SendDamageToCarNeutral(NetCar& car, Vec3 velocity, Vec3 torque)
{
    car.TakeDamageNeutral(velocity, torque);
}

} // namespace vex
