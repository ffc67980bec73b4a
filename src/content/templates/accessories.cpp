#include "content/templates/accessories.h"

#include "content/models/attach_mesh.h"
#include "content/models/people/outfit.h"
#include "content/models/people/wardrobe.h"
#include "engine/render/picture.h"
#include "game/player/face/zorp_template.h"

namespace vex {
namespace {

using wardrobe::MeshOf;

TexturePtr ItemPicture(const MeshPtr& mesh, const MaterialPtr& suit)
{
    const PictureSetup setup{.width = 96, .height = 96, .rotation = Euler(8, 200, 0), .fill = 0.85f};
    return MakePicture(setup, {Model{.mesh = mesh, .material = suit}});
}

/// Hidden until it is picked. A bare head shows nothing, and has a cross for its picture.
void AddItem(Object& mount, const MeshPtr& mesh, const Figure& figure)
{
    Object& item = mount.AddChild(fmt::format("{} {}", mount.name, mount.Children().size()));
    KestleItem& tag = item.Add<KestleItem>();
    if (mesh) {
        ShowMesh(item, mesh, figure.body->material).castsShadow = false;
        tag.uiSprite.texture = ItemPicture(mesh, figure.body->material);
    } else {
        tag.uiSprite.icon = "close";
    }
    item.SetActive(false);
}

template <class Item>
void AddItems(Object& mount, std::initializer_list<Item> items, const Figure& figure)
{
    for (const Item item : items)
        AddItem(mount, MeshOf(item), figure);
}

} // namespace

ZorpTemplate& AddAccessoryCatalogue(const Figure& figure)
{
    AddItems(*figure.hat, {outfits::Jack().hair, outfits::Varora().hair}, figure);
    AddItems(*figure.hat,
             {Hat::Cap, Hat::Party, Hat::Beanie, Hat::TopHat, Hat::Cowboy, Hat::Crown, Hat::Viking, Hat::Wizard,
              Hat::Headphones, Hat::BunnyEars},
             figure);
    AddItems(*figure.glasses, {Eyewear::None, Eyewear::Round, Eyewear::Shades, Eyewear::Aviators, Eyewear::Stars},
             figure);
    AddItems(*figure.moustache,
             {Moustache::None, Moustache::Chevron, Moustache::Handlebar, Moustache::Pencil, Moustache::Walrus,
              Moustache::Horseshoe},
             figure);
    AddItems(*figure.beard, {Beard::None, Beard::Goatee, Beard::Full, Beard::Chinstrap, Beard::Wizard}, figure);

    auto& catalogue = figure.Owner().Add<ZorpTemplate>();
    catalogue.HeadWears = figure.hat;
    catalogue.Glasses = figure.glasses;
    catalogue.Moustaches = figure.moustache;
    catalogue.Beards = figure.beard;
    catalogue.clothes = outfits::CitizenSuits();
    return catalogue;
}

} // namespace vex
