/*
 * Names the colours that the models share, as compile-time constants written in red, green, blue
 * hex. Being constexpr at namespace scope, they have internal linkage, so many source files can
 * include them without duplicate definitions. A changed value recolours whatever uses that name.
 * Model files pull in the whole namespace with a using directive, so a new name here can become
 * ambiguous with one that such a file already sees.
 */
#pragma once

#include "engine/math/color.h"

/// The toy town's paints. Make a lighter or darker one with Color::Shaded.
namespace vex::palette {

// Neutrals, from lightest to darkest. The ends stop short of pure white and pure black.
constexpr Color kSnow = Color::Hex(0xF8F8F4);
constexpr Color kCream = Color::Hex(0xFBEFCF);
constexpr Color kSilver = Color::Hex(0xCDD3DB);
constexpr Color kGrey = Color::Hex(0x9AA1AD);
constexpr Color kSteel = Color::Hex(0x6E7A8C);
constexpr Color kSlate = Color::Hex(0x4B5468);
constexpr Color kCharcoal = Color::Hex(0x31353F);
constexpr Color kInk = Color::Hex(0x1C1D26);

// Strong hues and their pale or deep relatives, from the reds round to the pinks.
constexpr Color kRed = Color::Hex(0xE5413A);
constexpr Color kMaroon = Color::Hex(0x962F3C);
constexpr Color kCoral = Color::Hex(0xF67F66);
constexpr Color kOrange = Color::Hex(0xF78E28);
constexpr Color kPeach = Color::Hex(0xFAC497);
constexpr Color kGold = Color::Hex(0xE8B232);
constexpr Color kYellow = Color::Hex(0xFFD53E);
constexpr Color kButter = Color::Hex(0xFCE592);
constexpr Color kLime = Color::Hex(0xA5D843);
constexpr Color kGreen = Color::Hex(0x3FAE55);
constexpr Color kForest = Color::Hex(0x277A4B);
constexpr Color kOlive = Color::Hex(0x6C7B45);
constexpr Color kMint = Color::Hex(0xA2E2C2);
constexpr Color kTeal = Color::Hex(0x21AAA5);
constexpr Color kSky = Color::Hex(0x8ECDF3);
constexpr Color kBlue = Color::Hex(0x3480E2);
constexpr Color kNavy = Color::Hex(0x283E78);
constexpr Color kLilac = Color::Hex(0xC4AEEA);
constexpr Color kPurple = Color::Hex(0x8453CB);
constexpr Color kPink = Color::Hex(0xF676B1);
constexpr Color kRose = Color::Hex(0xF8BDC8);

// Colours named after materials. They hold colour only: shine or glow is chosen where the paint is
// applied, through a Finish or Glow.
constexpr Color kBrown = Color::Hex(0x7B5137);
constexpr Color kWood = Color::Hex(0xBE8A54);
constexpr Color kTan = Color::Hex(0xD9B887);
constexpr Color kBrick = Color::Hex(0xC2604A);
constexpr Color kRust = Color::Hex(0xA8562E);
constexpr Color kStone = Color::Hex(0xC5BEB0);
constexpr Color kConcrete = Color::Hex(0xB4B5B6);
constexpr Color kPaving = Color::Hex(0xD8D1C4);
constexpr Color kAsphalt = Color::Hex(0x575C69);
constexpr Color kGrass = Color::Hex(0x7EC455);
constexpr Color kLeaf = Color::Hex(0x55B04B);
constexpr Color kSoil = Color::Hex(0x9A7048);
constexpr Color kSand = Color::Hex(0xF3DFA4);
constexpr Color kWater = Color::Hex(0x39AEDD);
constexpr Color kGlass = Color::Hex(0x5C93BE);
constexpr Color kRubber = Color::Hex(0x26272D);
constexpr Color kLamplight = Color::Hex(0xFFF0B8);

} // namespace vex::palette
