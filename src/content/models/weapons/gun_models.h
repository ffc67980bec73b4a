#pragma once

#include "content/models/weapons/weapon_models.h"

/// Each call builds anew; WeaponModelOf keeps one of each.
namespace vex::guns {

WeaponModel Pistol();
WeaponModel RayGun();
WeaponModel Revolver();
WeaponModel MachinePistol();
WeaponModel SubmachineGun();
WeaponModel AssaultRifle();
WeaponModel MachineGun();
WeaponModel HuntingRifle();
WeaponModel SniperRifle();
WeaponModel PumpShotgun();
WeaponModel DoubleBarrel();
WeaponModel Launcher();
WeaponModel HeavyGun();

} // namespace vex::guns
