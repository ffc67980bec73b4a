/*
 * Holds the fixed table of the city's weapons and looks up a row by slot number. A row's place in
 * the table is its slot, so rows must stay in the order of the slot constants. Guns are written
 * out in the order of WeaponEntry's fields, while thrown things go through Throwable, which fills
 * in what they have in common. A row too many fails to compile, but a missing one leaves a blank
 * entry at the end.
 */
#include "content/templates/weapons/weapon_catalogue.h"

#include "content/models/weapons/weapon_models.h"

namespace vex {
namespace {

using enum Handling;
using Type = WeaponType;
using Sound = sounds::GunSound;

// The Woodpecker and the Long Goodbye have a spread of exactly 0 and so count as scoped; the slap,
// the launcher and the throwables take this value to avoid that.
constexpr float kNoScope = 0.001f; ///< As good as no spread, which would mean a scope.
// From an idle 20, this leaves 0.55 for the timer to run before the first shot. Only the Big Whirl
// uses it.
constexpr float kSpinUp = 20.55f;  ///< The fire timer idles at 20.

/// Its range is 0, so that the shot's ray strikes nothing.
constexpr WeaponEntry Throwable(std::string_view name, int price, float timeGap, int throwPow, int shopAmmo,
                                float fuse = 2.0f, int damageForce = 0)
{
    // Range is left out on purpose and keeps its default. The grenade's row reads as price 250,
    // gap 1, throwing power 10, 3 in the shop, a fuse of 2.5 and a force of 100; money names
    // neither of the last two and gets 2 and 0.
    return {.name = name,
            .handling = Throw,
            .type = Type::Grenade,
            .price = price,
            .timeGap = timeGap,
            .damageForce = damageForce,
            .spread = kNoScope,
            .shopAmmo = shopAmmo,
            .explosionDelay = fuse,
            .throwPow = throwPow};
}

// clang-format off
constexpr std::array<WeaponEntry, slot::kCount> kCatalogue{{
    // name           handling   type            sound                  price  gap    damage force range spread    recoil mag  box
    {"Slap",          Slap,      Type::Hand,     {},                    0,     0.45f, 20,    100,  4,    kNoScope, 0.0f,  1,   0},
    {"Popper",        Slide,     Type::Pistol,   Sound::Pistol,         0,     0.24f, 26,    110,  120,  0.008f,   0.24f, 12,  48},
    {"Zapper",        Beam,      Type::Pistol,   Sound::RayGun,         0,     0.18f, 22,    160,  120,  0.008f,   0.18f, 16,  64},
    {"Bumblebee",     Automatic, Type::Rifle,    Sound::Submachine,     400,   0.08f, 17,    90,   100,  0.024f,   0.13f, 32,  160},
    {"Woodpecker",    Bolt,      Type::Rifle,    Sound::HuntingRifle,   700,   0.95f, 75,    250,  350,  0.0f,     0.34f, 5,   30},
    {"Chatterbox",    Automatic, Type::Rifle,    Sound::AssaultRifle,   900,   0.11f, 30,    140,  220,  0.014f,   0.17f, 30,  120},
    {"Six Pack",      Revolver,  Type::Pistol,   Sound::Revolver,       300,   0.5f,  60,    260,  150,  0.005f,   0.42f, 6,   36},
    {"Shotgun",       Pump,      Type::ShotGun,  Sound::PumpShotgun,    500,   0.8f,  110,   400,  30,   0.02f,    0.48f, 6,   30},
    {"Double Trouble",Break,     Type::ShotGun,  Sound::DoubleBarrel,   800,   0.35f, 150,   700,  26,   0.03f,    0.52f, 2,   24},
    {"Lawnmower",     Automatic, Type::Rifle,    Sound::MachineGun,     1600,  0.1f,  36,    180,  200,  0.022f,   0.17f, 80,  160},
    {"Party Pooper",  Rocket,    Type::launcher, Sound::Launcher,       2500,  1.5f,  20,    100,  200,  kNoScope, 0.5f,  1,   5},
    {"Long Goodbye",  Bolt,      Type::Rifle,    Sound::SniperRifle,    1800,  1.2f,  200,   600,  600,  0.0f,     0.38f, 5,   20},
    Throwable("Grenade", 250, 1.0f, 10, 3, 2.5f, 100),
    Throwable("Money", 100, 0.3f, 12, 0),
    Throwable("Boogie Bomb", 350, 1.0f, 10, 3, 1.5f),
    Throwable("Snowball", 50, 0.55f, 24, 1),
    {"Hiccup",        Automatic, Type::Pistol,   Sound::MachinePistol,  250,   0.065f,13,    70,   70,   0.032f,   0.11f, 24,  144},
    {"Big Whirl",     Spin,      Type::Rifle,    Sound::Minigun,        4000,  0.045f,32,    220,  200,  0.028f,   0.085f,200, 300, kSpinUp},
}};
// clang-format on

} // namespace

const WeaponEntry& WeaponEntryOf(int slot)
{
    // A slot outside the table throws std::out_of_range. That includes negative ones, which the
    // cast turns into huge indices, so the -1 that marks the baton must be swapped for a real slot
    // before it gets here. The reference stays valid for the whole run, because the table is a
    // constant.
    return kCatalogue.at(static_cast<size_t>(slot));
}

} // namespace vex
