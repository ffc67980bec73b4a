#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

#include <span>
#include <vector>

namespace vex {

class Rng;

// In each wardrobe list the order is that of the shop, and the first entry is a bare head or face.

enum class Hair { Bald, Short, Quiff, Spiky, Fringe, Afro, Mohawk, Bob, Long, Ponytail, Bun, Pigtails, Count };

enum class Hat {
    None,
    Cap,
    Party,
    Beanie,
    TopHat,
    Cowboy,
    Fedora,
    Straw,
    HardHat,
    Chef,
    Crown,
    Viking,
    Wizard,
    Bandana,
    Headphones,
    Cone,
    BunnyEars,
    Police,
    RiotHelmet,
    ArmyHelmet,
    Count,
};

enum class Eyewear { None, Round, Square, Shades, Aviators, Stars, Stereo, Visor, Monocle, Patch, Mask, Count };
enum class Moustache { None, Chevron, Handlebar, Pencil, Walrus, Horseshoe, Count };
enum class Beard { None, Goatee, Full, Chinstrap, Wizard, Count };

/// Something worn on the body.
enum class Gear { None, Skirt, Belly, Backpack, Scarf, Armour, Cape, Count };

enum class Eyes { Open, Lashes, Sleepy, Angry, Dead };

/// The first four are closed, and the last three open ever wider.
enum class Mouth { Smile, Smirk, Flat, Frown, Grin, Fangs, Ajar, Open, Wide };

enum class Build { Average, Slim, Stout, Brawny };

/// What is painted on the shirt, in the outfit's `trim`.
enum class Top { Plain, Stripes, Checks, Star, Heart, Jacket, Tie, Hoodie, Overalls, Apron, Uniform, Camouflage, Rags };
enum class Sleeves { Long, Short, None };
enum class Legwear { Long, Shorts, Bare };

/// How one person looks.
struct Outfit {
    Color skin = Color::Hex(0xF6C49A);
    Color shirt = Color::Hex(0xE8524A);
    Color trousers = Color::Hex(0x3D64A8);
    Color shoes = Color::Hex(0x4A3B35);
    Color trim = kWhite;
    Color hairColor = Color::Hex(0x5A3A26);
    Top top = Top::Plain;
    Sleeves sleeves = Sleeves::Long;
    Legwear legwear = Legwear::Long;

    Build build = Build::Average;
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    Hair hair = Hair::Bald;
    Hat hat = Hat::None;
    Eyewear eyewear = Eyewear::None;
    Moustache moustache = Moustache::None;
    Beard beard = Beard::None;
    Gear gear = Gear::None;
};

/// The outfit's colours and patterns as a texture that any figure can wear.
TexturePtr PaintSuit(const Outfit& outfit);

namespace outfits {

std::span<const Color> SkinTones();
std::span<const Color> ClothColors();

/// A passer-by: another one for each draw from `rng`.
Outfit Citizen(Rng& rng);
Outfit Jack();
Outfit Varora();
Outfit Officer();
Outfit HeavyOfficer();
Outfit Soldier();
Outfit Shopkeeper();
Outfit Gangster();
Outfit Mobster();
Outfit Zombie();

/// The suits from which passers-by and drivers are dressed at random.
const std::vector<TexturePtr>& CitizenSuits();

/// For the armed, then for the unarmed.
const std::vector<TexturePtr>& ZombieSuits();

} // namespace outfits
} // namespace vex
