#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <optional>
#include <string_view>

namespace vex {

/// One weapon of a match avatar's rack, by gun id.
struct MatchWeaponEntry {
    std::string_view name;
    LoadoutClass loadoutClass;
    WeaponType type;
    float timeGap;
    int gunDamage; ///< For each ray.
    int raysPerBullet;
    int magSize;
    float unlockTime; ///< Minutes.
};

constexpr int kMatchWeaponCount = 18;

const MatchWeaponEntry& MatchWeaponOf(int id);

/// The city weapon slot that a match weapon looks like; none for the baton, which the city lacks.
std::optional<int> MatchWeaponLooks(int id);

/// From the side and pointing right, twice as wide as high.
TexturePtr MatchWeaponPicture(int id);

/// The template of a match avatar, as far as the menu needs it: its first child is the look, whose first child carries
/// the rack with every weapon's numbers and clips.
Object& NewAvatarTemplate();
/// The rack of every match weapon by gun id, on a child "Weapons" of the look object.
MPShooter& AddMatchRack(Object& look);
/// Gives each weapon of the rack the first-person rig that its owner sees, hidden, with arms drawn in `skin`.
void AddMatchRigs(MPShooter& shooter, const MaterialPtr& skin);

} // namespace vex
