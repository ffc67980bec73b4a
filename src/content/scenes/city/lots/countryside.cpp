/*
 * Builds farms and woods from simple shapes in the lot's frame. Farm divides its lot into
 * quarters: two fields at the back, a fenced paddock with cows, and a yard with barn, windmill and
 * bales, split by a track along z = 0. Woods scatters trees over a grid and leaves a clearing for
 * a camp. Variation comes from the site's one generator, so adding, removing or reordering draws
 * changes what follows.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

void Field(Site& site, Vec2 center, Vec2 size, Color crop)
{
    site.Cover(kSoil, center, size, 1);
    // Rows are at least 3 m apart in a field that wide and 2 m across at the foot, so soil shows
    // between them.
    const int rows = CountIn(size.x, 3);
    for (int i = 0; i < rows; ++i) {
        site.ground.Paint(crop.Shaded(site.rng.Range(0.92f, 1.05f)));
        site.ground.TaperBox({center.x + Share(i, rows, size.x), 0.25f, center.y}, {2, 0.5f, size.y - 2},
                             {0.8f, size.y - 3});
    }
}

void Barn(Site& site, const Spot& front)
{
    const auto frame = site.Enter(front);
    site.Structure(kRed.Shaded(0.85f), {0, 0, -10}, {14, 7, 20});
    GableRoof(site, {0, 7, -10}, {14, 20}, 5, kSlate, kRed.Shaded(0.85f));
    site.large.Paint(kSnow).Panel({0, 2.7f, 0.03f}, {6.6f, 5.4f}).Paint(kMaroon).Panel({0, 2.5f, 0.05f}, {6, 5});
    // One diagonal from corner to corner of the door; its mirror image completes the cross.
    site.large.Paint(kSnow).Mirrored([&] { site.large.Rod({-3, 0, 0.05f}, {3, 5, 0.05f}, 0.18f, 4); });
    site.large.Text("MOO", {0, 8.2f, 0.04f}, 1.6f);
    site.skyline.Paint(kSilver)
        .Cylinder({11.5f, 7, -6}, 3.4f, 14)
        .Paint(kRed)
        .Dome({11.5f, 14, -6}, {3.4f, 2.6f, 3.4f});
    site.Solid({11.5f, 0, -6}, {5.8f, 15, 5.8f});
}

void Windmill(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    site.skyline.Paint(kCream)
        .Cone({0, 7, 0}, 4.4f, 14, 2.8f, Along::Y, 8)
        .Paint(kMaroon)
        .Cone({0, 15.8f, 0}, 3.4f, 3.6f, 0, Along::Y, 8);
    site.Solid({}, {6.6f, 14, 6.6f});
    // The sails are built about the origin, which the rotor's spot puts at the hub, 13 m up.
    // Blades of 10 m pass 3 m above the ground, and z = 4.4 holds them clear of the tapering
    // tower.
    MeshBuilder sails;
    sails.Paint(kBrown).Cylinder({0, 0, -0.8f}, 0.5f, 2.4f, Along::Z, 6);
    for (const float roll : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Push and Pop surround each blade, so the rolls do not add up.
        sails.Push({}, {0, 0, roll}).Paint(kBrown).Box({0, 5, 0}, {0.3f, 10, 0.3f});
        sails.Paint(kSnow).Box({1.1f, 6, 0}, {2, 7.6f, 0.1f}).Pop();
    }
    site.fittings.rotors.push_back({sails.Build(), site.ToWorld({{0, 13, 4.4f}}), kForward, 25});
}

void Cow(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    MeshBuilder& m = site.medium;
    m.Paint(kSnow).BevelBox({0, 1.15f, 0}, {1.1f, 1, 2.1f}, 0.2f).Box({0, 1.55f, 1.3f}, {0.7f, 0.7f, 0.7f});
    // The dark patch is 1.13 wide on a body of 1.1, so it stands out slightly on both flanks. Its
    // colour also carries on to the mirrored legs, eyes and ears.
    m.Paint(kRose).Box({0, 1.38f, 1.7f}, {0.6f, 0.36f, 0.2f}).Paint(kInk).Box({0, 1.35f, -0.3f}, {1.13f, 0.64f, 0.6f});
    m.Mirrored([&] {
        m.Block({0.35f, 0, 0.7f}, {0.24f, 0.7f, 0.24f}).Block({0.35f, 0, -0.7f}, {0.24f, 0.7f, 0.24f});
        m.Panel({0.2f, 1.72f, 1.66f}, {0.1f, 0.12f}).Box({0.45f, 1.8f, 1.15f}, {0.3f, 0.14f, 0.1f});
    });
    site.Solid({}, {1.1f, 1.7f, 2.4f});
}

} // namespace

void Farm(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    const Vec2 quarter = size / 4.0f;
    // A field is 10 m smaller than its quarter both ways, which leaves a margin of 5 m round it.
    // Across z = 0 two margins make 10 m, enough for the 5 m track.
    const Vec2 field = size / 2.0f - 10.0f;
    site.Mottle(kGrass, {}, size);
    site.Cover(kTan, {}, {size.x, 5}, 1);
    Field(site, -quarter, field, kGold);
    Field(site, {quarter.x, -quarter.y}, field, block.district == District::Country ? kLeaf : kLilac);
    Barn(site, {{18, 0, 10}, 180});
    Windmill(site, {{50, 0, 20}, 120});
    for (int i = 0; i < 6; ++i) {
        const Vec3 bale{site.rng.Range(30, 60), 0, 34 + 3.2f * static_cast<float>(i)};
        site.large.Paint(kButter).Cylinder(bale + kUp, 1.05f, 1.8f, Along::X, 9);
        site.Solid(bale, {1.8f, 2, 1.8f});
        site.Tree(TreeKind::Poplar, {Share(i, 6, size.x), 0, -4});
    }

    const auto paddock = site.Enter({-quarter.x, 0, quarter.y});
    for (const Frontage& side : WallsOf(field.x, field.y)) {
        // Half a side along its own x axis gives the fence's corners, in the paddock's frame.
        const Vec3 half{side.length / 2, 0, 0};
        site.Fence(FenceKind::Rail, side.middle.Moved(-half).position, side.middle.Moved(half).position);
    }
    // Cows share the circle evenly at 8 m or more from the tree in the middle, so neighbours are
    // at least 6.9 m apart. Braces fix the order of the two draws: radius, then yaw.
    for (int i = 0; i < 7; ++i)
        Cow(site, {OnCircle(i, 7, site.rng.Range(8, 20)), site.rng.Range(0, 360)});
    site.Tree(TreeKind::Round, {}, 1.7f);
    props::GrassTufts(site, {}, 3);
}

void Woods(Site& site, const CityBlock& block)
{
    constexpr int kColumns = 5;
    constexpr int kRows = 12;
    constexpr float kClearing = 13.0f;
    const Vec2 size = block.Lot().Size();
    site.Mottle(kGrass.Shaded(0.85f), {}, size);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec3 cell{Share(i % kColumns, kColumns, size.x), 0, Share(i / kColumns, kRows, size.y)};
        // Leaves out cells within 21 m of the centre and less than 13 m to either side. Skipping
        // comes before the draws, so a change to the clearing alters the trees after it too.
        if (Length(cell) < kClearing + 8 && std::abs(cell.x) < kClearing)
            continue;
        // With five columns, i % 5 == 2 is the middle one, so autumn trees form a line through the
        // pines. The shift is at most 3.5 m.
        site.Tree(i % 5 == 2 ? TreeKind::Autumn : TreeKind::Pine, cell + Flat(site.rng.InSphere()) * 3.5f, 1.4f);
        props::Bush(site, cell + Vec3{-3, 0, 4}, site.rng.Range(0.7f, 1.5f));
        if (i % 4 == 0)
            props::Rock(site, cell + Vec3{4, 0, 4}, site.rng.Range(0.6f, 1.5f));
    }
    // The top has no width but keeps its 4 m length, which makes a tent with a ridge along z.
    site.large.Paint(kOrange).TaperBox({5, 1.1f, 0}, {3.4f, 2.2f, 4}, {0, 4});
    site.large.Paint(kYellow, Finish::Unlit).Cone({0, 0.45f, 0}, 0.45f, 0.9f, 0, Along::Y, 5);
    site.medium.Paint(kBrown)
        .Cylinder({-2.6f, 0.3f, 0}, 0.35f, 3, Along::Z, 6)
        .Paint(kGrey)
        .Torus({0, 0.1f, 0}, 0.8f, 0.2f, Along::Y, 7, 3);
    props::LightPool(site, {}, 6);
}

} // namespace vex::lots
