/*
 * Builds the lots with shops round their edge, the office towers that rise from the middle of some
 * of them, and the beach hotels. A shop lot first looks up its Quarter, then one Terrace walks the
 * four sides with it, so names and wall paints carry on round the corners. Tower lots build that
 * same ring of shops first and stack the tower inside it. Tower tiers each return the point where
 * the next one stands, so they have to be built from the ground up.
 */
#include "content/scenes/city/lots/lots.h"

#include <optional>

namespace vex::lots {
namespace {

using namespace palette;

constexpr std::string_view kCityShops[] = {
    "LOAF ACTUALLY",    "SOFA SO GOOD",    "THE SOCK EXCHANGE", "CURL UP & DYE",  "WOK THIS WAY",    "PLANET OF GRAPES",
    "BANK OF SORTS",    "JUST LADDERS",    "OODLES O NOODLES",  "BREW HA HA",     "PAWS & EFFECT",   "SPEX APPEAL",
    "HAT TRICKS",       "THE LAST STRAW",  "DOUGH RE MI",       "LEFT SHOES",     "RIGHT SHOES",     "SUE & SUE LAW",
    "NEARLY NEW TEETH", "PIZZA MIND",      "SNUG RUGS",         "ALL FIRED UP",   "SOUP ON A STICK", "KEYS & CHEESE",
    "TOP NOTCH BELTS",  "MOSTLY BOOKS",    "THE YAWN CAFE",     "LAMP CHOPS",     "TACO BOUT IT",    "GYM & TONIC",
    "OOPS INSURANCE",   "SPIN CYCLE",      "BITS & BYTES",      "PETAL PUSHERS",  "DONUT PANIC",     "VINYL ANSWER",
    "POP UP BALLOONS",  "FRAME & FORTUNE", "SHORT STORIES",     "UMBRELLA FELLA", "WAFFLE ON",
};
constexpr std::string_view kTownShops[] = {
    "GENERAL STORE", "SPECIFIC STORE", "HAY THERE",   "NUTS & BOLTS",     "MA'S PIES",
    "PA'S ANTACIDS", "THE SLOW POST",  "BAIT & WAIT", "ONE CHAIR BARBER", "OLD STUFF",
    "JAM SESSION",   "THE TIPSY GOAT", "WOOL STREET",
};
constexpr std::string_view kBeachShops[] = {
    "COD ALMIGHTY", "SURF & TURF",  "FLIP FLOP SHOP", "SHELL OUT",     "ICE ICE MAYBE", "SEAS THE DAY",
    "TAN LINES",    "GULL TROUBLE", "KELP YOURSELF",  "SQUID PRO QUO", "BUOY OH BUOY",
};
constexpr std::string_view kTowerNames[] = {"VEXCORP", "BIG INC", "MONEY & CO", "TALL LTD",
                                            "ZORP",    "BLAH FM", "UP & UP"};
constexpr std::string_view kHotelNames[] = {"HOTEL SNOOZE", "THE SANDY SOCK", "SEA VIEW-ISH", "GRAND LOBSTER"};

constexpr Color kCityWalls[] = {
    kBrick.Shaded(1.12f), kCream, kSky, kCoral, kSilver, kButter, kRose, kPeach, kLilac, kTan, kMint};
constexpr Color kTownWalls[] = {kBrick, kCream, kWood, kTan, kButter, kCoral, kSky};
constexpr Color kBeachWalls[] = {kRose, kMint, kButter, kSky, kPeach, kLilac, kSnow};
constexpr Color kRoofTiles[] = {kMaroon, kSlate, kRust, kForest, kNavy};

/// The character of a row of shops.
struct Quarter {
    // The spans only refer to the constant tables above, which live as long as the program, so a
    // Quarter can be copied freely.
    std::span<const std::string_view> names;
    std::span<const Color> walls;
    int fewestStoreys; ///< Above the shop.
    int mostStoreys;
    // Chance, from 0 to 1, that a building gets a pitched roof instead of a flat one.
    float pitchedShare;
};

// Land use is tested before the district, so a tower lot has tall city shops wherever it lies.
Quarter QuarterOf(const CityBlock& block)
{
    if (block.use == LandUse::Towers)
        return {kCityShops, kCityWalls, 2, 6, 0.1f};
    switch (block.district) {
    case District::SmallTown: return {kTownShops, kTownWalls, 1, 1, 0.85f};
    case District::Beach: return {kBeachShops, kBeachWalls, 1, 2, 0.3f};
    case District::Suburb: return {kCityShops, kCityWalls, 1, 2, 0.4f};
    default: return {kCityShops, kCityWalls, 2, 4, 0.35f};
    }
}

/// Builds shops round a lot, taking names and paints in turn so that neighbours differ.
class Terrace {
public:
    static constexpr float kDepth = kWalkInShopSize.z;

    // The Quarter is kept by value because Shops passes in a temporary. The random start of turn
    // keeps lots from opening with the same name.
    Terrace(Site& site, const Quarter& quarter) : site(site), quarter(quarter), turn(site.rng.Bits() % 1000) {}

    /// `corner` is -1 or 1 for a building whose side on that hand faces a street too.
    void Add(float x, float width, float corner)
    {
        const auto frame = site.Enter({x, 0, 0});
        const WallStyle style = NextStyle();
        // The + 1 treats the upper bound of Int as exclusive: SmallTown, with 1 and 1, asks for
        // Int(1, 2) and means one storey.
        const int storeys = site.rng.Int(quarter.fewestStoreys, quarter.mostStoreys + 1);
        const float height = kShopStorey + kStorey * static_cast<float>(storeys) + 0.3f;
        // Has to run inside the frame entered above, since it compares that frame's origin with
        // the world position of the walk-in places.
        const std::optional<Place> walkIn = WalkInShopHere();
        // Above a walk-in shop the solid box starts one shop storey up, leaving the ground floor
        // free for the room. Subtracting floor from the height keeps the roof line where it was.
        const float floor = walkIn ? kShopStorey : 0.0f;
        site.Structure(style.wall, {0, floor, -kDepth / 2}, {width, height - floor, kDepth});

        if (walkIn)
            WalkInShop(site, *walkIn);
        else
            ShopFront(site, width, NextName());
        UpperFloors(width, storeys, style);
        // Shows a second front on the side street. It is kDepth long and centred halfway back,
        // with the same storeys and style but a name of its own.
        if (corner != 0.0f) {
            const auto side = site.Enter({corner * width / 2, 0, -kDepth / 2}, corner * 90);
            ShopFront(site, kDepth, NextName());
            UpperFloors(kDepth, storeys, style);
        }
        Roof({0, height, -kDepth / 2}, {width, kDepth}, style, storeys == quarter.fewestStoreys);
    }

private:
    // Moves turn on, whereas NextStyle only reads it. Starting from 40 in the city, the wall is
    // entry 40 % 11 = 7 and the name is entry 41 % 41 = 0. A corner building takes two names and
    // so moves on by two.
    std::string_view NextName() { return quarter.names[++turn % quarter.names.size()]; }

    WallStyle NextStyle()
    {
        // Braces evaluate from left to right, which fixes the order of the random draws. The cast
        // picks a window style by its number, so the range must stay within WindowStyle.
        return {quarter.walls[turn % quarter.walls.size()], site.rng.Chance(0.75f) ? kSnow : kCream,
                site.rng.Pick(props::kBrightPaints).Shaded(0.75f), static_cast<WindowStyle>(site.rng.Int(0, 5))};
    }

    std::optional<Place> WalkInShopHere() const
    {
        for (const Place place : {Place::GunShop, Place::Grocery, Place::Diner}) {
            if (Distance(SpotOf(place).position, site.ToWorld({}).position) < 1.0f)
                return place;
        }
        return std::nullopt;
    }

    void UpperFloors(float width, int storeys, const WallStyle& style)
    {
        WindowRows(site, width, kShopStorey + 0.1f, storeys, style);
        site.medium.Paint(style.trim).Box({0, kShopStorey + 0.1f, 0.1f}, {width, 0.25f, 0.3f});
        for (const float side : {-1.0f, 1.0f}) {
            site.medium.Paint(style.wall.Shaded(0.86f));
            // Corner strips as tall as the building's own box, including the extra 0.3. Change
            // this height together with the one in Add.
            site.medium.Block({side * (width / 2 - 0.3f), 0, 0.08f},
                              {0.6f, kShopStorey + kStorey * static_cast<float>(storeys) + 0.3f, 0.2f});
        }
    }

    void Roof(Vec3 top, Vec2 plan, const WallStyle& style, bool isLow)
    {
        if (!site.rng.Chance(quarter.pitchedShare)) {
            FlatRoof(site, top, plan, style.trim);
            // Billboards go on low, wide, flat roofs, where taller walls of the same building
            // cannot hide them; they stand 2 back from the front edge.
            if (isLow && plan.x > 12 && site.rng.Chance(0.5f))
                props::Billboard(site, {top + Vec3{0, 0.6f, plan.y / 2 - 2}});
        } else if (plan.x < 17) {
            // The gable grows with the width: 12 wide gives 3.96 high, with the round window 1.56
            // above the eaves. From 17 on, a hipped roof of fixed height avoids an ever taller
            // gable.
            GableRoof(site, top, plan, plan.x * 0.33f, site.rng.Pick(kRoofTiles), style.wall);
            PaintPane(site).Disc({0, top.y + plan.x * 0.13f, 0.06f}, 0.75f, Along::Z, 8);
        } else {
            HippedRoof(site, top, plan, 4.5f, site.rng.Pick(kRoofTiles));
        }
    }

    Site& site;
    Quarter quarter;
    size_t turn;
};

/// One storey-banded box of a tower, standing on `base`. Returns the middle of its top.
Vec3 TowerTier(Site& site, Vec3 base, float width, int storeys, Color wall, Color glass, bool hasPiers)
{
    const float height = kStorey * static_cast<float>(storeys);
    // The extra 0.8 is a plain band above the top row of panes. The returned point includes it, so
    // the next tier stands on the band.
    site.Structure(wall, base, {width, height + 0.8f, width});
    // Piers mean narrower bays with 1.3 of wall between panes; without them the panes almost
    // touch. Six bays on a 24 wide face with piers give 22.4 / 6 - 1.3, or about 2.43 per pane.
    const int bays = CountIn(width, hasPiers ? 4.0f : 7.0f);
    const float usable = width - 1.6f;
    const Vec2 pane{usable / static_cast<float>(bays) - (hasPiers ? 1.3f : 0.15f), hasPiers ? 3.1f : 2.4f};
    for (const Frontage& face : WallsOf(width, width, base)) {
        const auto frame = site.Enter(face.middle);
        for (int storey = 0; storey < storeys; ++storey) {
            for (int bay = 0; bay < bays; ++bay)
                PaintPane(site, glass)
                    .Panel({Share(bay, bays, usable), height / 2 + Share(storey, storeys, height), 0.06f}, pane);
        }
    }
    return base + kUp * (height + 0.8f);
}

// Each storey is a wall ring 1 high with glass above it, and base climbs by kStorey as they are
// added. Pass a base at the frame's origin: the hull cylinder is centred on the axis there and
// reaches from 0 to the top.
Vec3 RoundTower(Site& site, Vec3 base, float radius, int storeys, Color wall, Color glass)
{
    constexpr int kSides = 12;
    for (int storey = 0; storey < storeys; ++storey) {
        site.skyline.Paint(wall).Lathe(base, {{radius, 0}, {radius, 1}}, Along::Y, kSides);
        PaintPane(site, glass).Lathe(base, {{radius, 1}, {radius, kStorey}}, Along::Y, kSides);
        base.y += kStorey;
    }
    site.skyline.Paint(wall).Lathe(base, {{radius, 0}, {radius + 2, 2}, {radius + 2, 3}, {0, 3}}, Along::Y, kSides);
    site.hull.Cylinder(kUp * (base.y + 3) / 2.0f, radius, base.y + 3, Along::Y, kSides);
    return base + kUp * 3.0f;
}

void TowerCrown(Site& site, Vec3 top, float width, Color color, size_t design)
{
    // A design divisible by 3 gets a pyramid and no name. The others get a box with the name on
    // its faces.
    if (design % 3 == 0) {
        site.skyline.Paint(color).TaperBox(top + kUp * 6.0f, {width, 12, width}, {0, 0});
    } else {
        site.Structure(color, top, {width - 2, 5, width - 2});
        // Taken 0.2 wider than the box, so the letters stand 0.1 clear of its walls.
        for (const Frontage& face : WallsOf(width - 1.8f, width - 1.8f, top)) {
            const auto frame = site.Enter(face.middle);
            site.skyline.Glow(kSnow).Text(kTowerNames[design % std::size(kTowerNames)], {0, 2.5f, 0}, 3.2f, width - 4);
        }
    }
    site.skyline.Paint(kSilver).TaperRod(top, top + kUp * 19.0f, 0.5f, 0.15f, 4);
    site.skyline.Paint(kRed, Finish::Unlit).Sphere(top + kUp * 19.0f, 0.55f, 4);
}

void Hotel(Site& site, const Spot& front, float width, std::string_view name)
{
    constexpr float kDepth = 20.0f;
    const auto frame = site.Enter(front);
    const WallStyle style{site.rng.Pick(kBeachWalls), kSnow, kSnow, WindowStyle::Balcony};
    const int storeys = site.rng.Int(4, 7);
    const float height = kShopStorey + kStorey * static_cast<float>(storeys);
    site.Structure(style.wall, {0, 0, -kDepth / 2}, {width, height, kDepth});
    WindowsAllRound(site, {0, kShopStorey, -kDepth / 2}, {width, kDepth}, storeys, style);
    FlatRoof(site, {0, height, -kDepth / 2}, {width, kDepth}, kSnow);
    SignBoard(site, name, {0, height + 2.1f, -0.5f}, {width - 2, 3}, site.rng.Pick(props::kBrightPaints));
    for (const Frontage& wall : WallsOf(width, kDepth, {0, 0, -kDepth / 2})) {
        const auto side = site.Enter(wall.middle);
        // The front wall has yaw 0 and repeats the hotel's name; the other walls get random beach
        // shops.
        ShopFront(site, wall.length, wall.middle.yaw == 0.0f ? name : site.rng.Pick(kBeachShops));
    }
}

} // namespace

void Shops(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    site.Cover(kConcrete, {}, size);
    Terrace terrace(site, QuarterOf(block));
    for (const auto& [middle, length] : WallsOf(size.x, size.y)) {
        const auto frame = site.Enter(middle);
        // These two sides own the lot's corners. The walk-in width sits in the middle and the rest
        // is split in two: for a length of 60 and a shop 20 wide, the centres would be -20, 0 and
        // 20. The length must exceed the shop's width.
        if (middle.yaw == 0.0f || middle.yaw == 180.0f) {
            const float cornerWidth = (length - kWalkInShopSize.x) / 2;
            terrace.Add((cornerWidth - length) / 2, cornerWidth, -1);
            terrace.Add(0, kWalkInShopSize.x, 0);
            terrace.Add((length - cornerWidth) / 2, cornerWidth, 1);
        } else {
            // The corner buildings already take kDepth at either end, so the row fills just what
            // lies between them.
            const float gap = length - 2 * Terrace::kDepth;
            const int count = CountIn(gap, 11);
            for (int i = 0; i < count; ++i)
                terrace.Add(Share(i, count, gap), gap / static_cast<float>(count), 0);
        }
    }
}

void Towers(Site& site, const CityBlock& block)
{
    struct Design {
        Color wall;
        Color glass;
        Color crown;
        int storeys;
    };
    constexpr Design kDesigns[] = {
        {kSnow, kBlue, kNavy, 19},  {kTan, kGlass, kMaroon, 14},  {kSlate, kSky, kOrange, 23},
        {kCream, kTeal, kTeal, 17}, {kCoral, kGlass, kSlate, 13}, {kSilver, kNavy, kRed, 21},
        {kNavy, kSky, kGold, 26},   {kRose, kGlass, kPurple, 15},
    };
    Shops(site, block);

    // Counts the tower lots stored before this one, to give each its own number. Comparing
    // addresses requires block to be an element of CityBlocks() itself, not a copy.
    const auto isEarlierTower = [&](const CityBlock& other) { return other.use == block.use && &other < &block; };
    const auto index = static_cast<size_t>(std::ranges::count_if(CityBlocks(), isEarlierTower));
    const Design& design = kDesigns[index % std::size(kDesigns)];
    Vec3 top{};
    if (index % 4 == 3) {
        top = RoundTower(site, top, 15, design.storeys, design.wall, design.glass);
    } else {
        const bool hasPiers = index % 2 == 0;
        // Integer division rounds down: 26 storeys become 17 and 8, plus the fixed 2 on top. Each
        // tier is 6 narrower than the one below, leaving a ledge of 3 all round.
        top = TowerTier(site, top, 30, design.storeys * 2 / 3, design.wall, design.glass, hasPiers);
        top = TowerTier(site, top, 24, design.storeys / 3, design.wall, design.glass, hasPiers);
        top = TowerTier(site, top, 18, 2, design.wall, design.glass, hasPiers);
    }
    TowerCrown(site, top, 18, design.crown, index);
}

void Hotels(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    site.Pave(kCream.Shaded(0.92f), {}, size);
    // Picks the first or second pair of names according to which side of the street the lot is on.
    // Two hotel lots on the same side would share a pair.
    const size_t firstName = block.bounds.south < kStreets[6] ? 0 : 2;
    for (size_t i = 0; i < 2; ++i) {
        const float z = i == 0 ? -15.0f : 15.0f;
        Hotel(site, {{size.x / 2 - 2, 0, z}, 90}, 23, kHotelNames[firstName + i]);
        site.Cover(kSnow, {-12, z}, {16, 12}, 1);
        // The water lies one coat above the 16 by 12 surround, which shows as a rim 1 wide. Palms
        // at 24.75 and tables at 4.5 from the middle clear the pool, which spans 9 to 21.
        site.water.Tile({-12, Site::CoatHeight(2), z}, {14, 10});
        for (const float x : {-24.0f, -12.0f, 0.0f}) {
            site.Tree(TreeKind::Palm, {x, 0, z * 1.65f});
            props::CafeTable(site, {x, 0, z * 0.3f});
        }
    }
}

} // namespace vex::lots
