#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <optional>

namespace vex {

/// The single-player rack, in the order that the shop and the save file share.
namespace slot {
enum : int {
    kHand,
    kPistol, ///< The first character's own.
    kRayGun, ///< The second character's own.
    kSubmachineGun,
    kHuntingRifle,
    kAssaultRifle,
    kRevolver,
    kPumpShotgun,
    kDoubleBarrel,
    kMachineGun,
    kLauncher,
    kSniperRifle,
    kGrenade,
    kMoney,
    kBoogieBomb,
    kSnowball,
    kMachinePistol,
    kHeavyGun,
    kCount,
};
} // namespace slot

/// A weapon in the pieces that move apart. Its origin lies in the fist, and it points along +Z.
struct WeaponModel {
    /// Its mesh is local to `position`, and null where the weapon has no such piece.
    struct Piece {
        MeshPtr mesh{};
        Vec3 position{};
    };

    MeshPtr body{};
    Piece action{};   ///< What a shot moves: a slide, bolt, pump, cylinder or barrels.
    Piece magazine{}; ///< What a reload replaces.
    Vec3 muzzle{};
    std::optional<Vec3> foregrip{}; ///< Where a second hand holds it.
    float sightHeight = 0.0f;       ///< An eye this high above the origin just clears it.
};

const WeaponModel& WeaponModelOf(int slot);

/// The whole weapon as one mesh. That of the hand is empty.
MeshPtr WeaponMesh(int slot);

/// What stands for the slot on a rack or in a picture: the weapon, or a foam hand.
MeshPtr WeaponDisplayMesh(int slot);

/// From the side and pointing right, twice as wide as high, on a clear background.
TexturePtr WeaponPicture(int slot);

} // namespace vex
