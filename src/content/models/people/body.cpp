/*
 * Builds a figure's body as one mesh whose vertices each follow a single bone. BodyMesh asks
 * Shared for a mesh by build, visible hair and gear, and BodyBuilder makes it by drawing the parts
 * in their bones' own space, wrapping them in areas of the suit and appending them through
 * AppendOnBone. Ring and HeadRing give the eight-cornered cross-sections that the trunk, head,
 * hair and hats are lofted from. A hat affects the body only through HairUnder; its own mesh is
 * not added here.
 */
#include "content/models/palette.h"
#include "content/models/people/suit_layout.h"
#include "content/models/people/wardrobe.h"

namespace vex::wardrobe {
namespace {

using namespace skeleton;
using suit::Whole;
using suit::Wrapped;

/// How much of a ring's half width and half depth is left straight between its cut corners.
constexpr float kStraightShare = 0.62f;

// Proportions of one build. Only widths, depths and limb radii vary, never bone lengths, so every
// build fits the same skeleton.
struct Girth {
    Vec2 waist; ///< Width and depth.
    Vec2 belly;
    Vec2 shoulders;
    float limbs; ///< Times the average thickness.
};

/// By Build.
constexpr std::array<Girth, 4> kGirths{{
    {{0.5f, 0.33f}, {0.51f, 0.36f}, {0.55f, 0.34f}, 1.0f},
    {{0.46f, 0.29f}, {0.42f, 0.28f}, {0.51f, 0.31f}, 0.86f},
    {{0.58f, 0.44f}, {0.64f, 0.54f}, {0.56f, 0.38f}, 1.1f},
    {{0.5f, 0.34f}, {0.56f, 0.39f}, {0.66f, 0.43f}, 1.24f},
}};

/// A limb that hangs from its joint, with a rounded top that fills the joint when it bends.
MeshPtr Segment(float length, float topRadius, float bottomRadius)
{
    // Points are radius and height, from the lower tip to the top. With radii 0.082 and 0.074 the
    // top rises 0.066 above the joint and the tip hangs 0.037 below the length, so neighbouring
    // segments overlap at a bend.
    const MeshBuilder::Outline profile{
        {0, -length - bottomRadius * 0.5f}, {bottomRadius, -length}, {topRadius, 0.02f}, {0, topRadius * 0.8f}};
    return MeshBuilder().Lathe({}, profile, Along::Y, 6).Build();
}

MeshPtr Shoe()
{
    // The sole is 0.35 deep and shifted 0.06 forward, so it runs from z -0.115 at the heel to
    // 0.235 at the toe.
    return MeshBuilder().Loft({Ring(-kAnkleHeight, {0.21f, 0.35f}, 0.06f), Ring(0.03f, {0.17f, 0.25f}, 0.03f)}).Build();
}

MeshPtr Skull()
{
    MeshBuilder mesh;
    // The rings at 0.07 and 0.49 have the same depth, which keeps the front upright between them.
    // The flat features of the face need that.
    mesh.Loft({HeadRing(-0.01f, 0.7f), Ring(0.07f, {kHeadSize.x * 0.93f, kHeadSize.z}), HeadRing(0.49f, 1.0f),
               HeadRing(0.585f, 0.84f), HeadRing(kHeadSize.y, 0.52f)});
    mesh.Paint(Color::Hex(0xFFE4DC));
    mesh.Mirrored([&] { mesh.Cone({0.365f, 0.28f, 0}, 0.085f, 0.08f, 0, Along::X, 5); });
    // Turned a quarter about x, so that the box's narrow top points out of the face as a nose.
    mesh.Push({0, 0.25f, kFaceZ + 0.03f}, {90, 0, 0}).TaperBox({}, {0.1f, 0.06f, 0.08f}, {0.06f, 0.045f}, {0, 0.008f});
    return mesh.Pop().Build();
}

// Gathers the parts of one figure in body. It serves for one Build call, as BodyMesh uses it.
class BodyBuilder {
public:
    MeshPtr Build(const Outfit& outfit)
    {
        // The enum's value is the row, unchecked: Build must run from 0 to 3 in the order of
        // kGirths.
        const Girth& girth = kGirths[static_cast<int>(outfit.build)];
        AddTrunk(girth);
        AddArm(LeftArm, girth.limbs);
        AddArm(RightArm, girth.limbs);
        AddLeg(LeftThigh, girth.limbs);
        AddLeg(RightThigh, girth.limbs);
        AddHead();
        Add(Head, MeshOf(HairUnder(outfit.hat, outfit.hair)));
        Add(BoneOf(outfit.gear), MeshOf(outfit.gear));
        return body.Build();
    }

private:
    void Add(int bone, const MeshPtr& part) { AppendOnBone(body, bone, part); }

    void AddTrunk(const Girth& girth)
    {
        MeshBuilder mesh;
        // The seat's top is 0.94 of the waist, so it tucks inside the chest's lowest ring, which
        // has the full waist.
        mesh.Loft({Ring(-0.12f, girth.waist * 0.9f), Ring(kWaistRise + 0.02f, girth.waist * 0.94f)});
        Add(Hips, Wrapped(mesh.Build(), suit::kSeat));
        // A belly deeper than the waist also moves forward by a third of the difference. For the
        // third build that is (0.54 - 0.44) / 3 = 0.033, so it reaches 0.303 in front and only
        // 0.237 behind.
        mesh.Loft({Ring(-0.04f, girth.waist), Ring(0.16f, girth.belly, (girth.belly.y - girth.waist.y) / 3),
                   Ring(0.44f, girth.shoulders), Ring(kTorsoLength + 0.01f, girth.shoulders * 0.68f)});
        Add(Chest, Wrapped(mesh.Build(), suit::kFront, suit::kBack));
    }

    void AddArm(Bone arm, float thickness)
    {
        // The bones are reached by adding to the first, so upper arm, forearm and hand must follow
        // one another in Bone. AddLeg needs the same of thigh, shin and foot.
        Add(arm, Wrapped(Segment(kArmLength, 0.1f * thickness, 0.085f * thickness), suit::kUpperArm));
        Add(arm + 1, Wrapped(Segment(kForearmLength, 0.082f * thickness, 0.074f * thickness), suit::kForearm));
        const MeshBuilder::Outline fist{{0, -0.165f}, {0.085f, -0.125f}, {0.1f, -0.04f}, {0, 0.03f}};
        Add(arm + 2, Wrapped(MeshBuilder().Lathe({}, fist, Along::Y, 6).Build(), Whole(suit::kSkin)));
    }

    void AddLeg(Bone thigh, float thickness)
    {
        // The root softens the change, so legs vary less than arms: 1.24 becomes about 1.11, and
        // 0.86 about 0.93.
        const float scale = std::sqrt(thickness);
        Add(thigh, Wrapped(Segment(kThighLength, 0.128f * scale, 0.108f * scale), suit::kThigh));
        Add(thigh + 1, Wrapped(Segment(kShinLength, 0.104f * scale, 0.088f * scale), suit::kShin));
        Add(thigh + 2, Wrapped(Shoe(), Whole(suit::kShoes)));
    }

    void AddHead()
    {
        Add(Head, Wrapped(Skull(), Whole(suit::kSkin)));
        const MeshPtr brow = MeshBuilder().Paint(kWhite.Shaded(0.7f)).Panel({0, 0, 0.022f}, {0.14f, 0.032f}).Build();
        // Wrapped changes the mesh it is given, which is why its result can be dropped. One brow
        // serves both sides, since AppendOnBone copies it.
        Wrapped(brow, Whole(suit::kHair));
        Add(LeftBrow, brow);
        Add(RightBrow, brow);
    }

    MeshBuilder body;
};

// The skirt and belly return early because they wear the suit's cloth areas; the other pieces keep
// their own paints on the plain area. Gear with no case gives null, which AppendOnBone skips.
MeshPtr DrawGear(Gear gear)
{
    using namespace palette;
    MeshBuilder mesh;
    switch (gear) {
    case Gear::Skirt:
        return Wrapped(mesh.Loft({Ring(-0.3f, {0.72f, 0.58f}), Ring(0.08f, {0.49f, 0.32f})}).Build(), suit::kSeat);
    case Gear::Belly:
        mesh.Loft({Ring(-0.07f, {0.56f, 0.44f}, 0.03f), Ring(0.14f, {0.66f, 0.58f}, 0.06f), Ring(0.45f, {0.57f, 0.37f}),
                   Ring(kTorsoLength + 0.02f, {0.4f, 0.26f})});
        return Wrapped(mesh.Build(), suit::kFront, suit::kBack);
    case Gear::Backpack:
        mesh.Paint(kOrange).BevelBox({0, 0.24f, -0.28f}, {0.42f, 0.46f, 0.24f}, 0.05f);
        mesh.Paint(kBrown).Box({0, 0.16f, -0.41f}, {0.28f, 0.18f, 0.05f});
        mesh.Mirrored([&] { mesh.Box({0.17f, 0.36f, 0}, {0.06f, 0.3f, 0.385f}); });
        break;
    case Gear::Scarf:
        mesh.Paint(kYellow).Loft({Ring(0.44f, {0.5f, 0.46f}), Ring(0.57f, {0.54f, 0.52f})});
        mesh.Box({0.11f, 0.31f, 0.2f}, {0.12f, 0.32f, 0.05f});
        break;
    case Gear::Armour:
        mesh.Paint(kCharcoal).Loft(
            {Ring(0.03f, {0.57f, 0.44f}), Ring(0.46f, {0.68f, 0.49f}), Ring(0.55f, {0.5f, 0.34f})});
        mesh.Paint(kYellow).Panel({0, 0.34f, 0.25f}, {0.34f, 0.08f});
        mesh.Paint(kSlate).Mirrored([&] { mesh.Dome({0.35f, 0.43f, 0}, {0.17f, 0.14f, 0.18f}, 6); });
        break;
    case Gear::Cape:
        mesh.Paint(kRed).TaperBox({0, 0.04f, -0.33f}, {0.8f, 0.98f, 0.04f}, {0.46f, 0.04f}, {0, 0.16f});
        break;
    default: return nullptr;
    }
    return Wrapped(mesh.Build(), Whole(suit::kPlain));
}

} // namespace

// The corners start at the front right and go round by the right side and the back to the front
// left, so corner i mirrors corner 7 - i. Hairline relies on this order. A size of {1, 1} gives
// corners at 0.5 and 0.31 from the middle.
MeshBuilder::Points Ring(float y, Vec2 size, float z)
{
    const Vec2 outer = size / 2.0f;
    const Vec2 inner = outer * kStraightShare;
    return {{inner.x, y, z + outer.y},  {outer.x, y, z + inner.y},  {outer.x, y, z - inner.y},
            {inner.x, y, z - outer.y},  {-inner.x, y, z - outer.y}, {-outer.x, y, z - inner.y},
            {-outer.x, y, z + inner.y}, {-inner.x, y, z + outer.y}};
}

MeshBuilder::Points HeadRing(float y, float scale)
{
    return Ring(y, Vec2{kHeadSize.x, kHeadSize.z} * scale);
}

// A null part adds nothing. The bone is stored in eight bits, so it must lie in 0 to 255.
void AppendOnBone(MeshBuilder& mesh, int bone, const MeshPtr& part)
{
    if (!part)
        return;
    // A copy, because the part may be a shared mesh that other figures use, or be appended again
    // on another bone.
    Mesh onBone = *part;
    for (Vertex& vertex : onBone.vertices)
        vertex.bone = static_cast<std::uint8_t>(bone);
    mesh.Append(onBone);
}

MeshPtr BodyMesh(const Outfit& outfit)
{
    // The key must cover everything that BodyBuilder reads from the outfit, or two different
    // figures would get one mesh. Using HairUnder instead of the raw hair lets a quiff under a hat
    // share with short hair.
    return Shared(std::tuple(outfit.build, HairUnder(outfit.hat, outfit.hair), outfit.gear),
                  [&] { return BodyBuilder().Build(outfit); });
}

MeshPtr MeshOf(Gear gear)
{
    return Shared(gear, [&] { return DrawGear(gear); });
}

// The answer must match the space DrawGear draws in. Gear without a mesh gets the chest too, which
// has no effect.
Bone BoneOf(Gear gear)
{
    return gear == Gear::Skirt ? Hips : Chest;
}

} // namespace vex::wardrobe
