/*
 * Supplies the meshes of thrown, fired and left-behind things. Each public function hands a
 * drawing lambda to BuiltOnce, which runs it on the first call and returns the same mesh from then
 * on. Callers therefore share one mesh and place it themselves, as the gun models do with the
 * rocket and the shotgun shell.
 */
#include "content/models/weapons/ammunition_models.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

namespace vex {
namespace {

using namespace palette;

/// Draws on the first call only: each lambda is a type of its own, and so gets its own mesh.
template <class Draw>
MeshPtr BuiltOnce(Draw draw)
{
    // A function-local static is initialised once, even when threads race to it. Later calls
    // ignore their `draw`, so a lambda passed here must not depend on captured values that change.
    static const MeshPtr mesh = [&] {
        MeshBuilder m;
        draw(m);
        return m.Build();
    }();
    return mesh;
}

// Corners alternate between `outer` and `inner` at steps of pi / points, starting straight up.
// Star(5, ...) has ten corners 36 degrees apart, with the first inner one at 36 degrees.
MeshBuilder::Outline Star(int points, float outer, float inner)
{
    MeshBuilder::Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? outer : inner));
    }
    return outline;
}

// Expects a body centred on the origin that reaches at least 0.06 up, where the silver neck
// begins; a smaller one would leave a gap.
void AddFuse(MeshBuilder& m, Color lever)
{
    m.Push({}, {0, -55, 0}).Paint(kSilver).Cylinder(kUp * 0.078f, 0.022f, 0.036f);
    m.Paint(lever).Extrude({}, {{-0.02f, 0.094f}, {-0.02f, 0.106f}, {0.045f, 0.1f}, {0.082f, 0.02f}, {0.038f, 0.088f}},
                           0.026f);
    m.Paint(kGold).Torus({-0.042f, 0.082f, 0}, 0.02f, 0.004f, Along::Z, 10, 4).Pop();
}

} // namespace

MeshPtr GrenadeMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        m.Paint(kGreen).Ellipsoid({}, {0.06f, 0.072f, 0.06f}, 10);
        m.Paint(kYellow).Cylinder({}, 0.063f, 0.016f);
        // At half its height of 0.072 the body has shrunk to a radius of 0.052, so bands of 0.055
        // just show.
        for (const float y : {-0.036f, 0.036f})
            m.Paint(kForest).Cylinder(kUp * y, 0.055f, 0.01f);
        AddFuse(m, kRed);
    });
}

MeshPtr BoogieBombMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        constexpr std::array kMirrors{kPink, kSnow, kSky, kYellow, kSnow, kLime, kLilac};
        m.Paint(kPurple).Sphere({}, kThrowableRadius * 0.97f, 10);
        size_t mirror = 0;
        for (const int pitch : {-56, -28, 0, 28, 56}) {
            // Fewer mirrors fit near the poles. At 56 degrees the ring is 0.228 round: twelve
            // would get 0.019 each and overlap at 0.025 wide, while eight get 0.0285.
            const int step = std::abs(pitch) > 45 ? 45 : 30;
            for (int yaw = 0; yaw < 360; yaw += step) {
                // The counter runs on from ring to ring. Seven colours divide neither 12 nor 8, so
                // the rings start on different ones.
                m.Push({}, Vec3(pitch, yaw, 0)).Paint(kMirrors[mirror++ % kMirrors.size()], Finish::Unlit);
                m.Panel(kForward * kThrowableRadius, Vec2(0.025f)).Pop();
            }
        }
        AddFuse(m, kPink);
    });
}

MeshPtr SnowballMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        m.Paint(kSnow).Sphere({}, kThrowableRadius, 9);
        // Each lump reaches 0.036 + 0.036 = 0.072 from the centre, 0.007 beyond the ball.
        for (const Vec3 lump : {Vec3{1, 1, -1}, Vec3{-1, 0.6f, -0.7f}, Vec3{0, -1, 1}, Vec3{-0.3f, 1, 1}})
            m.Paint(Lerp(kSnow, kSky, 0.2f)).Sphere(Normalized(lump) * 0.036f, 0.036f, 6);
    });
}

MeshPtr BanknotesMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        constexpr Vec3 kSize = kBanknotesSize;
        m.Paint(kGreen).Box({}, kSize);
        // Narrower but slightly thicker than the green block, so green stays visible as a border
        // 0.011 wide.
        m.Paint(kMint).Box({}, {kSize.x - 0.022f, kSize.y + 0.002f, kSize.z - 0.022f});
        m.Paint(kCream).Box({}, {kSize.x + 0.003f, kSize.y + 0.005f, 0.06f});
        // Pitches of -90 and 90 put a sign on both broad faces, at 0.015 from the centre and so
        // clear of the cream band at 0.0135.
        for (const float pitch : {-90.0f, 90.0f})
            m.Push({}, {pitch, 90, 0}).Paint(kForest).Text("$", kForward * (kSize.y / 2 + 0.004f), 0.045f).Pop();
    });
}

MeshPtr RocketMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        m.Paint(kSnow).Lathe({}, {{0, -0.22f}, {0.035f, -0.22f}, {0.045f, 0}, {0.078f, 0.06f}, {0.078f, 0.13f}},
                             Along::Z);
        m.Paint(kRed).Lathe({}, {{0.078f, 0.13f}, {0.058f, 0.21f}, {0, 0.29f}}, Along::Z);
        // The outline crosses the axis, so each pass makes two opposite fins and two passes make
        // four.
        for (const float roll : {45.0f, 135.0f})
            m.Push({}, {0, 0, roll})
                .Extrude({}, {{-0.24f, -0.06f}, {-0.24f, 0.06f}, {-0.05f, 0}}, 0.01f, Along::X)
                .Pop();
    });
}

MeshPtr CartridgeMesh()
{
    return BuiltOnce([](MeshBuilder& m) { m.Paint(kGold, Finish::Glossy).Cylinder({}, 0.01f, 0.04f, Along::Z, 6); });
}

MeshPtr ShotgunShellMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        m.Paint(kRed).Cylinder({}, 0.014f, 0.06f, Along::Z, 6);
        m.Paint(kGold).Cylinder(kForward * -0.028f, 0.016f, 0.018f, Along::Z, 6);
    });
}

MeshPtr BulletHoleMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        // The star stands off the wall and the dark disc stands off the star, so none of the
        // surfaces share a plane.
        m.Paint(kSlate).Extrude(kForward * 0.02f, Star(7, 0.085f, 0.042f), 0.002f);
        m.Paint(kInk).Disc(kForward * 0.024f, 0.036f, Along::Z, 8);
    });
}

MeshPtr MuzzleFlashMesh()
{
    return BuiltOnce([](MeshBuilder& m) {
        // The smaller stars lie nearer the origin, so from behind the muzzle each shows in front
        // of the larger one.
        m.Tint(0, kWhite, Finish::Unlit).Extrude(kRight * 0.2f, Star(7, 0.62f, 0.26f), 0.01f, Along::X);
        m.Lathe({}, {{0, 0}, {0.2f, 0.35f}, {0, 1.3f}}, Along::X, 6);
        m.Paint(kButter, Finish::Unlit).Extrude(kRight * 0.16f, Star(7, 0.42f, 0.19f), 0.01f, Along::X);
        m.Paint(kWhite, Finish::Unlit).Extrude(kRight * 0.12f, Star(5, 0.25f, 0.13f), 0.01f, Along::X);
    });
}

} // namespace vex
