/*
 * Draws eyes, mouths and eyewear. Eyes and mouths are thin stacks of flat convex decals around
 * their own origin, and a higher layer lies further forward and covers a lower one. Eyewear is
 * made of solid pieces placed on the head at eye height. The MeshOf functions pass an enum value
 * and its draw function to SharedDrawing, so a look is fixed by that value alone.
 */
#include "content/models/palette.h"
#include "content/models/people/wardrobe.h"

namespace vex::wardrobe {
namespace {

using namespace palette;
using Outline = MeshBuilder::Outline;

/// Features are flat shapes stacked on the face this far apart.
constexpr float kLayerGap = 0.004f;
// Half width and half height of an eye. The lid and lash sizes in DrawEye are fitted to these by
// hand.
constexpr Vec2 kEyeRadii{0.074f, 0.088f};
constexpr Color kThroat = Color::Hex(0x5C1A22);

/// A convex shape that faces +Z, listed with x first growing and then, lower down, shrinking.
void Decal(MeshBuilder& mesh, Color color, int layer, const Outline& outline)
{
    // The outline runs clockwise as seen from the front, so it is read backwards to give the face
    // counter-clockwise corners. Layer 3 ends up 3 * 0.004 = 0.012 in front of the origin.
    MeshBuilder::Points corners;
    for (auto point = outline.rbegin(); point != outline.rend(); ++point)
        corners.emplace_back(*point, kLayerGap * static_cast<float>(layer));
    mesh.Paint(color).Face(corners);
}

/// An ellipse with all above `lid` cut off.
Outline Oval(Vec2 center, Vec2 radii, int sides, float lid = 1.0f)
{
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // Angles start at the top and go clockwise, as Decal expects. The half step puts a flat
        // side at the top instead of a corner: ten sides start at 18 degrees.
        const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        // Corners above the lid drop onto it. With a half height of 0.088 and a lid of 0.025, the
        // corners at 18 and 54 degrees (0.084 and 0.052) both land on 0.025. The default of 1 is
        // far above any feature and cuts nothing.
        outline.emplace_back(center.x + radii.x * std::sin(angle), std::min(center.y + radii.y * std::cos(angle), lid));
    }
    // Neighbouring corners that fall on exactly the same point would make a side of no length.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

Outline Bar(float halfWidth, float top, float bottom)
{
    return {{-halfWidth, top}, {halfWidth, top}, {halfWidth, bottom}, {-halfWidth, bottom}};
}

// Layer 1 is the eyeball, 2 the pupil and 3 the glint, lid line or lashes. The glint and lashes
// can share a layer because they do not overlap: the glint ends below 0.03 and the lashes start at
// 0.054.
void DrawEye(MeshBuilder& mesh, Eyes eyes)
{
    if (eyes == Eyes::Dead) {
        Decal(mesh, kButter, 1, Oval({}, kEyeRadii * 1.1f, 10));
        return Decal(mesh, kMaroon, 2, Oval({0.012f, 0.012f}, {0.02f, 0.02f}, 6));
    }
    const bool isLidded = eyes == Eyes::Sleepy || eyes == Eyes::Angry;
    const float lid = isLidded ? 0.025f : 1.0f;
    Decal(mesh, eyes == Eyes::Angry ? kRose : kWhite, 1, Oval({}, kEyeRadii, 10, lid));
    // Cut at the same lid as the eyeball, or the pupil would stick out above it.
    Decal(mesh, eyes == Eyes::Angry ? kRed.Shaded(0.8f) : kInk, 2, Oval({0, -0.008f}, {0.043f, 0.054f}, 8, lid));
    // The bar spans 0.021 to 0.043 and is wider than the eye, 0.082 against 0.074, so it hides the
    // cut edge. Lidded eyes get no glint.
    if (isLidded)
        return Decal(mesh, kInk, 3, Bar(0.082f, lid + 0.018f, lid - 0.004f));
    Decal(mesh, kWhite, 3, Oval({0.016f, 0.014f}, {0.018f, 0.018f}, 4));
    if (eyes == Eyes::Lashes)
        Decal(mesh, kInk, 3, {{-0.1f, 0.062f}, {0, 0.09f}, {0.1f, 0.062f}, {0.06f, 0.054f}, {-0.06f, 0.054f}});
}

void DrawOpenMouth(MeshBuilder& mesh, float halfWidth, float depth)
{
    // The oval would reach 0.4 of the depth above zero, but the lid at 0 cuts it to a straight
    // upper lip. The lower edge comes close to -depth, and the tongue stays just inside it.
    Decal(mesh, kThroat, 1, Oval({0, -depth * 0.3f}, {halfWidth, depth * 0.7f}, 8, 0.0f));
    Decal(mesh, kCoral, 2, Oval({0, -depth * 0.72f}, {halfWidth * 0.5f, depth * 0.2f}, 6));
}

// Mouths hang from y = 0, their upper edge lying at or near it. A value without a case draws
// nothing.
void DrawMouth(MeshBuilder& mesh, Mouth mouth)
{
    switch (mouth) {
    case Mouth::Smile:
        Decal(mesh, kThroat, 1,
              {{-0.1f, 0}, {0.1f, 0}, {0.07f, -0.04f}, {0.025f, -0.058f}, {-0.025f, -0.058f}, {-0.07f, -0.04f}});
        return Decal(mesh, kWhite, 2, Bar(0.065f, -0.003f, -0.02f));
    case Mouth::Smirk:
        return Decal(mesh, kThroat, 1, {{-0.11f, 0.008f}, {0.07f, -0.018f}, {0.02f, -0.045f}, {-0.06f, -0.04f}});
    case Mouth::Flat:
        return Decal(mesh, kThroat, 1, {{-0.07f, -0.012f}, {0.07f, -0.012f}, {0.05f, -0.04f}, {-0.05f, -0.04f}});
    case Mouth::Frown:
        return Decal(mesh, kThroat, 1, {{-0.04f, -0.012f}, {0.04f, -0.012f}, {0.09f, -0.052f}, {-0.09f, -0.052f}});
    case Mouth::Grin:
        Decal(mesh, kThroat, 1, {{-0.135f, 0.006f}, {0.135f, 0.006f}, {0.08f, -0.06f}, {-0.08f, -0.06f}});
        return Decal(mesh, kWhite, 2, {{-0.115f, 0}, {0.115f, 0}, {0.085f, -0.036f}, {-0.085f, -0.036f}});
    case Mouth::Fangs:
        Decal(mesh, kThroat, 1, {{-0.08f, 0}, {0.1f, -0.005f}, {0.12f, -0.06f}, {-0.11f, -0.055f}});
        Decal(mesh, kButter, 2, {{-0.065f, -0.002f}, {-0.02f, -0.002f}, {-0.04f, -0.035f}});
        // This tooth points up from the lower lip, while the one before it points down.
        return Decal(mesh, kButter, 2, {{0.055f, -0.022f}, {0.08f, -0.058f}, {0.03f, -0.058f}});
    case Mouth::Ajar: return DrawOpenMouth(mesh, 0.06f, 0.055f);
    case Mouth::Open: return DrawOpenMouth(mesh, 0.08f, 0.085f);
    case Mouth::Wide: return DrawOpenMouth(mesh, 0.115f, 0.115f);
    }
}

// The frame is a ring whose hole is 0.8 of the radius, and the glass fills exactly that hole.
// Without glass the eyes show through. The number of sides gives the lens its shape: 10 looks
// round, 6 is a hexagon.
void DrawLenses(MeshBuilder& mesh, Color frame, std::optional<Color> glass, float radius, int sides)
{
    mesh.Mirrored([&] {
        mesh.Paint(frame).Disc({0.13f, 0, 0}, radius, Along::Z, sides, radius * 0.8f);
        if (glass)
            mesh.Paint(*glass, Finish::Glossy).Disc({0.13f, 0, 0}, radius * 0.8f, Along::Z, sides);
    });
}

void DrawBridgeAndArms(MeshBuilder& mesh, Color frame)
{
    mesh.Paint(frame).Panel({0, 0.02f, -0.002f}, {0.07f, 0.025f});
    mesh.Mirrored([&] {
        // The first rod slants out from the lens to the temple and the second runs back along the
        // head. They must share the point between them, or the arm would show a gap.
        mesh.Rod({0.23f, 0.02f, 0}, {0.35f, 0.02f, -0.12f}, 0.016f, 3);
        mesh.Rod({0.35f, 0.02f, -0.12f}, {0.355f, 0.01f, -0.34f}, 0.016f, 3);
    });
}

// Corners alternate between the full radius and 0.58 of it, starting with a point at the top. The
// shape is not convex, so it is extruded and cannot go through Decal. At 0.165 the inner corners
// lie 0.096 out, which leaves room for the 0.07 lens.
Outline StarOutline(float radius)
{
    constexpr int kCorners = 10;
    Outline outline;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kCorners;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius * (i % 2 == 0 ? 1.0f : 0.58f));
    }
    return outline;
}

void DrawEyewear(MeshBuilder& mesh, Eyewear eyewear)
{
    const auto band = [&](Color color, float half) {
        // HeadRing is centred on the head, but the frame pushed below sits in front of the face,
        // so this moves back. If the 0.035 in that frame changes, the 0.335 must change with it.
        // The band is twice half high.
        mesh.Paint(color).Push({0, 0, -0.335f}).Loft({HeadRing(-half, 1.01f), HeadRing(half, 1.01f)}).Pop();
    };
    // Everything below is measured from the middle of the face at eye height, 0.035 in front of
    // it. The frame stays in force up to each return.
    mesh.Push({0, skeleton::kEyeCenter.y, skeleton::kFaceZ + 0.035f});
    switch (eyewear) {
    case Eyewear::Round: DrawLenses(mesh, kInk, {}, 0.118f, 10); return DrawBridgeAndArms(mesh, kInk);
    case Eyewear::Square: DrawLenses(mesh, kRed, {}, 0.122f, 6); return DrawBridgeAndArms(mesh, kRed);
    case Eyewear::Shades:
        mesh.Paint(kInk, Finish::Glossy).Mirrored([&] {
            mesh.Extrude({}, {{0.02f, 0.09f}, {0.25f, 0.1f}, {0.22f, -0.09f}, {0.05f, -0.09f}}, 0.02f);
        });
        return DrawBridgeAndArms(mesh, kInk);
    case Eyewear::Aviators: DrawLenses(mesh, kGold, kSlate, 0.122f, 8); return DrawBridgeAndArms(mesh, kGold);
    case Eyewear::Stars:
        mesh.Mirrored([&] {
            mesh.Paint(kPink).Extrude({0.14f, 0, 0}, StarOutline(0.165f), 0.015f);
            mesh.Paint(kPurple, Finish::Glossy).Disc({0.14f, 0, 0.012f}, 0.07f, Along::Z, 8);
        });
        return DrawBridgeAndArms(mesh, kPink);
    case Eyewear::Stereo:
        mesh.Paint(kSnow).Box({0, 0.005f, 0}, {0.5f, 0.18f, 0.015f});
        // The panels stand at 0.012, in front of the card's face at 0.0075. Paint takes effect for
        // the shapes after it, so the +x side is red and the other sky blue.
        mesh.Paint(kRed)
            .Panel({0.125f, 0, 0.012f}, {0.18f, 0.12f})
            .Paint(kSky)
            .Panel({-0.125f, 0, 0.012f}, {0.18f, 0.12f});
        return DrawBridgeAndArms(mesh, kSnow);
    case Eyewear::Visor:
        mesh.Paint(kSky, Finish::Glossy).BevelBox({0, 0.01f, -0.05f}, {0.62f, 0.2f, 0.16f}, 0.04f);
        return band(kInk, 0.03f);
    case Eyewear::Monocle:
        mesh.Paint(kGold).Disc({0.125f, 0, 0}, 0.115f, Along::Z, 10, 0.092f);
        mesh.Rod({0.23f, -0.03f, 0}, {0.27f, -0.33f, -0.05f}, 0.008f, 3);
        return;
    case Eyewear::Patch:
        mesh.Paint(kInk).Cylinder({-0.125f, 0, -0.012f}, 0.1f, 0.02f, Along::Z, 8);
        return band(kInk, 0.014f);
    case Eyewear::Mask: return band(kInk, 0.108f);
    default: return;
    }
}

} // namespace

MeshPtr MeshOf(Eyes eyes)
{
    return SharedDrawing(eyes, DrawEye);
}

MeshPtr MeshOf(Mouth mouth)
{
    return SharedDrawing(mouth, DrawMouth);
}

MeshPtr MeshOf(Eyewear eyewear)
{
    return SharedDrawing(eyewear, DrawEyewear);
}

} // namespace vex::wardrobe
