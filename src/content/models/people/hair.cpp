/*
 * Draws hair, moustaches and beards in the head's own space. Scalp, Curtain and Jaw are shells
 * lofted a little wider than the skull, and the styles add tufts, tails or buns to them. No paint
 * is chosen here: the meshes are made for the suit's hair area. HairUnder decides which hair
 * remains visible under a hat, and the body code uses it both to build a figure and to share it.
 */
#include "content/models/people/wardrobe.h"

namespace vex::wardrobe {
namespace {

using skeleton::kFaceZ;

/// A ring round the head whose corners stand at four heights, from the front pair to the back pair.
MeshBuilder::Points Hairline(std::array<float, 4> heights, float scale)
{
    MeshBuilder::Points ring = HeadRing(0, scale);
    // Corner i and its mirror image from the end of the ring get the same height, so four heights
    // must meet exactly eight corners. This rests on the corner order of Ring.
    for (std::size_t i = 0; i < heights.size(); ++i)
        ring[i].y = ring[ring.size() - 1 - i].y = heights[i];
    return ring;
}

// The lower edge is high over the forehead and falls towards the neck: by default 0.505, 0.42,
// 0.22 and 0.16. Its scale of 1.06 is what hats have to clear.
void Scalp(MeshBuilder& mesh, float temple = 0.42f, float nape = 0.16f)
{
    mesh.Loft({Hairline({0.505f, temple, nape + 0.06f, nape}, 1.06f), HeadRing(0.58f, 1.04f), HeadRing(0.675f, 0.66f)});
}

/// Hair that falls round the back and sides of the head, down to `bottom`.
void Curtain(MeshBuilder& mesh, float bottom)
{
    // The scalp covers the top, and the loft behind it hangs down. bottom must stay under the
    // loft's next ring at 0.12, as 0.04 and -0.24 do.
    Scalp(mesh);
    mesh.Loft(
        {Ring(bottom, {0.74f, 0.3f}, -0.22f), Ring(0.12f, {0.86f, 0.56f}, -0.1f), Ring(0.57f, {0.73f, 0.56f}, -0.05f)});
    mesh.Extrude({0, 0, kFaceZ + 0.012f}, {{-0.24f, 0.56f}, {0.1f, 0.56f}, {-0.12f, 0.485f}, {-0.26f, 0.43f}}, 0.03f);
}

void DrawHair(MeshBuilder& mesh, Hair hair)
{
    switch (hair) {
    case Hair::Short: return Scalp(mesh);
    case Hair::Quiff:
        Scalp(mesh);
        // Extruded along x, so the outline is a side view: the first number runs forward and the
        // second up. The mohawk is drawn the same way.
        mesh.Extrude({}, {{0.28f, 0.53f}, {0.42f, 0.66f}, {0.4f, 0.79f}, {0.2f, 0.76f}, {-0.16f, 0.64f}}, 0.38f,
                     Along::X);
        return;
    case Hair::Spiky:
        Scalp(mesh);
        // A spike leans outward to 1.6 times its root's distance and gets shorter away from the
        // middle. The root at {0, 0.02} gives a tip at 0.912, and the one at {0.2, -0.14} a tip at
        // about 0.82.
        for (const Vec2 root :
             {Vec2{0, 0.02f}, {0.18f, 0.15f}, {-0.16f, 0.17f}, {0.2f, -0.14f}, {-0.19f, -0.12f}, {0, 0.23f}})
            mesh.TaperRod({root.x, 0.58f, root.y}, {root.x * 1.6f, 0.92f - Length(root) * 0.4f, root.y * 1.6f}, 0.12f,
                          0, 4);
        return;
    case Hair::Fringe:
        // There is no scalp here: the hair ends at 0.48 and leaves the crown bare.
        mesh.Loft(
            {Ring(0.2f, {0.7f, 0.38f}, -0.14f), Ring(0.36f, {0.8f, 0.46f}, -0.12f), Ring(0.48f, {0.7f, 0.4f}, -0.12f)});
        return;
    case Hair::Afro: mesh.Ellipsoid({0, 0.62f, -0.1f}, {0.52f, 0.42f, 0.45f}); return;
    case Hair::Mohawk:
        mesh.Extrude({},
                     {{0.29f, 0.5f},
                      {0.38f, 0.82f},
                      {0.18f, 0.75f},
                      {0.1f, 0.95f},
                      {-0.05f, 0.78f},
                      {-0.22f, 0.9f},
                      {-0.26f, 0.68f},
                      {-0.46f, 0.62f},
                      {-0.28f, 0.34f}},
                     0.12f, Along::X);
        return;
    case Hair::Bob: return Curtain(mesh, 0.04f);
    case Hair::Long: return Curtain(mesh, -0.24f);
    case Hair::Ponytail:
        Scalp(mesh, 0.36f);
        // The tail is drawn hanging straight down, and the tilt swings its end away from the neck.
        // The pigtails use the same trick sideways.
        mesh.Push({0, 0.66f, -0.34f}, {26, 0, 0});
        mesh.Lathe({}, {{0, -0.72f}, {0.19f, -0.28f}, {0.17f, 0.06f}, {0, 0.17f}}, Along::Y, 6).Pop();
        return;
    case Hair::Bun:
        Scalp(mesh, 0.36f);
        mesh.Sphere({0, 0.75f, -0.13f}, 0.17f, 6);
        return;
    case Hair::Pigtails:
        Scalp(mesh, 0.36f);
        mesh.Mirrored([&] {
            mesh.Push({0.38f, 0.48f, -0.08f}, {0, 0, 26});
            mesh.Lathe({}, {{0, -0.42f}, {0.115f, -0.12f}, {0, 0.1f}}, Along::Y, 5).Pop();
        });
        return;
    default: return;
    }
}

/// The right half of each moustache.
MeshBuilder::Outline HalfOf(Moustache moustache)
{
    // Outlines that start and end at x = 0 join their mirror image without a gap. The pencil
    // starts at 0.012, which leaves a parting 0.024 wide.
    switch (moustache) {
    case Moustache::Chevron: return {{0, 0.035f}, {0.1f, 0.02f}, {0.15f, -0.035f}, {0, -0.018f}};
    case Moustache::Handlebar:
        return {{0, 0.03f}, {0.12f, 0.01f}, {0.23f, 0.07f}, {0.19f, -0.02f}, {0.1f, -0.035f}, {0, -0.01f}};
    case Moustache::Pencil: return {{0.012f, 0.016f}, {0.14f, -0.004f}, {0.012f, -0.008f}};
    case Moustache::Walrus: return {{0, 0.04f}, {0.12f, 0.025f}, {0.19f, -0.09f}, {0.07f, -0.06f}, {0, -0.045f}};
    default: return {{0, 0.03f}, {0.15f, 0.015f}, {0.17f, -0.17f}, {0.115f, -0.17f}, {0.105f, -0.02f}, {0, -0.012f}};
    }
}

void DrawMoustache(MeshBuilder& mesh, Moustache moustache)
{
    // None must be caught here, because the default case of HalfOf returns a real moustache.
    if (moustache != Moustache::None)
        mesh.Mirrored([&] { mesh.Extrude({0, 0.2f, kFaceZ + 0.02f}, HalfOf(moustache), 0.03f); });
}

/// Covers the jaw, up to the ears at the sides and to below the mouth in front.
void Jaw(MeshBuilder& mesh, float chin, float cheek)
{
    // The upper edge stays at 0.1 in front, under the mouth, and climbs to cheek at the sides.
    // chin must lie below the middle ring at 0.02.
    mesh.Loft({Ring(chin, {0.36f, 0.26f}, 0.19f), Ring(0.02f, {0.66f, 0.5f}, 0.085f),
               Hairline({0.1f, cheek, cheek, 0.1f}, 1.015f)});
}

void DrawBeard(MeshBuilder& mesh, Beard beard)
{
    switch (beard) {
    case Beard::Goatee:
        mesh.Extrude({0, 0, kFaceZ - 0.02f},
                     {{-0.085f, 0.09f}, {0.085f, 0.09f}, {0.05f, -0.05f}, {0, -0.1f}, {-0.05f, -0.05f}}, 0.09f);
        return;
    case Beard::Full: return Jaw(mesh, -0.15f, 0.24f);
    case Beard::Chinstrap: return Jaw(mesh, -0.03f, 0.16f);
    case Beard::Wizard:
        Jaw(mesh, -0.15f, 0.24f);
        mesh.TaperRod({0, -0.1f, 0.22f}, {0, -0.52f, 0.33f}, 0.17f, 0, 5);
        return;
    default: return;
    }
}

} // namespace

// Tall styles would poke through a hat, so any hat at all turns them into short hair. An afro
// under a top hat becomes Short, while long hair stays Long. Without a hat the hair is returned as
// it is.
Hair HairUnder(Hat hat, Hair hair)
{
    const bool isTall =
        hair == Hair::Quiff || hair == Hair::Spiky || hair == Hair::Afro || hair == Hair::Mohawk || hair == Hair::Bun;
    return hat != Hat::None && isTall ? Hair::Short : hair;
}

MeshPtr MeshOf(Hair hair)
{
    return SharedDrawing(hair, DrawHair, suit::kHair);
}

MeshPtr MeshOf(Moustache moustache)
{
    return SharedDrawing(moustache, DrawMoustache, suit::kHair);
}

MeshPtr MeshOf(Beard beard)
{
    return SharedDrawing(beard, DrawBeard, suit::kHair);
}

} // namespace vex::wardrobe
