#pragma once

namespace vex {

// A weapon's slot is its index in the rack, in the shop and in the save file.
constexpr int kHandSlot = 0;
constexpr int kJacksWeaponSlot = 1;
constexpr int kVarorasWeaponSlot = 2;
constexpr int kHeavyGunSlot = 17;
constexpr int kWeaponSlotCount = 18;

enum class WeaponType { Rifle, ShotGun, Hand, Pistol, Grenade, launcher };

/// What a weapon of the grenade type throws.
enum class Throwable { Grenade, Money, Snowball };

/// The strength of the throw also tells what is thrown.
constexpr Throwable ThrowableOf(int throwPow)
{
    if (throwPow <= 10)
        return Throwable::Grenade;
    return throwPow <= 15 ? Throwable::Money : Throwable::Snowball;
}

/// The fuse also tells the two grenades apart.
constexpr float kGrenadeFuse = 2.5f;
constexpr float kBoogieFuse = 1.5f;
constexpr bool IsBoogieFuse(float seconds)
{
    return seconds < 2.0f;
}

} // namespace vex
