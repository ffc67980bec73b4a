/*
 * Draws the hats in the head's own space. Most are a crown lofted from HeadRing sections at
 * kHatLine, dressed with shared pieces such as Band, Peak and the brim, and DrawHat picks the
 * pieces for a value. Paint carries over from one piece to the next, so some details take their
 * colour from the piece drawn before them. The colours are fixed here, so MeshOf can share one
 * mesh per hat among all wearers.
 */
#include "content/models/palette.h"
#include "content/models/people/wardrobe.h"

namespace vex::wardrobe {
namespace {

using namespace palette;

/// Where a hat meets the head, and how much wider than the head it must be to clear the hair.
constexpr float kHatLine = 0.52f;
constexpr float kOverHair = 1.12f;

/// A close-fitting crown.
void Skullcap(MeshBuilder& mesh, Color color, float top, Finish finish = Finish::Matte)
{
    // The widest ring is 1.12 head widths against 1.06 for the scalp. top must be above 0.62, or
    // the middle ring would sink below the hat line; the lowest in use is 0.71.
    mesh.Paint(color, finish).Loft({HeadRing(kHatLine, kOverHair), HeadRing(top - 0.1f, 1.02f), HeadRing(top, 0.55f)});
}

void Band(MeshBuilder& mesh, Color color, float height)
{
    // Starts slightly under the crown and stands about 0.03 to 0.04 head widths outside it, so
    // that the two surfaces do not coincide.
    mesh.Paint(color).Loft(
        {HeadRing(kHatLine - 0.015f, kOverHair + 0.04f), HeadRing(kHatLine + height, kOverHair + 0.03f)});
}

void Peak(MeshBuilder& mesh, Color color, float length)
{
    // Measured from the middle of the head: a cap's 0.27 puts the tip at 0.59. The inner edge at
    // 0.25 is buried in the crown.
    const float tip = 0.32f + length;
    mesh.Paint(color).Push({0, kHatLine + 0.07f, 0}, {8, 0, 0});
    mesh.Extrude({}, {{-0.3f, 0.25f}, {-0.22f, tip}, {0.22f, tip}, {0.3f, 0.25f}}, 0.04f, Along::Y).Pop();
}

// DrawHat fills this by position, so reordering the fields would silently swap numbers between
// hats.
struct Brimmed {
    Color felt;
    Color ribbon;
    float brim; ///< Radius.
    // Below zero the brim droops, as on the straw hat.
    float curl; ///< How far the brim's edge rises.
    float height;
    float taper; ///< The crown's width at the top, in head widths.
};

void DrawBrimmed(MeshBuilder& mesh, const Brimmed& hat)
{
    constexpr float kBase = kHatLine + 0.03f;
    // The brim is a thin wedge turned about y: 0.06 thick at radius 0.3, inside the crown, and
    // sharp at the edge.
    mesh.Paint(hat.felt).Lathe({0, kBase, 0}, {{0.3f, -0.03f}, {hat.brim, hat.curl}, {0.3f, 0.03f}});
    mesh.Loft({HeadRing(kBase, kOverHair), HeadRing(kBase + hat.height, hat.taper)});
    mesh.Paint(hat.ribbon)
        .Loft({HeadRing(kBase, kOverHair + 0.025f),
               HeadRing(kBase + 0.1f, Lerp(kOverHair, hat.taper, 0.1f / hat.height) + 0.025f)});
}

void DrawStripedCone(MeshBuilder& mesh, Color one, Color other, float base, float radius, float height)
{
    constexpr int kStripes = 4;
    // The extra 0.4 keeps the tip blunt: after four stripes 1 - 4 / 4.4, about 0.09 of the radius,
    // is left. A stripe's top radius is the next one's bottom radius, so the side runs straight.
    const auto radiusAt = [&](float stripe) { return radius * (1.0f - stripe / (kStripes + 0.4f)); };
    for (float stripe = 0; stripe < kStripes; ++stripe) {
        mesh.Paint(static_cast<int>(stripe) % 2 == 0 ? one : other);
        // A cone is placed by its middle, hence the half stripe.
        mesh.Cone({0, base + height * (stripe + 0.5f) / kStripes, 0}, radiusAt(stripe), height / kStripes,
                  radiusAt(stripe + 1), Along::Y, 7);
    }
}

void DrawCrown(MeshBuilder& mesh)
{
    Band(mesh, kYellow, 0.17f);
    // One spike for each of the ring's eight corners, in the band's yellow. The feet at 0.68 are
    // just under the band's top at 0.69, and the tips lean out by 15% and rise to 0.9.
    for (const Vec3& corner : HeadRing(kHatLine + 0.16f, 1.0f))
        mesh.TaperRod(corner, corner * Vec3{1.15f, 1, 1.15f} + kUp * 0.22f, 0.08f, 0, 4);
    mesh.Paint(kRed, Finish::Glossy).Cone({0, kHatLine + 0.08f, 0.365f}, 0.06f, 0.05f, 0, Along::Z, 4);
}

void DrawPoliceCap(MeshBuilder& mesh)
{
    Band(mesh, kInk, 0.09f);
    // Starts at 0.6, just inside the band that ends at 0.61, and spreads into a wide top shifted
    // forward.
    mesh.Paint(kNavy).Loft({HeadRing(0.6f, kOverHair), Ring(0.76f, {0.9f, 0.84f}, 0.03f), HeadRing(0.81f, 0.9f)});
    Peak(mesh, kInk, 0.17f);
    mesh.Paint(kYellow).Cylinder({0, 0.68f, 0.41f}, 0.065f, 0.05f, Along::Z, 5);
}

// neck is how low the shell hangs: 0.12 covers the neck and 0.36 stops higher. It must stay below
// 0.6. The lower ring's front is at only z 0.15, which keeps the face open.
void DrawHelmet(MeshBuilder& mesh, Color color, float neck)
{
    Skullcap(mesh, color, 0.77f, Finish::Glossy);
    mesh.Loft({Ring(neck, {0.86f, 0.54f}, -0.12f), Ring(0.6f, {0.76f, 0.6f}, -0.04f)});
    Peak(mesh, color, 0.08f);
}

void DrawHat(MeshBuilder& mesh, Hat hat)
{
    switch (hat) {
    case Hat::Cap: Skullcap(mesh, kRed, 0.75f); return Peak(mesh, kSnow, 0.27f);
    case Hat::Party:
        DrawStripedCone(mesh, kPink, kYellow, 0.61f, 0.22f, 0.48f);
        mesh.Paint(kSky).Sphere({0, 1.12f, 0}, 0.07f, 5);
        return;
    case Hat::Beanie:
        Skullcap(mesh, kTeal, 0.8f);
        Band(mesh, kCream, 0.09f);
        // Still cream, from the band.
        mesh.Sphere({0, 0.86f, 0}, 0.1f, 5);
        return;
    case Hat::TopHat: return DrawBrimmed(mesh, {kInk, kRed, 0.54f, 0.03f, 0.55f, 1.1f});
    case Hat::Cowboy: return DrawBrimmed(mesh, {kWood, kBrown, 0.7f, 0.12f, 0.32f, 0.75f});
    case Hat::Fedora: return DrawBrimmed(mesh, {kSlate, kSnow, 0.57f, 0.02f, 0.26f, 0.85f});
    case Hat::Straw: return DrawBrimmed(mesh, {kButter, kPink, 0.72f, -0.05f, 0.2f, 0.8f});
    case Hat::Wizard: return DrawBrimmed(mesh, {kPurple, kYellow, 0.66f, -0.02f, 0.8f, 0.04f});
    case Hat::HardHat:
        Skullcap(mesh, kYellow, 0.78f, Finish::Glossy);
        mesh.Box({0, 0.73f, 0}, {0.11f, 0.16f, 0.56f});
        return Peak(mesh, kYellow, 0.14f);
    case Hat::Chef:
        mesh.Paint(kSnow).Loft({HeadRing(kHatLine, kOverHair), HeadRing(0.76f, 1.0f), HeadRing(0.86f, 1.34f),
                                HeadRing(1.0f, 1.3f), HeadRing(1.08f, 0.8f)});
        return;
    case Hat::Crown: return DrawCrown(mesh);
    case Hat::Viking:
        Skullcap(mesh, kGrey, 0.78f, Finish::Glossy);
        Band(mesh, kBrown, 0.07f);
        mesh.Paint(kCream).Mirrored([&] {
            mesh.TaperRod({0.32f, 0.63f, 0}, {0.56f, 0.72f, 0}, 0.1f, 0.075f, 5);
            // Starts a little inside the end of the first piece, so that the horn has no gap at
            // its elbow.
            mesh.TaperRod({0.53f, 0.69f, 0}, {0.6f, 1.02f, 0}, 0.078f, 0, 5);
        });
        return;
    case Hat::Bandana:
        Skullcap(mesh, kRed, 0.71f);
        mesh.Mirrored([&] { mesh.TaperRod({0, 0.55f, -0.34f}, {0.16f, 0.3f, -0.46f}, 0.07f, 0.01f, 4); });
        return;
    case Hat::Headphones:
        mesh.Mirrored([&] {
            mesh.Paint(kLime).Cylinder({0.4f, 0.3f, 0}, 0.14f, 0.12f, Along::X, 8).Paint(kInk);
            // Half an arch, meeting its mirror image at x = 0. Its foot at 0.4 ends inside the ear
            // cup, which reaches up to 0.44.
            mesh.Extrude({},
                         {{0, 0.74f},
                          {0.27f, 0.72f},
                          {0.43f, 0.56f},
                          {0.43f, 0.4f},
                          {0.38f, 0.4f},
                          {0.38f, 0.54f},
                          {0.25f, 0.67f},
                          {0, 0.68f}},
                         0.09f);
        });
        return;
    case Hat::Cone:
        DrawStripedCone(mesh, kOrange, kSnow, 0.68f, 0.27f, 0.66f);
        mesh.Paint(kOrange).Box({0, 0.65f, 0}, {0.64f, 0.07f, 0.64f});
        return;
    case Hat::BunnyEars:
        mesh.Mirrored([&] {
            mesh.Push({0.15f, 0.6f, 0.04f}, {0, 0, -12});
            mesh.Paint(kSnow).Extrude({}, {{-0.05f, 0}, {-0.1f, 0.36f}, {0, 0.6f}, {0.1f, 0.36f}, {0.05f, 0}}, 0.06f);
            // The ear is 0.06 thick, so its front is at 0.03 and the pink at 0.035 lies just clear
            // of it.
            mesh.Paint(kPink).Panel({0, 0.3f, 0.035f}, {0.075f, 0.3f}).Pop();
        });
        return;
    case Hat::Police: return DrawPoliceCap(mesh);
    case Hat::RiotHelmet: return DrawHelmet(mesh, kCharcoal, 0.12f);
    case Hat::ArmyHelmet: return DrawHelmet(mesh, kOlive, 0.36f);
    default: return;
    }
}

} // namespace

MeshPtr MeshOf(Hat hat)
{
    return SharedDrawing(hat, DrawHat);
}

} // namespace vex::wardrobe
