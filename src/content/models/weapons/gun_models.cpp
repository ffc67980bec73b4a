/*
 * Builds every gun from shared parts drawn by Gunsmith, a mesh builder with gun-making helpers.
 * Each function first fixes the muzzle and sight height, then draws and builds the body, the
 * moving action and the magazine in turn, as far as the gun has them. Build hands over what was
 * drawn since the last one, so a part drawn on the wrong side of a Build ends up in the wrong
 * piece. The grip is at the origin and barrels run toward +z. Pieces that come with a position are
 * drawn about their own origin.
 */
#include "content/models/weapons/gun_models.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition_models.h"

namespace vex::guns {
namespace {

using namespace palette;

/// A mesh builder that knows the parts which guns have in common. Lengths run along z, `from` the back `to` the front.
class Gunsmith : public MeshBuilder {
public:
    // The bevel is a fifth of the shortest side, so opposite bevels cannot meet: a size of 0.052
    // by 0.032 gets 0.0064. `to` must be greater than `from`, or length and bevel turn negative.
    void Slab(Color color, float y, float from, float to, Vec2 size)
    {
        const float bevel = std::min({size.x, size.y, to - from}) * 0.2f;
        Paint(color).BevelBox({0, y, (from + to) / 2}, {size, to - from}, bevel);
    }

    // `at` takes just x and y. Callers often pass the muzzle, which keeps the barrel in line with
    // it.
    void Tube(Color color, Vec2 at, float from, float to, float radius)
    {
        Paint(color).Cylinder({at, (from + to) / 2}, radius, to - from, Along::Z);
    }

    /// A collar round the end of a barrel, and the dark bore within it.
    void Tip(Color color, Vec3 muzzle, float radius)
    {
        // The collar ends exactly at the muzzle and the bore disc lies 0.001 in front of it. A
        // barrel has to stop short of the muzzle, or it would cover the disc. For z 0.27 and
        // radius 0.025 the collar runs from 0.235 to 0.27.
        Tube(color, muzzle, muzzle.z - radius * 1.4f, muzzle.z, radius);
        Paint(kInk).Disc(muzzle + kForward * 0.001f, radius * 0.6f, Along::Z, 8);
    }

    /// The handle at the origin, with its trigger and guard.
    void Grip(Color color)
    {
        // Just the handle is tilted; Pop restores the level frame for the guard and trigger.
        Push({}, {14, 0, 0}).Paint(color).BevelBox({0, -0.005f, 0}, {0.048f, 0.14f, 0.062f}, 0.012f).Pop();
        Paint(kCharcoal)
            .Box({0, 0.002f, 0.068f}, {0.02f, 0.01f, 0.08f})
            .Box({0, 0.028f, 0.104f}, {0.02f, 0.06f, 0.01f});
        Paint(kGold).Rod({0, 0.05f, 0.06f}, {0, 0.02f, 0.07f}, 0.006f);
    }

    /// Runs back from `front` and deepens toward a rubber pad.
    void Stock(Color color, float top, float front, float length)
    {
        // For front -0.06 and length 0.19 the back is at -0.25. The pad then runs from -0.275 to
        // -0.245, biting 0.005 into the stock so that no gap shows.
        const float back = front - length;
        Paint(color).Extrude({}, {{front, top}, {back, top - 0.015f}, {back, top - 0.15f}, {front, top - 0.06f}},
                             0.052f, Along::X);
        Slab(kRubber, top - 0.083f, back - 0.025f, back + 0.005f, {0.062f, 0.15f});
    }

    /// A notch and a bright bead, standing on `top`.
    void Sights(float top, float rear, float front)
    {
        // The posts leave a gap of 0.018 for the bead, which is 0.01 wide. Posts and bead all end
        // 0.018 above `top`, so they line up level.
        Mirrored([&] { Paint(kCharcoal).Box({0.015f, top + 0.007f, rear}, {0.012f, 0.022f, 0.014f}); });
        Paint(kLime).Box({0, top + 0.003f, front}, {0.01f, 0.03f, 0.018f});
    }

    // `y` is the optical axis, and both scoped rifles pass their sight height for it. Each bell
    // takes a quarter of the length: from -0.02 to 0.25 that is 0.0675. The cones name no colour
    // and keep the tube's.
    void Scope(Color color, float y, float from, float to, float radius)
    {
        const float bell = (to - from) * 0.25f;
        Tube(color, {0, y}, from, to, radius * 0.65f);
        Cone({0, y, from + bell / 2}, radius * 0.9f, bell, radius * 0.65f, Along::Z);
        Cone({0, y, to - bell / 2}, radius * 0.65f, bell, radius * 1.15f, Along::Z);
        Paint(kGold).Cylinder({0, y + radius * 0.75f, (from + to) / 2}, radius * 0.4f, radius * 0.6f);
        for (const float z : {from + bell * 1.3f, to - bell * 1.3f})
            Paint(kCharcoal).Box({0, y - radius, z}, {0.022f, radius * 1.4f, 0.02f});
        // One cylinder serves as both lenses. It is thinner than the tube, so it is hidden inside,
        // and it is 0.004 longer, so it shows by 0.002 at either end.
        Paint(kSky, Finish::Unlit).Cylinder({0, y, (from + to) / 2}, radius * 0.6f, to - from + 0.004f, Along::Z);
    }

    /// A row of slots through a casing `width` across.
    void Vents(Color color, float y, float from, int count, float width)
    {
        // Slots start every 0.03 and are 0.012 long. `width` has to match the casing, because they
        // stand out by just 0.002 on each side. A count of 0 draws nothing.
        for (int i = 0; i < count; ++i)
            Paint(color).Box({0, y, from + 0.03f * static_cast<float>(i)}, {width + 0.004f, 0.028f, 0.012f});
    }

    /// Hands over a box magazine that hangs from `position`, raked forward.
    WeaponModel::Piece Magazine(Color color, Vec3 position, Vec3 size, float rake)
    {
        // The top of the magazine is at the origin, so it hangs and turns from there; `position`
        // is returned, not drawn in. Since Push gets the negated rake, -14 gives the same 14
        // degree tilt as the grip. Build the previous piece before calling this, or its shapes
        // join the magazine.
        Push({}, {-rake, 0, 0}).Paint(color).BevelBox({0, -size.y / 2, 0}, size, 0.006f);
        Paint(kCharcoal).BevelBox({0, -size.y, 0}, {size.x + 0.012f, 0.02f, size.z + 0.012f}, 0.005f).Pop();
        return {Build(), position};
    }

    /// Hands over a cocking handle that sticks out to the left of `position`.
    WeaponModel::Piece Bolt(Vec3 position)
    {
        // Like Magazine, this ends with a Build, so anything still waiting in the builder would
        // become part of the bolt.
        Paint(kSilver).Rod({}, {-0.06f, 0.008f, 0}, 0.008f).Paint(kRed).Sphere({-0.064f, 0.008f, 0}, 0.017f);
        return {Build(), position};
    }
};

} // namespace

WeaponModel Pistol()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.27f}, .sightHeight = 0.165f};
    m.Grip(kNavy);
    m.Slab(kCharcoal, 0.062f, -0.035f, 0.21f, {0.052f, 0.032f});
    m.Tube(kSilver, gun.muzzle, 0, 0.26f, 0.017f);
    m.Tip(kOrange, gun.muzzle, 0.025f);
    gun.body = m.Build();
    // From here on the shapes belong to the slide, sights included, so they move with it. Its top
    // is 0.103 + 0.032 = 0.135, the height at which the sights stand.
    m.Slab(kRed, 0.103f, -0.05f, 0.225f, {0.064f, 0.064f});
    m.Vents(kSnow, 0.1f, -0.02f, 3, 0.064f);
    m.Paint(kSnow).Box({0, 0.135f, 0.09f}, {0.018f, 0.003f, 0.2f});
    m.Sights(0.135f, -0.03f, 0.205f);
    // Sets just the mesh: the slide is already drawn in the gun's coordinates, so the position
    // keeps its default.
    gun.action.mesh = m.Build();
    gun.magazine = m.Magazine(kSilver, {0, 0.02f, 0.005f}, {0.034f, 0.105f, 0.045f}, -14);
    return gun;
}

WeaponModel RayGun()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.33f}, .sightHeight = 0.2f};
    m.Grip(kPurple);
    m.Paint(kTeal, Finish::Glossy).Ellipsoid({0, 0.1f, 0.04f}, {0.056f, 0.058f, 0.115f}, 10);
    m.Paint(kYellow).Extrude({}, {{-0.09f, 0.185f}, {-0.05f, 0.12f}, {0.11f, 0.14f}}, 0.012f, Along::X);
    m.Tube(kSilver, gun.muzzle, 0.1f, 0.31f, 0.013f);
    m.Paint(kPink, Finish::Unlit).Sphere(gun.muzzle - kForward * 0.015f, 0.023f);
    gun.body = m.Build();
    // The rings shrink toward the muzzle, with radii of about 0.046, 0.037 and 0.028.
    for (const float z : {0.17f, 0.21f, 0.25f})
        m.Paint(kYellow).Torus({0, 0.1f, z}, 0.085f - z * 0.23f, 0.009f, Along::Z);
    gun.action.mesh = m.Build();
    // The cell lies across the gun. It reaches x ±0.069, so its ends show outside the shell, which
    // is 0.056 in half width.
    m.Paint(kPink, Finish::Unlit).Capsule({-0.045f, 0, 0}, {0.045f, 0, 0}, 0.024f);
    gun.magazine = {m.Build(), {0, 0.1f, 0.03f}};
    return gun;
}

WeaponModel Revolver()
{
    constexpr int kChambers = 6;
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.12f, 0.37f}, .sightHeight = 0.185f};
    m.Grip(kRust);
    m.Slab(kSilver, 0.1f, -0.035f, 0.15f, {0.042f, 0.108f});
    m.Slab(kSilver, 0.113f, 0.14f, 0.35f, {0.046f, 0.07f});
    m.Tip(kGold, gun.muzzle, 0.029f);
    m.Paint(kCharcoal).Rod({0, 0.12f, -0.03f}, {0, 0.15f, -0.065f}, 0.01f);
    m.Sights(0.153f, -0.015f, 0.33f);
    gun.body = m.Build();
    // The drum is drawn round the z axis at the origin, so that turning the piece spins it in
    // place; the position then sets it into the frame.
    m.Tube(kGold, {}, -0.045f, 0.045f, 0.046f);
    // Six chambers lie 60 degrees apart. They reach 0.036 + 0.013 = 0.049 from the axis, past the
    // drum's 0.046, and so show as ribs along it.
    for (int chamber = 0; chamber < kChambers; ++chamber) {
        m.Push({}, {0, 0, 360.0f / kChambers * static_cast<float>(chamber)});
        m.Paint(kBrown).Cylinder({0.036f, 0, 0}, 0.013f, 0.094f, Along::Z, 6).Pop();
    }
    gun.action = {m.Build(), {0, 0.098f, 0.07f}};
    return gun;
}

WeaponModel MachinePistol()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.095f, 0.32f}, .sightHeight = 0.175f};
    m.Grip(kCharcoal);
    m.Slab(kPink, 0.097f, -0.08f, 0.19f, {0.07f, 0.09f});
    m.Vents(kMaroon, 0.1f, 0.07f, 4, 0.07f);
    m.Tube(kSlate, gun.muzzle, 0.18f, 0.3f, 0.027f);
    m.Tip(kSnow, gun.muzzle, 0.031f);
    m.Sights(0.142f, -0.055f, 0.165f);
    gun.body = m.Build();
    gun.action = m.Bolt({0, 0.11f, 0.03f});
    // Tilted like the grip it passes through, and at 0.19 long it comes out well below that 0.14
    // handle.
    gun.magazine = m.Magazine(kSnow, {0, 0.02f, 0.005f}, {0.034f, 0.19f, 0.045f}, -14);
    return gun;
}

WeaponModel SubmachineGun()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.47f}, .foregrip = Vec3{0, 0.04f, 0.29f}, .sightHeight = 0.18f};
    m.Grip(kCharcoal);
    m.Slab(kYellow, 0.097f, -0.07f, 0.36f, {0.072f, 0.095f});
    // The bands are 0.006 larger than the casing both ways, so they stand out by 0.003 all round.
    for (const float z : {0.2f, 0.26f, 0.32f})
        m.Slab(kCharcoal, 0.097f, z, z + 0.028f, {0.078f, 0.101f});
    m.Tube(kSteel, gun.muzzle, 0.35f, 0.45f, 0.018f);
    m.Tip(kCharcoal, gun.muzzle, 0.028f);
    // The two wires end at z -0.2, inside the butt plate that spans -0.22 to -0.19.
    m.Mirrored([&] { m.Paint(kSteel).Rod({0.022f, 0.09f, -0.06f}, {0.022f, 0.08f, -0.2f}, 0.008f); });
    m.Slab(kRubber, 0.05f, -0.22f, -0.19f, {0.066f, 0.11f});
    m.Sights(0.146f, -0.04f, 0.335f);
    gun.body = m.Build();
    gun.action = m.Bolt({0, 0.11f, 0.12f});
    gun.magazine = m.Magazine(kSlate, {0, 0.06f, 0.15f}, {0.038f, 0.19f, 0.055f}, 6);
    return gun;
}

WeaponModel AssaultRifle()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.66f}, .foregrip = Vec3{0, 0.045f, 0.34f}, .sightHeight = 0.195f};
    m.Grip(kSlate);
    m.Stock(kOrange, 0.125f, -0.06f, 0.19f);
    m.Slab(kBlue, 0.098f, -0.07f, 0.26f, {0.072f, 0.1f});
    m.Slab(kOrange, 0.095f, 0.25f, 0.48f, {0.08f, 0.088f});
    m.Vents(kRust, 0.1f, 0.29f, 6, 0.08f);
    // The rail's top is 0.152 + 0.011 = 0.163, which is the height given to the sights. Both
    // sights also fall within its length.
    m.Slab(kSnow, 0.152f, -0.04f, 0.46f, {0.036f, 0.022f});
    m.Paint(kSnow).Box({0, 0.085f, 0.07f}, {0.075f, 0.016f, 0.2f});
    m.Tube(kSlate, gun.muzzle, 0.47f, 0.63f, 0.019f);
    m.Tip(kOrange, gun.muzzle, 0.029f);
    m.Sights(0.163f, -0.02f, 0.44f);
    gun.body = m.Build();
    gun.action = m.Bolt({0, 0.12f, 0.17f});
    gun.magazine = m.Magazine(kSnow, {0, 0.06f, 0.165f}, {0.044f, 0.18f, 0.08f}, 16);
    return gun;
}

WeaponModel MachineGun()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.105f, 0.76f}, .foregrip = Vec3{0, 0.05f, 0.36f}, .sightHeight = 0.2f};
    m.Grip(kBrown);
    m.Stock(kWood, 0.13f, -0.07f, 0.19f);
    m.Slab(kForest, 0.105f, -0.08f, 0.3f, {0.095f, 0.115f});
    m.Tube(kSteel, gun.muzzle, 0.29f, 0.72f, 0.024f);
    // Fins 0.026 long start every 0.045, which leaves gaps of 0.019. The last ends at 0.606, well
    // before the barrel does at 0.72.
    for (int fin = 0; fin < 7; ++fin) {
        const float z = 0.31f + 0.045f * static_cast<float>(fin);
        m.Tube(kSlate, gun.muzzle, z, z + 0.026f, 0.047f);
    }
    m.Paint(kGold).Cone(gun.muzzle - kForward * 0.06f, 0.024f, 0.08f, 0.04f, Along::Z);
    m.Tip(kGold, gun.muzzle, 0.042f);
    m.Paint(kYellow).Box({0, 0.12f, 0.05f}, {0.098f, 0.022f, 0.18f});
    m.Sights(0.162f, -0.05f, 0.28f);
    gun.body = m.Build();
    gun.action = m.Bolt({-0.01f, 0.13f, 0.2f});
    // The drum magazine is centred on its own origin. The narrower green tube is longer by 0.006
    // at each end and shows as a hub. Once placed, the drum's top at y 0.08 is tucked into the
    // casing, whose underside is at 0.0475.
    m.Tube(kYellow, {}, -0.04f, 0.04f, 0.095f);
    m.Tube(kForest, {}, -0.046f, 0.046f, 0.05f);
    gun.magazine = {m.Build(), {0, -0.015f, 0.19f}};
    return gun;
}

WeaponModel HuntingRifle()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.8f}, .foregrip = Vec3{0, 0.035f, 0.33f}, .sightHeight = 0.175f};
    m.Grip(kWood);
    m.Stock(kWood, 0.1f, -0.03f, 0.23f);
    m.Slab(kWood, 0.07f, -0.05f, 0.52f, {0.062f, 0.06f});
    // The thick receiver and the thin barrel meet at z 0.2 on one axis.
    m.Tube(kSlate, gun.muzzle, -0.04f, 0.2f, 0.028f);
    m.Tube(kSlate, gun.muzzle, 0.2f, 0.79f, 0.018f);
    m.Slab(kGold, 0.08f, 0.44f, 0.465f, {0.068f, 0.088f});
    m.Tip(kGold, gun.muzzle, 0.024f);
    m.Scope(kForest, gun.sightHeight, -0.02f, 0.25f, 0.034f);
    gun.body = m.Build();
    gun.action = m.Bolt({0, 0.11f, 0.05f});
    gun.magazine = m.Magazine(kSlate, {0, 0.05f, 0.17f}, {0.04f, 0.06f, 0.085f}, 0);
    return gun;
}

WeaponModel SniperRifle()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.95f}, .foregrip = Vec3{0, 0.04f, 0.35f}, .sightHeight = 0.2f};
    m.Grip(kCharcoal);
    m.Stock(kPurple, 0.125f, -0.06f, 0.22f);
    m.Slab(kPurple, 0.095f, -0.07f, 0.52f, {0.072f, 0.09f});
    m.Vents(kLilac, 0.098f, 0.3f, 7, 0.072f);
    m.Tube(kSilver, gun.muzzle, 0.5f, 0.9f, 0.02f);
    m.Slab(kCharcoal, 0.1f, 0.83f, 0.935f, {0.078f, 0.052f});
    m.Vents(kLime, 0.1f, 0.855f, 3, 0.078f);
    m.Tip(kCharcoal, gun.muzzle, 0.022f);
    // The folded legs lie forward beneath the barrel, nearly level.
    m.Mirrored([&] { m.Paint(kCharcoal).Rod({0.025f, 0.055f, 0.49f}, {0.04f, 0.035f, 0.7f}, 0.009f); });
    m.Scope(kCharcoal, gun.sightHeight, -0.04f, 0.33f, 0.044f);
    gun.body = m.Build();
    gun.action = m.Bolt({0, 0.11f, 0.07f});
    gun.magazine = m.Magazine(kLime, {0, 0.06f, 0.18f}, {0.046f, 0.11f, 0.1f}, 4);
    return gun;
}

WeaponModel PumpShotgun()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.118f, 0.68f}, .foregrip = Vec3{0, 0.02f, 0.37f}, .sightHeight = 0.185f};
    m.Grip(kCharcoal);
    m.Stock(kCharcoal, 0.12f, -0.05f, 0.2f);
    m.Slab(kGreen, 0.097f, -0.06f, 0.22f, {0.074f, 0.105f});
    m.Tube(kSilver, gun.muzzle, 0.2f, 0.66f, 0.028f);
    m.Tube(kSlate, {0, 0.062f}, 0.2f, 0.6f, 0.021f);
    m.Tip(kGreen, gun.muzzle, 0.036f);
    // A pitch of -90 stands each shell on end. At x -0.044 with radius 0.014 it sinks 0.007 into
    // the casing, whose side is at -0.037. Append adds the shared shell mesh to the body, so these
    // shells cannot move on their own.
    for (const float z : {0.03f, 0.07f, 0.11f, 0.15f})
        m.Push({-0.044f, 0.095f, z}, {-90, 0, 0}).Append(*ShotgunShellMesh()).Pop();
    m.Sights(0.15f, -0.03f, 0.655f);
    gun.body = m.Build();
    // The pump is a piece apart so that it can slide. Placed at z 0.39 it covers about 0.30 to
    // 0.48, and the foregrip at 0.37 lies on it.
    m.Tube(kRust, {}, -0.09f, 0.09f, 0.036f);
    for (const float z : {-0.09f, -0.04f, 0.01f, 0.06f})
        m.Tube(kOrange, {}, z, z + 0.032f, 0.043f);
    gun.action = {m.Build(), {0, 0.058f, 0.39f}};
    return gun;
}

WeaponModel DoubleBarrel()
{
    constexpr Vec3 kHinge{0, 0.07f, 0.14f};
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.105f, 0.62f}, .foregrip = Vec3{0, 0.03f, 0.29f}, .sightHeight = 0.175f};
    m.Grip(kBrown);
    m.Stock(kBrown, 0.11f, -0.03f, 0.21f);
    m.Slab(kGold, 0.093f, -0.04f, 0.14f, {0.105f, 0.09f});
    m.Mirrored([&] { m.Paint(kCharcoal).Rod({0.028f, 0.12f, 0}, {0.028f, 0.16f, -0.04f}, 0.01f); });
    gun.body = m.Build();
    // Barrels are written in the gun's coordinates and shifted by -kHinge, which puts the hinge at
    // the piece's origin; the position kHinge shifts them back. The rear of a barrel at z 0.14 is
    // thus stored at 0, and the piece swings about that point. This Push stays open past the
    // wooden fore-end and is closed just before Build.
    m.Push(-kHinge).Mirrored([&] {
        m.Tube(kSteel, {0.029f, gun.muzzle.y}, kHinge.z, 0.56f, 0.029f);
        m.Paint(kGold).Cone({0.031f, gun.muzzle.y, 0.58f}, 0.029f, 0.08f, 0.043f, Along::Z);
        m.Paint(kInk).Disc(gun.muzzle + Vec3{0.031f, 0, 0.001f}, 0.03f, Along::Z, 8);
        // The shell bases lie just behind the barrels, within the gold slab that ends at z 0.14,
        // so they show when the barrels swing away from it.
        m.Tube(kRed, {0.029f, gun.muzzle.y}, kHinge.z - 0.004f, kHinge.z, 0.02f);
    });
    m.Slab(kBrown, 0.068f, 0.15f, 0.4f, {0.09f, 0.05f});
    gun.action = {m.Pop().Build(), kHinge};
    return gun;
}

WeaponModel Launcher()
{
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.12f, 0.52f}, .foregrip = Vec3{0, 0.01f, 0.27f}, .sightHeight = 0.27f};
    m.Grip(kCharcoal);
    m.Tube(kOlive, gun.muzzle, -0.3f, 0.48f, 0.066f);
    m.Paint(kCharcoal).Cone({0, gun.muzzle.y, -0.35f}, 0.1f, 0.12f, 0.066f, Along::Z);
    // Five stripes of 0.035 touch one another from z 0.2 to 0.375, with yellow at both ends.
    for (int stripe = 0; stripe < 5; ++stripe) {
        const float z = 0.2f + 0.035f * static_cast<float>(stripe);
        m.Tube(stripe % 2 == 0 ? kYellow : kCharcoal, gun.muzzle, z, z + 0.035f, 0.071f);
    }
    m.Tip(kCharcoal, gun.muzzle, 0.08f);
    m.Slab(kCharcoal, 0.02f, 0.245f, 0.295f, {0.042f, 0.11f});
    m.Paint(kRed).Torus({0, 0.225f, 0.15f}, 0.03f, 0.006f, Along::Z).Box({0, 0.188f, 0.15f}, {0.012f, 0.02f, 0.012f});
    gun.body = m.Build();
    // The shared rocket mesh serves as the magazine. Centred on the muzzle, it runs from z 0.30 to
    // 0.81 with its nose outside, and its fins, 0.06 from the axis, fit within the 0.066 tube.
    gun.magazine = {RocketMesh(), gun.muzzle};
    return gun;
}

WeaponModel HeavyGun()
{
    constexpr int kBarrels = 6;
    Gunsmith m;
    WeaponModel gun{.muzzle = {0, 0.1f, 0.82f}, .foregrip = Vec3{-0.03f, 0.01f, 0.26f}, .sightHeight = 0.29f};
    m.Grip(kCharcoal);
    m.Slab(kRed, 0.115f, -0.07f, 0.24f, {0.15f, 0.14f});
    m.Vents(kYellow, 0.13f, 0.0f, 6, 0.15f);
    m.Tube(kCharcoal, gun.muzzle, 0.23f, 0.33f, 0.083f);
    m.Paint(kSilver).Rod({0, 0.18f, 0}, {0, 0.235f, 0.04f}, 0.012f).Rod({0, 0.18f, 0.21f}, {0, 0.235f, 0.17f}, 0.012f);
    m.Paint(kCharcoal).Capsule({0, 0.235f, 0.04f}, {0, 0.235f, 0.17f}, 0.017f);
    gun.body = m.Build();
    // The barrels circle the z axis, 60 degrees apart, so the piece can spin about it. Their z is
    // already the gun's, so the position below adds height alone. Their rear ends at 0.3 are
    // hidden in the charcoal housing, which reaches 0.33.
    for (int barrel = 0; barrel < kBarrels; ++barrel) {
        m.Push({}, {0, 0, 360.0f / kBarrels * static_cast<float>(barrel)});
        m.Tube(barrel % 2 == 0 ? kSilver : kSteel, {0.048f, 0}, 0.3f, 0.8f, 0.018f);
        m.Tip(kOrange, {0.048f, 0, gun.muzzle.z}, 0.022f);
        m.Pop();
    }
    // The clamps' radius of 0.076 encloses the barrels, which reach 0.048 + 0.018 = 0.066 from the
    // axis.
    for (const float z : {0.5f, 0.72f})
        m.Tube(kYellow, {}, z, z + 0.03f, 0.076f);
    gun.action = {m.Build(), {0, gun.muzzle.y, 0}};
    gun.magazine = m.Magazine(kYellow, {0, 0.05f, 0.18f}, {0.13f, 0.12f, 0.11f}, 0);
    return gun;
}

} // namespace vex::guns
