#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

/// Lettering on the ground, read by someone facing +Z.
void GroundText(Site& site, std::string_view text, Vec2 center, float height, Color color)
{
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
    const auto middle = site.Enter({0, 0, kSize.y / 2 - kRunUp});
    site.Cover(kAsphalt, {}, kSize, 2);
    for (int i = 0; i < 12; ++i)
        site.Cover(kSnow, {0, Share(i, 12, kSize.y - 80)}, {0.9f, 10}, 3);
    for (const float yaw : {0.0f, 180.0f}) {
        const auto end = site.Enter({}, yaw);
        site.Cover(kSnow, {kSize.x / 2 - 1, 0}, {0.5f, kSize.y}, 3);
        for (int i = 0; i < 8; ++i)
            site.Cover(kSnow, {Share(i, 8, 25), 9 - kSize.y / 2}, {1.6f, 13}, 3);
        GroundText(site, yaw == 0.0f ? "18" : "36", {0, 27 - kSize.y / 2}, 10, kSnow);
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
    site.fittings.rotors.push_back({dish.Build(), site.ToWorld({base}), kUp, 60});
}

void ControlTower(Site& site, Vec3 position, Color wall, Color trim)
{
    const auto frame = site.Enter(position);
    site.Structure(wall, {}, {5, 17, 5});
    site.skyline.Paint(trim)
        .Block({0, 11, 0}, {5.1f, 2, 5.1f})
        .Cone({0, 18, 0}, 3, 2, 5, Along::Y, 8)
        .Cylinder({0, 22.3f, 0}, 6, 0.6f, Along::Y, 8);
    site.skyline.Paint(kGlass, Finish::Window).Lathe({0, 19, 0}, {{4.7f, 0}, {5.5f, 3}}, Along::Y, 8);
    site.Solid({0, 17, 0}, {9, 5.6f, 9});
    Radar(site, {0, 22.6f, 0});
    const auto front = site.Enter({0, 0, 2.5f});
    Door(site, 0, trim);
}

void Terminal(Site& site, const Spot& spot)
{
    constexpr Vec3 kSize{40, 6, 18};
    const auto frame = site.Enter(spot);
    site.Structure(kSnow, {}, kSize);
    for (const Frontage& wall : WallsOf(kSize.x, kSize.z)) {
        const auto side = site.Enter(wall.middle);
        ShopFront(site, wall.length, wall.length == kSize.x ? "VEXMOOR NEARLY INTERNATIONAL" : "LOST LUGGAGE");
    }
    const auto lengthwise = site.Enter({}, 90);
    BarrelRoof(site, kUp * kSize.y, {kSize.z + 2, kSize.x + 2}, 4, kBlue);
}

void Windsock(Site& site, Vec3 position)
{
    site.Fitting(kSilver, position, {0.16f, 6, 0.16f});
    for (int i = 0; i < 4; ++i) {
        const auto step = static_cast<float>(i);
        site.large.Paint(i % 2 == 0 ? kOrange : kSnow);
        site.large.Cone(position + Vec3{0.5f + 0.8f * step, 5.7f - 0.08f * step, 0}, 0.55f - 0.1f * step, 0.8f,
                        0.45f - 0.1f * step, Along::X, 6);
    }
}

void Watchtower(Site& site, Vec3 position)
{
    const auto frame = site.Enter(position);
    for (int i = 0; i < 4; ++i)
        site.Structure(kBrown, OnCircle(2 * i + 1, 8, 2.4f), {0.35f, 11.5f, 0.35f});
    site.Structure(kOlive, {0, 8, 0}, {4.4f, 1.4f, 4.4f});
    HippedRoof(site, {0, 11.5f, 0}, {4.4f, 4.4f}, 1.4f, kOlive.Shaded(0.7f));
    site.large.Glow(kLamplight).Sphere({0, 10.9f, 0}, 0.45f, 6);
    props::LightPool(site, {}, 12);
}

void Barracks(Site& site, const Spot& front, std::string_view name)
{
    constexpr Vec3 kSize{10, 3.8f, 24};
    const auto frame = site.Enter(front);
    const Vec3 middle{0, 0, -kSize.z / 2};
    site.Structure(kTan, middle, kSize);
    BarrelRoof(site, middle + kUp * kSize.y, {kSize.x, kSize.z}, 3, kOlive);
    WindowsAllRound(site, middle, {kSize.x, kSize.z}, 1, {kTan, kOlive, kOlive, WindowStyle::Plain});
    Door(site, 0, kOlive);
    SignBoard(site, name, {0, 4.6f, 0}, {6.5f, 1}, kCharcoal);
}

void MoonRocket(Site& site, Vec3 position)
{
    const auto frame = site.Enter(position);
    site.Structure(kSteel, {}, {12, 1, 12});
    site.Structure(kRed, {5, 1, 0}, {1.6f, 22, 1.6f});
    site.skyline.Paint(kSnow)
        .Lathe({}, {{1.6f, 1}, {2.4f, 6}, {2.4f, 19}})
        .Paint(kRed)
        .Lathe({}, {{2.4f, 19}, {1.7f, 23}, {0, 27}});
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f})
        site.skyline.Push({}, {0, yaw, 0}).Extrude({}, {{1.8f, 3}, {5, 1}, {4.6f, 5}, {2.2f, 9}}, 0.3f).Pop();
    site.Solid({}, {4, 24, 4});
}

void Perimeter(Site& site, Vec2 size, float gateX)
{
    constexpr float kGateHalf = 10.0f;
    for (const auto& [middle, length] : WallsOf(size.x, size.y)) {
        const auto side = site.Enter(middle);
        const auto wall = [&](float from, float to) {
            site.Structure(kStone, {(from + to) / 2, 0, 0}, {to - from, 3.2f, 0.8f});
            site.large.Paint(kOlive).Block({(from + to) / 2, 3.2f, 0}, {to - from, 0.3f, 1.1f});
        };
        if (middle.yaw == 0.0f) {
            wall(-length / 2, gateX - kGateHalf);
            wall(gateX + kGateHalf, length / 2);
        } else {
            wall(-length / 2, length / 2);
        }
        Watchtower(site, {length / 2 - 4, 0, -4});
    }
}

} // namespace

void Helipad(Site& site, Place place)
{
    const auto frame = site.Visit(place);
    const Vec3 center = kUp * Site::CoatHeight(3);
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
    site.Cover(kGrass.Shaded(1.04f), {}, size);
    Runway(site);
    site.Cover(kConcrete, {-24, 55}, {76, 180}, 1);
    site.Cover(kConcrete, {-85, 110}, {46, 44}, 1);
    site.Cover(kYellow, {2, 55}, {0.4f, 170}, 2);
    for (const float z : {133.0f, -20.0f}) {
        site.Cover(kConcrete, {32, z}, {36, 20}, 1);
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
    for (const float x : {-48.0f, -38.0f}) {
        site.skyline.Paint(kSnow).Capsule({x, 2.6f, -60}, {x, 2.6f, -50}, 2.6f);
        site.Solid({x, 0, -55}, {4.6f, 5, 14});
    }
}

void MilitaryBase(Site& site)
{
    constexpr float kVerge = 10.0f;
    const Vec2 size = kBaseGrounds.Size();
    const float gateX = kCausewayX - kBaseGrounds.Center().x;
    const auto middle = site.Enter(kBaseGrounds.Center());
    site.Cover(kTan.Shaded(0.92f), {}, size);
    site.skyline.Paint(kSand).TaperBox({0, -1.1f, 0}, {size.x + 40, 2.1f, size.y + 40}, size);
    site.hull.TaperBox({0, -1.1f, 0}, {size.x + 40, 2.1f, size.y + 40}, size);
    site.Cover(kAsphalt, {gateX, size.y / 4 + 10}, {16, size.y / 2 - 20}, 1);
    site.Cover(kConcrete, {4, -12}, {104, 76}, 2);
    Perimeter(site, size - 2 * kVerge, gateX);
    Helipad(site, Place::BaseHelipad);
    Hangar(site, {{0, 0, -50}}, kOlive, "TOP SECRET");
    Hangar(site, {{38, 0, -50}}, kOlive, "MIDDLE SECRET");
    ControlTower(site, {-40, 0, -60}, kTan, kOlive);
    MoonRocket(site, {62, 0, 52});
    constexpr std::string_view kHuts[] = {"MESS", "BIGGER MESS", "NAP HQ"};
    for (int i = 0; i < 3; ++i) {
        Barracks(site, {{-52, 0, Share(i, 3, 54) - 10}, 90}, kHuts[i]);
        const Vec3 tent{Share(i, 3, 42) + 10, 0, 55};
        site.skyline.Paint(kOlive).TaperBox(tent + kUp * 2.0f, {8, 4, 11}, {0, 11});
        site.Solid(tent, {4, 3, 11});
        props::Crates(site, {tent + Vec3{2, 0, -12}, 20});
        props::Barrels(site, {60, 0, Share(i, 3, 30) - 20});
        props::Floodlight(site, {{Share(i, 3, 75) + 10, 0, 29}, 180});
    }
    props::Flag(site, {-14, 0, 30}, kRed);

    const auto gate = site.Visit(Place::BaseGate);
    props::Signpost(site, {}, "FORT NOTHING HERE", kOlive, {21, 2.2f}, 6);
    props::Signpost(site, {{-14, 0, 4}}, "KEEP OUT PLEASE", kRed, {7, 1.1f}, 1.3f);
    site.Structure(kSnow, {13, 0, 4}, {3.8f, 3.4f, 3.8f});
    WindowsAllRound(site, {13, 0, 4}, {3.8f, 3.8f}, 1, {kSnow, kRed, kRed, WindowStyle::Wide});
    HippedRoof(site, {13, 3.4f, 4}, {3.8f, 3.8f}, 1.2f, kRed);
}

} // namespace vex::lots
