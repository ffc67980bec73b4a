#pragma once

#include "content/sounds/weapon_sounds.h"
#include "game/player/weapons/weapon.h"

#include <string_view>

namespace vex {

/// How a weapon is worked: it decides the rig's pieces and clips.
enum class Handling { Slap, Throw, Slide, Revolver, Automatic, Bolt, Pump, Break, Beam, Rocket, Spin };

/// One slot of the rack. The numbers are those of Weapon.
struct WeaponEntry {
    std::string_view name;
    Handling handling = Handling::Automatic;
    WeaponType type = WeaponType::Rifle;
    sounds::GunSound sound = sounds::GunSound::Pistol;
    int price = 0; ///< 0 for what the player starts with.

    float timeGap = 0.1f;
    int gunDamage = 0;
    int damageForce = 0;
    int range = 0;
    float spread = 0.0f;
    /// The view climbs by 15 x recoil x recoil degrees, and without end once this is over twice `timeGap`.
    float recoil = 0.0f;
    int magSize = 1;
    int shopAmmo = 0; ///< It also comes with two such boxes.

    float extraLoadTime = 0.0f;
    float explosionDelay = 2.0f;
    int throwPow = 10;

    bool HasScope() const { return spread == 0.0f; }
};

const WeaponEntry& WeaponEntryOf(int slot);

} // namespace vex
