/*
 * Lays out an airfield: runway, aprons, hangars, terminal, control tower and smaller props.
 * Airfield works in the lot's frame and calls the helpers, which enter frames of their own and
 * give them back on return; the runway and helipad go to fixed places instead. Ground paint is
 * stacked by coat, from aprons at 1 through runway and guide lines at 2 and markings at 3 to
 * lettering at 4, so overlapping paint must keep that order. Spinning parts are built as separate
 * meshes and handed over as rotors.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

/// Lettering on the ground, read by someone facing +Z.
void GroundText(Site& site, std::string_view text, Vec2 center, float height, Color color)
{
    // Coat 4 lifts the letters above markings of coat 3. The rotation lays the text flat with its
    // top toward +Z.
    site.ground.Paint(color)
        .Push({center.x, Site::CoatHeight(4), center.y}, {-90, 180, 0})
        .Text(text, {}, height)
        .Pop();
}

void Runway(Site& site)
{
    constexpr Vec2 kSize{30, 296};
    constexpr float kRunUp = 15.0f;
    const auto start = site.Visit(Place::RunwayStart);
    // The strip's centre lies 148 - 15 = 133 m ahead of the start, so 15 m of asphalt remain
    // behind it.
    const auto middle = site.Enter({0, 0, kSize.y / 2 - kRunUp});
    site.Pave(kAsphalt, {}, kSize, 15, 2);
    for (int i = 0; i < 12; ++i)
        site.Cover(kSnow, {0, Share(i, 12, kSize.y - 80)}, {0.9f, 10}, 3);
    // Half of the markings are described once and repeated after a half turn, which carries the
    // edge line and lamps at +x over to the other side and lets each number be read from its own
    // end.
    for (const float yaw : {0.0f, 180.0f}) {
        const auto end = site.Enter({}, yaw);
        site.Cover(kSnow, {kSize.x / 2 - 1, 0}, {0.5f, kSize.y}, 3);
        for (int i = 0; i < 8; ++i)
            site.Cover(kSnow, {Share(i, 8, 25), 9 - kSize.y / 2}, {1.6f, 13}, 3);
        GroundText(site, yaw == 0.0f ? "18" : "36", {0, 27 - kSize.y / 2}, 10, kSnow);
        // Of 20 lamps, i % 19 is 0 for the first and the last, so the ends of the row are lime.
        for (int i = 0; i < 20; ++i)
            site.skyline.Glow(i % 19 == 0 ? kLime : kLamplight)
                .Block({kSize.x / 2 + 1, 0, Share(i, 20, kSize.y)}, {0.5f, 0.35f, 0.5f});
    }
}

void Radar(Site& site, Vec3 base)
{
    MeshBuilder dish;
    dish.Paint(kSteel).Block({}, {0.5f, 2, 0.5f}).Push({0, 2.4f, 0}, {-20, 0, 0}).Paint(kSnow);
    dish.Lathe({}, {{0, 0}, {1.5f, 0.3f}, {2.6f, 1.1f}, {0, 0.4f}}, Along::Z)
        .Paint(kRed)
        .Rod({}, {0, 0, 2.2f}, 0.1f, 4);
    // The mesh is built about its own origin, which the spot places at `base`. At 60 degrees per
    // second a turn takes 6 seconds.
    site.fittings.rotors.push_back({dish.Build(), site.ToWorld({base}), kUp, 60});
}

void Terminal(Site& site, const Spot& spot)
{
    constexpr Vec3 kSize{40, 6, 18};
    const auto frame = site.Enter(spot);
    site.Structure(kSnow, {}, kSize);
    for (const Frontage& wall : WallsOf(kSize.x, kSize.z)) {
        const auto side = site.Enter(wall.middle);
        // The long walls carry the airport's name and the short ones the other sign.
        ShopFront(site, wall.length, wall.length == kSize.x ? "VEXMOOR NEARLY INTERNATIONAL" : "LOST LUGGAGE");
    }
    // BarrelRoof arches across x and runs along z, so the frame is turned and the plan's sides are
    // swapped to follow the 40 m length.
    const auto lengthwise = site.Enter({}, 90);
    BarrelRoof(site, kUp * kSize.y, {kSize.z + 2, kSize.x + 2}, 4, kBlue);
}

void Windsock(Site& site, Vec3 position)
{
    site.Fitting(kSilver, position, {0.16f, 6, 0.16f});
    for (int i = 0; i < 4; ++i) {
        const auto step = static_cast<float>(i);
        site.large.Paint(i % 2 == 0 ? kOrange : kSnow);
        // Sections are 0.8 long and 0.8 apart, and each starts with the radius at which the one
        // before ended (0.45, then 0.35), so they join into one tapering sock.
        site.large.Cone(position + Vec3{0.5f + 0.8f * step, 5.7f - 0.08f * step, 0}, 0.55f - 0.1f * step, 0.8f,
                        0.45f - 0.1f * step, Along::X, 6);
    }
}

/// A hot-air balloon on its tether.
void Balloon(Site& site, Vec3 anchor)
{
    constexpr float kBasket = 16.0f;
    const auto frame = site.Enter(anchor);
    // Pairs of radius and height above the basket. Seven points make six bands, so kBrightPaints
    // needs at least six entries.
    const MeshBuilder::Outline envelope{{1.3f, 4},     {4.6f, 8},     {7, 12}, {7.2f, 15},
                                        {5.6f, 18.5f}, {2.8f, 20.4f}, {0, 21}};
    for (size_t band = 1; band < envelope.size(); ++band) {
        site.skyline.Glow(props::kBrightPaints[band - 1]);
        site.skyline.Lathe(kUp * kBasket, {envelope[band - 1], envelope[band]}, Along::Y, 12);
    }
    // Collision uses the same outline with 6 sides instead of 12.
    site.hull.Lathe(kUp * kBasket, envelope, Along::Y, 6);
    site.Structure(kWood, kUp * kBasket, {2.2f, 1.4f, 2.2f});
    site.large.Paint(kBrown).Rod({}, kUp * kBasket, 0.06f, 3);
    // Odd points of eight lie on the diagonals, so the ropes rise from the basket's corners: a
    // radius of 1.4 gives 0.99 along each axis, inside its half-width of 1.1.
    for (int i = 0; i < 4; ++i)
        site.large.Rod(OnCircle(2 * i + 1, 8, 1.4f) + kUp * kBasket, OnCircle(2 * i + 1, 8, 1.3f) + kUp * (kBasket + 4),
                       0.05f, 3);
    props::Crates(site, {{2, 0, 0}});
}

} // namespace

void ControlTower(Site& site, Vec3 position, Color wall, Color trim)
{
    const auto frame = site.Enter(position);
    site.Structure(wall, {}, {5, 17, 5});
    // The parts stack: the shaft ends at 17, the flare at 19, the glass at 22 and the roof at
    // 22.6, where the radar stands. A change to one height moves those above it.
    site.skyline.Paint(trim)
        .Block({0, 11, 0}, {5.1f, 2, 5.1f})
        .Cone({0, 18, 0}, 3, 2, 5, Along::Y, 8)
        .Cylinder({0, 22.3f, 0}, 6, 0.6f, Along::Y, 8);
    site.skyline.Paint(kGlass, Finish::Window).Lathe({0, 19, 0}, {{4.7f, 0}, {5.5f, 3}}, Along::Y, 8);
    site.Solid({0, 17, 0}, {9, 5.6f, 9});
    Radar(site, {0, 22.6f, 0});
    // The shaft is 5 deep, so its face is at 2.5; the door is built on the plane z = 0 of this
    // frame.
    const auto front = site.Enter({0, 0, 2.5f});
    Door(site, 0, trim);
}

void Helipad(Site& site, Place place)
{
    const auto frame = site.Visit(place);
    const Vec3 center = kUp * Site::CoatHeight(3);
    // The yellow ring begins at radius 8, where the slate ends, so both can lie at one height.
    site.ground.Paint(kSlate).Disc(center, 8, Along::Y, 20).Paint(kYellow).Disc(center, 8.7f, Along::Y, 20, 8);
    GroundText(site, "H", {}, 8, kSnow);
    for (int i = 0; i < 8; ++i)
        site.large.Glow(kLime).Block(OnCircle(i, 8, 9.3f), {0.35f, 0.2f, 0.35f});
}

void Hangar(Site& site, const Spot& front, Color color, std::string_view name)
{
    constexpr Vec3 kSize{32, 8, 26};
    const auto frame = site.Enter(front);
    Room(site, kSize, 0, {26, 7}, {color, kSilver, kGrey});
    BarrelRoof(site, {0, kSize.y, -kSize.z / 2}, {kSize.x, kSize.z}, 6, color.Shaded(0.8f));
    SignBoard(site, name, {0, 10, 0}, {16, 2.2f}, kCharcoal);
    props::Crates(site, {{-11, 0, -22}});
    props::Barrels(site, {12, 0, -22});
}

void Airfield(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    props::Lawn(site, {}, size);
    Runway(site);
    site.Pave(kConcrete, {-24, 55}, {76, 180}, 9, 1);
    site.Pave(kConcrete, {-85, 110}, {46, 44}, 9, 1);
    props::TrafficCones(site, {-44, 0, 104}, {-44, 0, 140});
    Balloon(site, {-50, 0, -105});
    site.Cover(kYellow, {2, 55}, {0.4f, 170}, 2);
    // The taxiways span x = 14 to 50 and start where the large apron ends (-24 + 38 = 14). Their
    // yellow lines start at x = 2, on the long guide line.
    for (const float z : {133.0f, -20.0f}) {
        site.Pave(kConcrete, {32, z}, {36, 20}, 9, 1);
        site.Cover(kYellow, {26, z}, {48, 0.4f}, 2);
    }
    Helipad(site, Place::Helipad);
    Hangar(site, {{-50, 0, 60}, 90}, kRed, "WING IT");
    Hangar(site, {{-50, 0, 20}, 90}, kSky, "PLANE SAILING");
    Terminal(site, {{-66, 0, 122}, 90});
    ControlTower(site, {-55, 0, -15}, kSnow, kRed);
    Windsock(site, {32, 0, 100});
    props::Signpost(site, {{1 - size.x / 2, 0, 97}, 90}, "AIRFIELD", kBlue, {14, 1.8f}, 5.5f);
    for (const float z : {88.0f, 40.0f, -4.0f})
        props::Floodlight(site, {{-48, 0, z}, 90});
    site.Fence(FenceKind::Wire, {1 - size.x / 2, 0, -60}, {1 - size.x / 2, 0, 86});
    for (int i = 0; i < 9; ++i)
        site.Tree(TreeKind::Pine, {-98 + site.rng.Range(-4, 20), 0, -100 + Share(i, 9, 90)}, 1.2f);
    // A radius of 2.6 at a height of 2.6 rests the tanks on the ground.
    for (const float x : {-48.0f, -38.0f}) {
        site.skyline.Paint(kSnow).Capsule({x, 2.6f, -60}, {x, 2.6f, -50}, 2.6f);
        site.Solid({x, 0, -55}, {4.6f, 5, 14});
    }
}

} // namespace vex::lots
