/*
 * Hangs the wearable items on a figure's head mounts and makes the swatches for skins and clothes.
 * AddAccessoryCatalogue fills the headwear, glasses, moustache and beard mounts through AddItems,
 * which creates one inactive child per entry with its mesh and picture, and then adds a
 * ZorpTemplate that points at those mounts. Some hats appear again in other colours, made by
 * turning the hues of a copied mesh. Items and swatches are kept in the order they are added, so
 * that order matters when a list changes.
 */
#include "content/templates/accessories.h"

#include "content/models/attach_mesh.h"
#include "content/models/people/outfit.h"
#include "content/models/people/wardrobe.h"
#include "engine/render/picture.h"
#include "game/player/face/zorp_template.h"

namespace vex {
namespace {

using wardrobe::MeshOf;

// Renders the item alone in the figure's suit material, so the picture has the same colours as the
// item when worn.
TexturePtr ItemPicture(const MeshPtr& mesh, const MaterialPtr& suit)
{
    const PictureSetup setup{.width = 96, .height = 96, .rotation = Euler(8, 200, 0), .fill = 0.85f};
    return MakePicture(setup, {Model{.mesh = mesh, .material = suit}});
}

/// Hidden until it is picked. A bare head shows nothing, and has a cross for its picture.
void AddItem(Object& mount, std::string name, const MeshPtr& mesh, const Figure& figure)
{
    Object& item = mount.AddChild(std::move(name));
    KestleItem& tag = item.Add<KestleItem>();
    // A null mesh stands for wearing nothing. It still gets a child and a KestleItem, so it takes
    // a place in the list and can be picked like the rest.
    if (mesh) {
        ShowMesh(item, mesh, figure.body->material).castsShadow = false;
        tag.uiSprite.texture = ItemPicture(mesh, figure.body->material);
    } else {
        tag.uiSprite.icon = "close";
    }
    item.SetActive(false);
}

// The item type selects the MeshOf overload. In the calls the first entry is written as std::pair
// so that Item can be deduced; the plain braces after it take no part in the deduction.
template <class Item>
void AddItems(Object& mount, std::initializer_list<std::pair<Item, const char*>> items, const Figure& figure)
{
    for (const auto& [item, name] : items)
        AddItem(mount, name, MeshOf(item), figure);
}

/// The hue of a colour that has any, turned by a fraction of the colour wheel; greys, black and white stay.
Color TurnHue(Color color, float turn)
{
    constexpr float kGrey = 0.2f; ///< Below this saturation a colour has no hue worth turning.
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float chroma = high - low;
    // Testing for black first avoids dividing by zero. Greys leave here as well, so chroma is
    // above zero in the divisions below.
    if (high <= 0 || chroma / high < kGrey)
        return color;
    float hue = 0;
    // Hue is counted in sixths of the wheel: red is 0, green 2, blue 4. The comparison can be
    // exact because high is a copy of one of the channels. On a tie both branches agree: yellow
    // gives 1 from red's side and 2 - 1 = 1 from green's.
    if (high == color.r)
        hue = (color.g - color.b) / chroma;
    else if (high == color.g)
        hue = 2 + (color.b - color.r) / chroma;
    else
        hue = 4 + (color.r - color.g) / chroma;
    // Repeat brings the sum back onto the wheel, since a red that leans to blue has a negative hue
    // and a turn can pass 1. For (0.8, 0.2, 0.5) hue is -0.5, so a turn of 0.36 gives -0.083 +
    // 0.36 = 0.277. Saturation and brightness are kept, and the alpha is put back because Hsv is
    // given none.
    return Color::Hsv(Repeat(hue / 6 + turn, 1.0f), chroma / high, high).WithAlpha(color.a);
}

MeshPtr Recoloured(const MeshPtr& mesh, float turn)
{
    // Works on a copy, because the original mesh is also the one the plain hat shows.
    auto copy = std::make_shared<Mesh>(*mesh);
    for (Vertex& vertex : copy->vertices)
        vertex.color = TurnHue(vertex.color.ToColor(), turn);
    return copy;
}

struct Colourway {
    const char* name;
    float turn; ///< Of the colour wheel.
};

/// The hats that come in other colours as well, and those colours.
constexpr std::array<std::pair<Hat, const char*>, 12> kColourfulHats{{
    {Hat::Cap, "cap"},
    {Hat::Party, "party hat"},
    {Hat::Beanie, "beanie"},
    {Hat::TopHat, "top hat"},
    {Hat::Straw, "straw hat"},
    {Hat::HardHat, "hard hat"},
    {Hat::Crown, "crown"},
    {Hat::Wizard, "wizard hat"},
    {Hat::Bandana, "bandana"},
    {Hat::Headphones, "headphones"},
    {Hat::Cone, "cone"},
    {Hat::BunnyEars, "bunny ears"},
}};
// Each colourway adds one of every colourful hat, so two of them over 12 hats make 24 more items,
// each with its own mesh and picture.
constexpr std::array<Colourway, 2> kColourways{{{"Minty", 0.36f}, {"Royal", 0.62f}}};

/// The two characters' own hair, every hat as it comes, then the colourful ones in each other colourway.
void AddHeadwear(const Figure& figure)
{
    // Makes 45 items: 2 heads of hair, 19 plain hats and 24 recoloured ones. An item put in the
    // middle moves all the later ones along.
    Object& mount = *figure.hat;
    AddItems(mount, {std::pair{outfits::Jack().hair, "Jack's hair"}, {outfits::Varora().hair, "Varora's hair"}},
             figure);
    AddItems(mount,
             {std::pair{Hat::Cap, "Cap"},
              {Hat::Party, "Party hat"},
              {Hat::Beanie, "Beanie"},
              {Hat::TopHat, "Top hat"},
              {Hat::Cowboy, "Cowboy hat"},
              {Hat::Fedora, "Fedora"},
              {Hat::Straw, "Straw hat"},
              {Hat::HardHat, "Hard hat"},
              {Hat::Chef, "Chef's hat"},
              {Hat::Crown, "Crown"},
              {Hat::Viking, "Viking helmet"},
              {Hat::Wizard, "Wizard hat"},
              {Hat::Bandana, "Bandana"},
              {Hat::Headphones, "Headphones"},
              {Hat::Cone, "Traffic cone"},
              {Hat::BunnyEars, "Bunny ears"},
              {Hat::Police, "Police cap"},
              {Hat::RiotHelmet, "Riot helmet"},
              {Hat::ArmyHelmet, "Army helmet"}},
             figure);
    // The colour is the outer loop, so all the Minty hats come before the first Royal one. A
    // colourway added at the end of the list leaves the earlier places unchanged.
    for (const auto& [colourName, turn] : kColourways) {
        for (const auto& [hat, hatName] : kColourfulHats)
            AddItem(mount, fmt::format("{} {}", colourName, hatName), Recoloured(MeshOf(hat), turn), figure);
    }
}

/// A few faces that no passer-by has.
constexpr std::array kOddSkins{Color::Hex(0x93C47A), Color::Hex(0x8FB8F0)};

/// The first swatch dresses a new avatar, whose shirt, trousers and shoes all wear it: so it carries a colour for each,
/// in the suit's bands, and shows as three stripes.
TexturePtr ClassicSwatch()
{
    const Outfit classic;
    // The whole bitmap starts in the shirt's colour, so only the trousers and the shoes have to be
    // painted over it.
    Bitmap stripes(suit::kWidth, suit::kHeight, classic.shirt);
    const auto paint = [&](suit::Band band, Color color) {
        for (int y = band.firstRow; y < band.firstRow + band.rows; ++y) {
            for (int x = 0; x < suit::kWidth; ++x)
                stripes.At(x, y) = color;
        }
    };
    paint(suit::kTrousers, classic.trousers);
    paint(suit::kShoes, classic.shoes);
    auto swatch = std::make_shared<Texture>(std::move(stripes));
    // Smoothing would blend the stripes into each other where they meet.
    swatch->isSmooth = false;
    return swatch;
}

} // namespace

std::vector<TexturePtr> WardrobeSkins()
{
    std::vector<TexturePtr> swatches;
    for (const Color tone : outfits::SkinTones())
        swatches.push_back(MakeSwatch(tone));
    // The odd skins follow the ordinary tones, so the number of odd ones does not shift the
    // ordinary places.
    for (const Color tone : kOddSkins)
        swatches.push_back(MakeSwatch(tone));
    return swatches;
}

std::vector<TexturePtr> WardrobeClothes()
{
    std::vector<TexturePtr> swatches{ClassicSwatch()};
    for (const Color color : outfits::ClothColors())
        swatches.push_back(MakeSwatch(color));
    return swatches;
}

// The figure needs its four head mounts and a body with a material before this is called, since
// each item is hung on a mount and drawn in that material.
ZorpTemplate& AddAccessoryCatalogue(const Figure& figure)
{
    AddHeadwear(figure);
    AddItems(*figure.glasses,
             {std::pair{Eyewear::None, "No glasses"},
              {Eyewear::Round, "Round glasses"},
              {Eyewear::Square, "Square glasses"},
              {Eyewear::Shades, "Shades"},
              {Eyewear::Aviators, "Aviators"},
              {Eyewear::Stars, "Star glasses"},
              {Eyewear::Stereo, "3-D glasses"},
              {Eyewear::Visor, "Visor"},
              {Eyewear::Monocle, "Monocle"},
              {Eyewear::Patch, "Eye patch"},
              {Eyewear::Mask, "Hero mask"}},
             figure);
    AddItems(*figure.moustache,
             {std::pair{Moustache::None, "Clean shaven"},
              {Moustache::Chevron, "Chevron"},
              {Moustache::Handlebar, "Handlebar"},
              {Moustache::Pencil, "Pencil moustache"},
              {Moustache::Walrus, "Walrus"},
              {Moustache::Horseshoe, "Horseshoe"}},
             figure);
    AddItems(*figure.beard,
             {std::pair{Beard::None, "No beard"},
              {Beard::Goatee, "Goatee"},
              {Beard::Full, "Full beard"},
              {Beard::Chinstrap, "Chinstrap"},
              {Beard::Wizard, "Wizard beard"}},
             figure);

    // The catalogue sits on the figure's owner and refers to the mounts themselves, whose children
    // are the items. The clothes are whole suits from CitizenSuits, not the swatches of
    // WardrobeClothes.
    auto& catalogue = figure.Owner().Add<ZorpTemplate>();
    catalogue.HeadWears = figure.hat;
    catalogue.Glasses = figure.glasses;
    catalogue.Moustaches = figure.moustache;
    catalogue.Beards = figure.beard;
    catalogue.clothes = outfits::CitizenSuits();
    return catalogue;
}

} // namespace vex
