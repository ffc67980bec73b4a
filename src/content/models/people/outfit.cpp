/*
 * Decides what people wear, as plain Outfit values that PaintSuit and the figure builder turn into
 * something visible. Citizen draws a random person from the caller's generator, first the colours
 * of skin and hair, then clothes, then looks, while the named characters are fixed values.
 * CitizenSuits and ZombieSuits paint their textures on the first call and hand out the same list
 * from then on. The random ranges rely on the order of the enums in the header, so moving an
 * enumerator changes who can appear.
 */
#include "content/models/people/outfit.h"

#include "content/models/palette.h"
#include "engine/math/random.h"

namespace vex::outfits {
namespace {

using namespace palette;

constexpr int kCitizenSuitCount = 48;
// A fixed seed gives the same suits in every run.
constexpr std::uint64_t kCitizenSuitSeed = 7;

// The named characters pick their skin by index, so a new order here changes them too.
constexpr std::array kSkinTones{Color::Hex(0xF8CBA4), Color::Hex(0xFFDFC4), Color::Hex(0xEDB584),
                                Color::Hex(0xD39A68), Color::Hex(0xB07648), Color::Hex(0x8A5A3A)};
constexpr std::array kClothColors{kSnow, kRed,  kOrange, kYellow, kGreen, kNavy, kCharcoal, kBlue,
                                  kPink, kTeal, kPurple, kLime,   kCoral, kSky,  kMaroon,   kLilac};
// Snow holds two of the six places, which makes it the likeliest trim.
constexpr std::array kTrims{kSnow, kSnow, kYellow, kNavy, kRed, kCream};
constexpr std::array kTrouserColors{kNavy, kBlue.Shaded(0.8f), kSlate, kCharcoal, kGrey, kForest, kOlive, kMaroon};
constexpr std::array kShoeColors{kRubber, kBrown, kSnow, kRed, kSlate, kYellow};
// The first entry is also what Citizen falls back on when hair and skin are too alike, so it must
// stay a dark one.
constexpr std::array kHairColors{Color::Hex(0x2A2228), Color::Hex(0x2A2228), Color::Hex(0x5A3A26), Color::Hex(0x7E4E2A),
                                 Color::Hex(0xEDC252), Color::Hex(0xD5642A), Color::Hex(0xCFCFD4)};
constexpr float kLeastHairContrast = 0.28f; ///< Any closer to the skin, and brows and beards vanish.
constexpr Color kZombieSkin = Color::Hex(0x93C47A);

/// One of the values from `first` to `last`.
template <class Enum>
Enum Between(Rng& rng, Enum first, Enum last)
{
    // The upper bound of Int is exclusive, hence the + 1 that lets `last` be drawn. The values
    // between the two must have no gaps.
    return static_cast<Enum>(rng.Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

void ChooseClothes(Outfit& outfit, Rng& rng)
{
    outfit.shirt = rng.Pick(kClothColors);
    // A trim in the shirt's colour would make stripes or an emblem invisible. The loop ends
    // because kTrims holds more than one colour.
    do
        outfit.trim = rng.Pick(kTrims);
    while (outfit.trim == outfit.shirt);
    outfit.trousers = rng.Pick(kTrouserColors);
    outfit.shoes = rng.Pick(kShoeColors);
    // Leaves out Apron, Uniform, Camouflage and Rags, which come after Overalls.
    outfit.top = Between(rng, Top::Plain, Top::Overalls);
    // Jacket, Tie and Hoodie always get long sleeves and trousers. Of the other tops 0.7 are
    // summery, and 0.4 of those come with shorts, which is 0.28 in all. The chance is not drawn
    // when the top already rules it out, so the number of draws differs from person to person.
    const bool isSummery = (outfit.top < Top::Jacket || outfit.top == Top::Overalls) && rng.Chance(0.7f);
    outfit.sleeves = isSummery ? Sleeves::Short : Sleeves::Long;
    outfit.legwear = isSummery && rng.Chance(0.4f) ? Legwear::Shorts : Legwear::Long;
}

void ChooseLooks(Outfit& outfit, Rng& rng)
{
    // Smile, Smirk or Flat, which are all closed mouths.
    outfit.mouth = Between(rng, Mouth::Smile, Mouth::Flat);
    if (rng.Chance(0.5f)) {
        outfit.build = Between(rng, Build::Average, Build::Slim);
        // This branch takes the hair styles from Bob on, the other one those before it.
        outfit.hair = Between(rng, Hair::Bob, Hair::Pigtails);
        outfit.eyes = Eyes::Lashes;
        outfit.gear = rng.Chance(0.5f) ? Gear::Skirt : Gear::None;
        // Replaces the legwear that ChooseClothes drew, so ChooseLooks has to run after it.
        if (outfit.gear == Gear::Skirt)
            outfit.legwear = Legwear::Bare;
    } else {
        outfit.build = Between(rng, Build::Average, Build::Brawny);
        outfit.hair = Between(rng, Hair::Bald, Hair::Mohawk);
        outfit.moustache = rng.Chance(0.3f) ? Between(rng, Moustache::Chevron, Moustache::Horseshoe) : Moustache::None;
        // The wizard's beard comes after Chinstrap and is never drawn here.
        outfit.beard = rng.Chance(0.25f) ? Between(rng, Beard::Goatee, Beard::Chinstrap) : Beard::None;
    }
    // Special headwear, from HardHat on, is out of range for a passer-by. Hat and eyewear are
    // drawn independently, so about one person in sixteen has both.
    outfit.hat = rng.Chance(0.25f) ? Between(rng, Hat::Cap, Hat::Straw) : Hat::None;
    outfit.eyewear = rng.Chance(0.25f) ? Between(rng, Eyewear::Round, Eyewear::Aviators) : Eyewear::None;
}

} // namespace

std::span<const Color> SkinTones()
{
    return kSkinTones;
}

std::span<const Color> ClothColors()
{
    return kClothColors;
}

Outfit Citizen(Rng& rng)
{
    // Braced initialisers are evaluated from left to right, so skin is drawn before hair and a
    // given seed always yields the same person.
    Outfit outfit{.skin = rng.Pick(kSkinTones), .hairColor = rng.Pick(kHairColors)};
    // For example, the darkest skin and the 0x5A3A26 brown are about 0.24 apart with channels from
    // 0 to 1, which is too close. The first hair colour is about 0.44 away from that skin.
    if (Distance(outfit.skin.Rgb(), outfit.hairColor.Rgb()) < kLeastHairContrast)
        outfit.hairColor = kHairColors[0];
    ChooseClothes(outfit, rng);
    ChooseLooks(outfit, rng);
    return outfit;
}

// As with the other characters, fields that are not named keep the defaults of Outfit: here the
// hair colour, the long sleeves and the open eyes. Designators must follow the order in which
// Outfit declares its fields.
Outfit Jack()
{
    return {.skin = kSkinTones[0],
            .shirt = kRed,
            .trousers = kNavy,
            .shoes = kSnow,
            .trim = kSnow,
            .top = Top::Jacket,
            .mouth = Mouth::Smirk,
            .hair = Hair::Quiff};
}

Outfit Varora()
{
    return {.skin = kSkinTones[3],
            .shirt = kTeal,
            .trousers = kCharcoal,
            .shoes = kYellow,
            .trim = kYellow,
            .hairColor = kPurple,
            .top = Top::Star,
            .sleeves = Sleeves::Short,
            .build = Build::Slim,
            .eyes = Eyes::Lashes,
            .hair = Hair::Ponytail};
}

Outfit Officer()
{
    return {.skin = kSkinTones[2],
            .shirt = kBlue,
            .trousers = kNavy,
            .shoes = kRubber,
            .trim = kNavy,
            .top = Top::Uniform,
            .sleeves = Sleeves::Short,
            .build = Build::Stout,
            .mouth = Mouth::Flat,
            .hair = Hair::Short,
            .hat = Hat::Police,
            .moustache = Moustache::Chevron};
}

Outfit HeavyOfficer()
{
    return {.shirt = kNavy,
            .trousers = kCharcoal,
            .shoes = kRubber,
            .trim = kInk,
            .build = Build::Brawny,
            .mouth = Mouth::Frown,
            .hat = Hat::RiotHelmet,
            .eyewear = Eyewear::Visor,
            .gear = Gear::Armour};
}

Outfit Soldier()
{
    return {.skin = kSkinTones[3],
            .shirt = kOlive,
            .trousers = kOlive.Shaded(0.8f),
            .shoes = kRubber,
            .trim = kTan,
            .top = Top::Camouflage,
            .build = Build::Brawny,
            .mouth = Mouth::Flat,
            .hair = Hair::Short,
            .hat = Hat::ArmyHelmet};
}

Outfit Shopkeeper()
{
    return {.skin = kSkinTones[1],
            .shirt = kSnow,
            .trousers = kBrown,
            .trim = kGreen,
            .top = Top::Apron,
            .sleeves = Sleeves::Short,
            .build = Build::Stout,
            .mouth = Mouth::Grin,
            .hair = Hair::Fringe,
            .moustache = Moustache::Handlebar};
}

// Without sleeves, both the upper arm and the forearm are painted as skin.
Outfit Gangster()
{
    return {.skin = kSkinTones[2],
            .shirt = kCharcoal,
            .trousers = kSlate,
            .shoes = kRed,
            .trim = kRed,
            .hairColor = kHairColors[0],
            .top = Top::Jacket,
            .sleeves = Sleeves::None,
            .build = Build::Brawny,
            .eyes = Eyes::Sleepy,
            .mouth = Mouth::Frown,
            .hair = Hair::Short,
            .hat = Hat::Bandana,
            .beard = Beard::Goatee};
}

Outfit Mobster()
{
    return {.shirt = kPurple.Shaded(0.7f),
            .trousers = kPurple.Shaded(0.6f),
            .shoes = kSnow,
            .trim = kGold,
            .hairColor = kHairColors[0],
            .top = Top::Tie,
            .mouth = Mouth::Smirk,
            .hair = Hair::Short,
            .hat = Hat::Fedora,
            .eyewear = Eyewear::Shades,
            .moustache = Moustache::Pencil};
}

// Rags let the green skin show through holes in the shirt. ZombieSuits starts from this outfit for
// both of its suits.
Outfit Zombie()
{
    return {.skin = kZombieSkin,
            .shirt = kWood,
            .trousers = kSlate,
            .hairColor = kForest.Shaded(0.6f),
            .top = Top::Rags,
            .sleeves = Sleeves::Short,
            .legwear = Legwear::Shorts,
            .build = Build::Slim,
            .eyes = Eyes::Dead,
            .mouth = Mouth::Fangs,
            .hair = Hair::Spiky};
}

// The list is a local static, so it is painted once and the returned reference stays valid until
// the program exits.
const std::vector<TexturePtr>& CitizenSuits()
{
    static const std::vector<TexturePtr> suits = [] {
        Rng rng(kCitizenSuitSeed);
        std::vector<TexturePtr> painted(kCitizenSuitCount);
        // All suits come from one generator in sequence, so an extra draw anywhere in Citizen
        // changes every suit after it.
        std::ranges::generate(painted, [&] {
            // The wearer may have no skirt.
            Outfit outfit = Citizen(rng);
            // Legwear runs Long, Shorts, Bare, so the minimum turns Bare into Shorts and leaves
            // the other two alone.
            outfit.legwear = std::min(outfit.legwear, Legwear::Shorts);
            return PaintSuit(outfit);
        });
        return painted;
    }();
    return suits;
}

const std::vector<TexturePtr>& ZombieSuits()
{
    static const std::vector<TexturePtr> suits = [] {
        Outfit armed = Zombie();
        armed.shirt = kMaroon;
        armed.legwear = Legwear::Long;
        return std::vector{PaintSuit(armed), PaintSuit(Zombie())};
    }();
    return suits;
}

} // namespace vex::outfits
