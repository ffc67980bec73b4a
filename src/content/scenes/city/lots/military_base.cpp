/*
 * Builds a walled military base. The public function enters a frame at the middle of the grounds
 * and lays foundation, ground and paving, then adds the wall, buildings, rocket, saucer and
 * defences through helpers. The gate's x is worked out once and handed to the road, the wall and
 * the defences so that they line up. The gate's own signs and booth come last, in a separate
 * frame.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

void Watchtower(Site& site, Vec3 position)
{
    const auto frame = site.Enter(position);
    // Odd eighths of a turn put the legs at the corners. A radius of 2.4 comes to 1.7 along x and
    // z, inside the 4.4 wide cabin.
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
    // The diagonals keep the fins clear of the red tower: a fin along x would reach 5, and the
    // tower stands from 4.2 to 5.8.
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f})
        site.skyline.Push({}, {0, yaw, 0}).Extrude({}, {{1.8f, 3}, {5, 1}, {4.6f, 5}, {2.2f, 9}}, 0.3f).Pop();
    site.Solid({}, {4, 24, 4});
}

void Sandbags(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    for (int row = 0; row < 3; ++row) {
        const int bags = 6 - row;
        for (int i = 0; i < bags; ++i) {
            site.medium.Paint(kTan.Shaded(site.rng.Range(0.75f, 0.9f)));
            // Rows rise by 0.38 but bags are 0.42 tall, so they overlap slightly and leave no gap.
            site.medium.BevelBox({Share(i, bags, static_cast<float>(bags)), 0.2f + 0.38f * static_cast<float>(row), 0},
                                 {1, 0.42f, 0.7f}, 0.12f);
        }
    }
    site.Solid({}, {5, 1.15f, 0.7f});
}

// Each rod runs from a foot to a point 1.7 above the opposite side, so all three cross 0.85 up.
void TankTrap(Site& site, Vec3 position)
{
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot = OnCircle(i, 3, 1);
        site.large.Paint(kCharcoal).Rod(position + foot, position - foot + kUp * 1.7f, 0.14f, 4);
    }
    site.Solid(position, {1.2f, 1.5f, 1.2f});
}

/// What the base is hiding, badly.
void FlyingSaucer(Site& site, Vec3 position)
{
    constexpr int kLamps = 10;
    const auto frame = site.Enter(position);
    const MeshBuilder::Outline body{{0, 2.4f}, {3, 2.4f}, {8, 4}, {3.4f, 5.4f}, {0, 5.4f}};
    site.skyline.Paint(kSilver, Finish::Glossy)
        .Lathe({}, body, Along::Y, 14)
        .Glow(kMint)
        .Dome({0, 5.4f, 0}, {3, 2.4f, 3});
    // The hull takes the same outline with half as many sides, so a change to body reaches both.
    site.hull.Lathe({}, body, Along::Y, 7);
    for (int i = 0; i < kLamps; ++i)
        site.large.Paint(kLime, Finish::Unlit).Sphere(OnCircle(i, kLamps, 6.3f) + kUp * 4.6f, 0.35f, 5);
    for (int i = 0; i < 3; ++i)
        site.Structure(kSteel, OnCircle(i, 3, 3.6f), {0.4f, 2.8f, 0.4f});
    props::Signpost(site, {{0, 0, 10}}, "WEATHER BALLOON", kOlive, {7, 1}, 1);
}

void Defences(Site& site, float gateX)
{
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {34.0f, 52.0f, 70.0f}) {
            Sandbags(site, {{gateX + side * 12, 0, z}, side * 25});
            TankTrap(site, {gateX + side * 10, 0, z - 7});
            site.Tree(TreeKind::Palm, {gateX + side * 17, 0, z + 4});
        }
    }
    for (int i = 0; i < 4; ++i)
        Sandbags(site, {{Share(i, 4, 70) + 15, 0, 33}});
}

// The side with yaw 0 holds the gate and is built as two pieces with a gap 20 wide around gateX.
// Both pieces need a positive length, so gateX must stay more than 10 from either end. Each side
// puts a tower near the same end, which gives every corner one.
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

void MilitaryBase(Site& site)
{
    constexpr float kVerge = 10.0f;
    const Vec2 size = kBaseGrounds.Size();
    // Turns the causeway's world x into an x in the frame entered below.
    const float gateX = kCausewayX - kBaseGrounds.Center().x;
    const auto middle = site.Enter(kBaseGrounds.Center());
    site.Mottle(kTan.Shaded(0.95f), {}, size);
    // The top lies at -1.1 + 1.05 = -0.05, just below height 0, and the foot spreads 20 farther
    // out on each side.
    site.skyline.Paint(kSand).TaperBox({0, -1.1f, 0}, {size.x + 40, 2.1f, size.y + 40}, size);
    site.hull.TaperBox({0, -1.1f, 0}, {size.x + 40, 2.1f, size.y + 40}, size);
    // The road runs from z = 20 to 2 past the edge of the grounds. The concrete reaches z = 26 on
    // a higher coat, so it covers the road's inner end.
    site.Pave(kAsphalt, {gateX, size.y / 4 + 11}, {16, size.y / 2 - 18}, 8, 1);
    site.Pave(kConcrete, {4, -12}, {104, 76}, 8, 2);
    Perimeter(site, size - 2 * kVerge, gateX);
    Helipad(site, Place::BaseHelipad);
    Hangar(site, {{0, 0, -50}}, kOlive, "TOP SECRET");
    Hangar(site, {{38, 0, -50}}, kOlive, "MIDDLE SECRET");
    ControlTower(site, {-40, 0, -60}, kTan, kOlive);
    MoonRocket(site, {62, 0, 52});
    FlyingSaucer(site, {-22, 0, -18});
    Defences(site, gateX);
    constexpr std::string_view kHuts[] = {"MESS", "BIGGER MESS", "NAP HQ"};
    for (int i = 0; i < 3; ++i) {
        Barracks(site, {{-52, 0, Share(i, 3, 54) - 10}, 90}, kHuts[i]);
        const Vec3 tent{Share(i, 3, 42) + 10, 0, 55};
        // A top of width 0 turns the box into a ridge tent.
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
