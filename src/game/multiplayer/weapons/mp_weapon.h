#pragma once

#include "engine/scene/object.h"
#include "game/player/weapons/weapon_slots.h"

namespace vex {

class Animator;

/// The four kinds of weapon a loadout holds, one of each.
enum class LoadoutClass { melee, primary, secondary, grenade };

/// One weapon of a match avatar's rack, with the numbers that the loadout screen shows.
class MPWeapon : public Component {
public:
    WeaponType type = WeaponType::Rifle;
    LoadoutClass loadoutClass = LoadoutClass::primary;
    bool IsLocked = false;
    float timeGap = 0.1f;    ///< Seconds between shots.
    float unlockTime = 1.0f; ///< Minutes that a rewarded unlock lasts.
    int gunDamage = 20;      ///< Per ray, at full range.
    int minDamage = 10;
    int raysPerBullet = 1; ///< Pellets in one shot.
    int magSize = 6;
    int ammo = 100;
    Ref<Animator> anim; ///< Its clips include the reload, which the loadout screen times.
};

/// The rack of a match avatar: `Guns[id]` is the weapon of gun id `id`.
class MPShooter : public Component {
public:
    /// Gun ids that the match relies on.
    static constexpr int kSlap = 0;
    static constexpr int kPoliceBaton = 15;
    static constexpr int kHeavyGun = 17;

    std::vector<Ref<MPWeapon>> Guns;
};

} // namespace vex
