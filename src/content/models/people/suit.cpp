/*
 * Paints an outfit into a small texture and maps meshes onto it. PaintSuit fills the hair and skin
 * bands, then PaintShirt and PaintLegs fill the patches of the suit layout through Fill. For each
 * torso texel, Detail may give a colour that lies over the weave from Cloth. Wrapped does the
 * other half, giving a mesh texture coordinates inside those same patches, so both sides must
 * agree that y runs upward.
 */
#include "content/models/palette.h"
#include "content/models/people/outfit.h"
#include "content/models/people/suit_layout.h"
#include "engine/math/random.h"

namespace vex {
namespace {

using suit::Patch;
using Emblem = std::array<std::string_view, 8>;

constexpr Emblem kStar{"....##....", "....##....", "##########", ".########.",
                       "..######..", "..######..", ".###..###.", ".##....##."};
constexpr Emblem kHeart{".###..###.", "##########", "##########", "##########",
                        ".########.", "..######..", "...####...", "....##...."};

/// A texel of the torso: `x` from 0 to 15, `y` up from the waist, and `side` from 0 at the middle to 7 at the edge.
struct TorsoTexel {
    int x;
    int y;
    int side;
    bool isFront;
};

// Emblem rows are listed from the top while y counts upward, so y = 11 reads row 0 and y = 4 reads
// row 7. Columns start at x = 3, which centres ten of them on sixteen texels. The range checks
// come before the lookup and guard it.
bool IsOnEmblem(const Emblem& emblem, TorsoTexel at)
{
    const int row = 11 - at.y;
    const int column = at.x - 3;
    return at.isFront && row >= 0 && row < std::ssize(emblem) && column >= 0 && column < std::ssize(emblem[row]) &&
           emblem[row][column] == '#';
}

/// The weave of the cloth, which the sleeves share.
Color Cloth(const Outfit& outfit, int x, int y)
{
    const float blotch = Noise(static_cast<float>(x) * 0.37f, static_cast<float>(y) * 0.43f);
    switch (outfit.top) {
    // Bands two texels high: rows 0 and 1 in the shirt's colour, 2 and 3 in the trim.
    case Top::Stripes: return y / 2 % 2 == 0 ? outfit.shirt : outfit.trim;
    // The sum is 0, 1 or 2, for a shade of 1, 0.78 or 0.56. The + 1 makes the pattern symmetric: x
    // = 7 and x = 8 fall in the same check at the middle.
    case Top::Checks: return outfit.shirt.Shaded(1.0f - 0.22f * static_cast<float>((x + 1) / 2 % 2 + y / 2 % 2));
    case Top::Camouflage: return blotch > 0.6f ? outfit.trim : outfit.shirt.Shaded(blotch < 0.4f ? 0.72f : 1.0f);
    case Top::Rags: return blotch > 0.66f ? outfit.skin : outfit.shirt.Shaded(blotch < 0.36f ? 0.75f : 1.0f);
    default: return outfit.shirt;
    }
}

/// What is sewn or printed on the cloth at this texel, if anything.
std::optional<Color> Detail(const Outfit& outfit, TorsoTexel at)
{
    const auto where = [](bool isThere, Color color) { return isThere ? std::optional(color) : std::nullopt; };
    const auto [x, y, side, isFront] = at;
    switch (outfit.top) {
    case Top::Star: return where(IsOnEmblem(kStar, at), outfit.trim);
    case Top::Heart: return where(IsOnEmblem(kHeart, at), outfit.trim);
    // Trim on the four middle columns, with a darker edge at x = 5 and x = 10.
    case Top::Jacket: return where(isFront && side <= 2, side == 2 ? outfit.shirt.Shaded(0.7f) : outfit.trim);
    // An opening that widens upward: only the tie itself at y = 5, but three more columns on
    // either side at y = 15.
    case Top::Tie: return where(isFront && y >= 5 && side <= (y - 4) / 3, side == 0 ? outfit.trim : palette::kSnow);
    case Top::Hoodie:
        if (isFront && side == 1 && y >= 9)
            return outfit.trim;
        // In front a pocket that narrows from side 4 to side 3 at y = 4. On the back a hood that
        // starts at the middle at y = 7 and reaches the edges at y = 14.
        return where(isFront ? y >= 2 && y <= 5 && side <= 7 - y / 2 - 2 : side <= y - 7, outfit.shirt.Shaded(0.78f));
    case Top::Overalls:
        if (isFront && side == 3 && y == 8)
            return palette::kYellow;
        // Trousers all round below y = 3, a bib up to y = 8, and above it only the straps at sides
        // 3 and 4.
        return where(y < 3 || (side <= 4 && (y < 9 || side >= 3)), outfit.trousers);
    // A band all round at y = 3, a panel in front up to y = 10, then two straps.
    case Top::Apron: return where(y == 3 || (isFront && (y < 11 ? side <= 4 : side == 3)), outfit.trim);
    case Top::Uniform:
        // Tests x and not `side`, which would put a second badge on the other half of the chest.
        if (isFront && (x == 2 || x == 3 || x == 4) && y >= 8 && y <= 10)
            return palette::kYellow;
        return where(y < 2 || (isFront && ((side == 0 && y > 3) || (y == 10 && x >= 11 && x <= 13))), outfit.trim);
    // A neckline: the two middle columns at y = 13, widening to six at y = 15.
    default: return where(isFront && y >= 13 + side, outfit.skin);
    }
}

// `colorAt` gets coordinates within the patch, so the painters do not depend on where the layout
// puts it.
template <class ColorAt>
void Fill(Bitmap& pixels, Patch patch, ColorAt colorAt)
{
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x)
            pixels.At(patch.x + x, patch.y + y) = colorAt(x, y);
    }
}

void PaintShirt(Bitmap& pixels, const Outfit& outfit)
{
    for (const bool isFront : {true, false}) {
        Fill(pixels, isFront ? suit::kFront : suit::kBack, [&](int x, int y) {
            // Distance from the middle, the same on both halves: x = 7 and x = 8 give 0, x = 0 and
            // x = 15 give 7.
            const int side = std::max(x - suit::kTorsoSize / 2, suit::kTorsoSize / 2 - 1 - x);
            return Detail(outfit, {x, y, side, isFront}).value_or(Cloth(outfit, x, y));
        });
    }
    Fill(pixels, suit::kUpperArm, [&](int x, int y) {
        // Row 0 is the lower end of the arm, so a short sleeve leaves the two rows nearest the
        // elbow bare.
        const bool isBare = outfit.sleeves == Sleeves::None || (outfit.sleeves == Sleeves::Short && y < 2);
        return isBare ? outfit.skin : Cloth(outfit, x, y);
    });
    Fill(pixels, suit::kForearm, [&](int x, int y) {
        return outfit.sleeves == Sleeves::Long ? Cloth(outfit, x, y).Shaded(y == 0 ? 0.8f : 1.0f) : outfit.skin;
    });
}

void PaintLegs(Bitmap& pixels, const Outfit& outfit)
{
    Fill(pixels, suit::kSeat, [&](int, int) { return outfit.trousers; });
    Fill(pixels, suit::kThigh, [&](int, int y) {
        const bool isBare = outfit.legwear == Legwear::Bare || (outfit.legwear == Legwear::Shorts && y == 0);
        return isBare ? outfit.skin : outfit.trousers;
    });
    Fill(pixels, suit::kShin, [&](int, int y) {
        if (outfit.legwear == Legwear::Long)
            return outfit.trousers;
        // Socks, which long trousers hide.
        return y < 2 ? palette::kSnow : outfit.skin;
    });
    Fill(pixels, suit::Whole(suit::kShoes),
         [&](int, int y) { return y < 2 ? Lerp(outfit.shoes, palette::kSnow, 0.6f) : outfit.shoes; });
}

} // namespace

TexturePtr PaintSuit(const Outfit& outfit)
{
    Bitmap pixels(suit::kWidth, suit::kHeight);
    Fill(pixels, suit::Whole(suit::kHair), [&](int, int) { return outfit.hairColor; });
    Fill(pixels, suit::Whole(suit::kSkin), [&](int, int) { return outfit.skin; });
    PaintShirt(pixels, outfit);
    PaintLegs(pixels, outfit);
    auto texture = std::make_shared<Texture>(std::move(pixels));
    // Unfiltered texels keep the painted pixels crisp.
    texture->isSmooth = false;
    return texture;
}

// Changes the given mesh in place and returns the same pointer. The mesh needs some width and
// height, since the share divides by both.
MeshPtr suit::Wrapped(MeshPtr mesh, Patch front, Patch back)
{
    // Texels. Keeps the edges of a patch from showing its neighbours.
    constexpr float kInset = 0.2f;
    // Faces that look sideways have a normal z near 0 and take the front patch.
    constexpr float kBackward = -0.1f;

    const Bounds bounds = mesh->LocalBounds();
    for (Vertex& vertex : mesh->vertices) {
        const Patch patch = vertex.normal.z < kBackward ? back : front;
        const Vec2 share = Vec2(vertex.position - bounds.min) / Vec2(bounds.Size());
        // On a patch 16 wide that starts at 0, shares of 0 and 1 land on texels 0.2 and 15.8.
        const Vec2 texel = Vec2(patch.x, patch.y) + kInset + share * (Vec2(patch.width, patch.height) - 2.0f * kInset);
        vertex.uv = texel / Vec2(kWidth, kHeight);
    }
    return mesh;
}

} // namespace vex
