/*
 * Builds the rooms that can be walked into: three shops and the player's homes. Each has its
 * origin on the front wall at ground level and extends along -Z, so furniture has negative z and
 * outdoor items positive z. A shop is looked up by its Place in one table, gets the shell and
 * counter common to the shops, and is then finished by its own furnishing function. A home is laid
 * out from its door, then shifted to the middle of the front wall for the room itself.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

constexpr Vec3 kHomeSize{13, 3.8f, 11};
constexpr float kHomeDoorX = 3.0f;

// Stands at the same place in each walk-in shop, so the furnishing functions must keep x = -4 to 4
// around z = -8.4 free.
void Counter(Site& site, Color color)
{
    site.Fitting(color, {0, 0, -8.4f}, {7.8f, 1, 1.1f});
    site.medium.Paint(kSnow).Block({0, 1, -8.4f}, {8, 0.1f, 1.3f});
    site.small.Paint(kCharcoal).TaperBox({3.4f, 1.3f, -8.5f}, {0.6f, 0.4f, 0.6f}, {0.6f, 0.3f});
}

void Shelves(Site& site, const Spot& spot, float length)
{
    const auto frame = site.Enter(spot);
    site.medium.Paint(kSilver).Block({}, {length, 2.1f, 0.12f});
    // One box covers the whole unit; the goods have no Solid of their own. They are deeper than
    // the thin back panel and show on both sides of it.
    site.Solid({}, {length, 2.1f, 1});
    const int count = CountIn(length, 0.6f);
    for (const float y : {0.2f, 0.85f, 1.5f}) {
        site.medium.Block({0, y - 0.06f, 0}, {length, 0.06f, 1});
        for (int i = 0; i < count; ++i) {
            // Changes colour at each third item, which makes groups of matching goods. Item 0
            // counts, so a shelf does not inherit paint from the one below.
            if (i % 3 == 0)
                site.small.Paint(site.rng.Pick(props::kBrightPaints));
            site.small.Block({Share(i, count, length), y, 0}, {0.4f, site.rng.Range(0.3f, 0.5f), 0.8f});
        }
    }
}

void FurnishGunShop(Site& site)
{
    for (const Spot& rack : SpotsOf(Places::GunRacks)) {
        const Spot door = SpotOf(Place::GunShop);
        // Rack spots are world positions, so they are turned into offsets from the shop door. This
        // fits only if the current frame matches the GunShop spot in position and yaw.
        const auto frame = site.Enter(Inverse(door.Rotation()) * (rack.position - door.position), rack.yaw - door.yaw);
        site.medium.Paint(kBrown)
            .Panel({0, 0, -0.46f}, {2.05f, 1.5f})
            .Paint(kCream)
            .Panel({0, 0, -0.44f}, {1.85f, 1.3f});
    }
    site.small.Paint(kMaroon).Tile({0, Site::CoatHeight(4), -4}, {3, 7});
    props::Crates(site, {{6.5f, 0, -1.6f}});
}

void FurnishGrocery(Site& site)
{
    // Shelves 1 deep at x = 5.8 start at 5.3, which leaves an aisle of 1.3 beside the counter top.
    for (const float x : {-9.0f, -5.8f, 5.8f, 9.0f})
        Shelves(site, {{x, 0, -7.5f}, 90}, 9);
    Shelves(site, {{0, 0, -15}}, 12);
}

void FurnishDiner(Site& site)
{
    for (int i = 0; i < 5; ++i) {
        const float x = Share(i, 5, 7.5f);
        site.small.Paint(kSilver)
            .Block({x, 0, -7.2f}, {0.1f, 0.65f, 0.1f})
            .Paint(kRed)
            .Cylinder({x, 0.7f, -7.2f}, 0.3f, 0.14f);
    }
    for (const float x : {-8.2f, 8.2f}) {
        for (const float z : {-3.0f, -7.5f, -12.0f}) {
            site.Fitting(kSnow, {x, 0, z}, {2.4f, 0.9f, 1.1f});
            // A bench and its back on either side of the table reach 2 from its middle. With
            // tables 4.5 apart, 0.5 remains between booths.
            for (const float side : {-1.0f, 1.0f}) {
                site.Fitting(kRed, {x, 0, z + side * 1.3f}, {2.6f, 0.5f, 0.8f});
                site.Fitting(kRed, {x, 0, z + side * 1.85f}, {2.6f, 1.3f, 0.3f});
            }
        }
    }
    Shelves(site, {{0, 0, -15}}, 8);
}

struct WalkIn {
    Place place;
    std::string_view name;
    std::string_view motto;
    Color color;
    RoomStyle room;
    // Called last, in the shop's own frame, once the room and counter are in place.
    void (*furnish)(Site&);
};

constexpr WalkIn kWalkIns[] = {
    {Place::GunShop, "BANG FOR YOUR BUCK", "POINT AWAY FROM FACE", kMaroon, {kCharcoal, kTan, kSteel}, FurnishGunShop},
    {Place::Grocery, "OK GROCER", "FRESH SINCE TUESDAY", kGreen, {kForest, kMint, kCream}, FurnishGrocery},
    {Place::Diner, "THE GREASY SPOON", "SOUP OF THE YEAR", kRed, {kTeal, kButter, kSnow}, FurnishDiner},
};

void Bed(Site& site, Place place, Color blanket)
{
    // Goes by the bed's Place, not by an offset in the room, so the bed stands where that spot is
    // defined.
    const auto frame = site.Visit(place);
    site.Fitting(kWood, {}, {1.9f, 0.35f, 3});
    // The headboard has no Paint call and takes whatever paint medium holds after the Fitting, so
    // keep the two together.
    site.medium.Block({0, 0, -1.55f}, {1.9f, 1.2f, 0.12f});
    site.medium.Paint(kSnow)
        .Block({0, 0.35f, 0}, {1.75f, 0.15f, 2.9f})
        .BevelBox({0, 0.58f, -1.1f}, {1.1f, 0.2f, 0.55f}, 0.08f);
    site.medium.Paint(blanket).BevelBox({0, 0.45f, 0.45f}, {1.85f, 0.26f, 2}, 0.08f);
}

void LivingRoom(Site& site, Color color)
{
    const auto frame = site.Enter({3.2f, 0, -8});
    site.small.Paint(kButter)
        .Disc({0.4f, Site::CoatHeight(4), 0}, 2)
        .Paint(color)
        .Disc({0.4f, Site::CoatHeight(5), 0}, 1.6f, Along::Y, 12, 1.3f);
    site.Fitting(color, {-1.8f, 0, 0}, {1, 0.55f, 3});
    site.medium.BevelBox({-2.3f, 0.6f, 0}, {0.4f, 1.2f, 3.2f}, 0.12f);
    for (const float z : {-1.5f, 1.5f})
        site.medium.BevelBox({-1.8f, 0.42f, z}, {1.1f, 0.84f, 0.35f}, 0.1f);

    // Turned by -90 so that the screen faces the sofa across the rug. The screen and its text each
    // sit 0.01 further out, in front of the set's face at 0.06.
    const auto wall = site.Enter({2.5f, 0, 0}, -90);
    site.Fitting(kBrown, {}, {2.6f, 0.6f, 0.7f});
    site.medium.Paint(kInk)
        .Block({0, 0.65f, 0}, {2.2f, 1.3f, 0.12f})
        .Paint(kSky, Finish::Unlit)
        .Panel({0, 1.3f, 0.07f}, {2, 1.1f});
    site.small.Paint(kNavy, Finish::Unlit).Text("NO NEWS", {0, 1.3f, 0.08f}, 0.3f);
}

void Kitchen(Site& site)
{
    const auto frame = site.Enter({-6.1f, 0, -5.4f}, 90);
    site.Fitting(kMint, {0.4f, 0, 0.4f}, {1.8f, 1, 0.8f});
    site.Fitting(kSnow, {-1, 0, 0.4f}, {1, 2.1f, 0.8f});
    // Details lie 0.01 off the surfaces they decorate: 0.81 against a front at 0.8, and 1.01 over
    // a top at 1.
    site.small.Paint(kSteel).Panel({-1, 1.4f, 0.81f}, {1, 0.04f}).Tile({0.7f, 1.01f, 0.4f}, {0.7f, 0.5f});
    site.small.Paint(kRed).Cylinder({-0.05f, 1.14f, 0.4f}, 0.2f, 0.28f, Along::Y, 7);
}

/// From inside, a window is a picture of the sky.
void HomeWindow(Site& site, const Spot& spot, const WallStyle& style)
{
    const auto outside = site.Enter(spot);
    Window(site, {0, 1.9f, 0}, style);
    // Steps through the wall and turns round, so the picture faces the room. The sky lies at 0.01,
    // between the white backing and the crossbar at 0.02.
    const auto inside = site.Enter({0, 1.9f, -kWallThickness - 0.04f}, 180);
    site.small.Paint(kSnow).Panel({}, {1.6f, 2}).Panel({0, 0, 0.02f}, {1.3f, 0.08f});
    site.small.Paint(kSky, Finish::Glossy).Panel({0, 0, 0.01f}, {1.3f, 1.7f});
    site.small.Paint(style.accent).Mirrored([&] { site.small.Block({0.9f, -1.05f, 0.05f}, {0.45f, 2.2f, 0.08f}); });
}

} // namespace

void WalkInShop(Site& site, Place place)
{
    // The result is used without a check, so place must be listed in kWalkIns. The three places
    // Terrace looks for are.
    const WalkIn& shop = *std::ranges::find(kWalkIns, place, &WalkIn::place);
    Room(site, kWalkInShopSize, 0, kShopDoorSize, shop.room);
    site.Indoors({0, 0, -kWalkInShopSize.z / 2}, kWalkInShopSize - 2.0f);
    for (const float x : {-5.8f, 5.8f}) {
        ShopWindow(site, x, 6.6f, shop.color);
        Awning(site, {x, 3.4f, 0}, {7, 1.4f}, shop.color);
    }
    SignBoard(site, shop.name, {0, 4.1f, 0.1f}, {19, 1.4f}, shop.color, kYellow);
    site.medium.Paint(kLime, Finish::Unlit).Text("OPEN", {5.8f, 2.1f, 0.13f}, 0.55f);
    // Sits 0.05 in front of the inner face of the back wall.
    site.medium.Paint(shop.color).Text(shop.motto, {0, 3.6f, kWallThickness + 0.05f - kWalkInShopSize.z}, 0.7f);
    PostersOnSideWalls(site, kWalkInShopSize);
    Counter(site, shop.color);
    shop.furnish(site);
}

void Home(Site& site, Place door, Place bed, const WallStyle& style)
{
    const auto doorway = site.Visit(door);
    site.Cover(kPaving, {0, 3.5f}, {2.2f, 7}, 1);
    Awning(site, {0, 3.7f, 0}, {3.6f, 1.6f}, style.accent);
    site.small.Paint(kBrown).Tile({0, Site::CoatHeight(2), 0.8f}, {1.8f, 1});
    props::Lantern(site, {-2.2f, 0, 4});
    site.Tree(TreeKind::Blossom, {-10.5f, 0, 3.5f}, 0.85f);
    props::Bush(site, {3, 0, 1.2f});
    props::FlowerBed(site, {-5.5f, 0, 1}, {6, 1.1f});

    // Shifts from the door to the middle of the wall. Room then puts its opening at kHomeDoorX,
    // which brings it back to the doorway.
    const auto front = site.Enter({-kHomeDoorX, 0, 0});
    const Vec3 middle{0, 0, -kHomeSize.z / 2};
    Room(site, kHomeSize, kHomeDoorX, kDoorwaySize, {style.wall, kCream, kWood});
    site.Indoors(middle, kHomeSize - 1.4f);
    GableRoof(site, middle + kUp * kHomeSize.y, {kHomeSize.x, kHomeSize.z}, 4.4f, kMaroon, style.wall);
    // Lies in the gable above the room, so it needs no inside picture and is a plain Window.
    Window(site, {0, kHomeSize.y + 1.4f, 0}, style);
    // The side and back spots repeat half the width (6.5) and the depth (11) of kHomeSize, so they
    // must change with it.
    for (const Spot& window : {Spot{{-4.2f, 0, 0}}, Spot{{-0.8f, 0, 0}}, Spot{{6.5f, 0, -3}, 90},
                               Spot{{-6.5f, 0, -8.8f}, 270}, Spot{{3, 0, -11}, 180}})
        HomeWindow(site, window, style);
    site.small.Paint(kBrown)
        .Panel({-1.5f, 2.3f, -10.56f}, {3, 1})
        .Paint(kSnow)
        .Panel({-1.5f, 2.3f, -10.55f}, {2.8f, 0.8f});
    site.small.Paint(kMaroon).Text("HOME-ISH", {-1.5f, 2.3f, -10.54f}, 0.4f);
    Bed(site, bed, style.accent);
    LivingRoom(site, style.accent);
    Kitchen(site);
}

} // namespace vex::lots
