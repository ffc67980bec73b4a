/*
 * Builds a single pedestrian template that carries the whole wardrobe, so that each copy can pick
 * its own looks. Every choice becomes an inactive child of the figure, and the lists handed to
 * ManAI hold references to them, where an empty reference means wearing nothing. Whole looks are
 * merged into one skinned mesh each, while glasses, moustaches and beards are separate pieces
 * fixed to their mounts.
 */
#include "content/models/attach_mesh.h"
#include "content/models/people/wardrobe.h"
#include "content/templates/people.h"

namespace vex {
namespace {

using wardrobe::MeshOf;

/// What a pedestrian may wear all at once.
struct Look {
    Hair hair;
    Hat hat = Hat::None;
    Gear gear = Gear::None;
    Eyewear eyewear = Eyewear::None;
};

/// These go with any glasses, moustache and beard.
constexpr Look kHeadwear[]{
    {Hair::Bald},
    {Hair::Short},
    {Hair::Quiff},
    {Hair::Spiky, Hat::None, Gear::Backpack},
    {Hair::Fringe, Hat::None, Gear::Belly},
    {Hair::Afro},
    {Hair::Mohawk},
    {Hair::Short, Hat::Cap, Gear::Belly},
    {Hair::Short, Hat::Beanie, Gear::Scarf},
    {Hair::Short, Hat::Fedora},
    {Hair::Short, Hat::Cowboy},
    {Hair::Short, Hat::HardHat, Gear::Belly},
};

// Unlike the headwear, some of these bring their own eyewear, which separate glasses would clash
// with.
constexpr Look kCostumes[]{
    {Hair::Bob},
    {Hair::Bob, Hat::None, Gear::Skirt, Eyewear::Square},
    {Hair::Long, Hat::None, Gear::Skirt},
    {Hair::Long, Hat::Straw, Gear::Skirt, Eyewear::Shades},
    {Hair::Long, Hat::Beanie, Gear::Scarf},
    {Hair::Ponytail, Hat::None, Gear::Backpack},
    {Hair::Ponytail, Hat::Headphones},
    {Hair::Bun, Hat::None, Gear::Skirt, Eyewear::Round},
    {Hair::Pigtails, Hat::None, Gear::Skirt},
    {Hair::Afro, Hat::None, Gear::Skirt},
    {Hair::Short, Hat::Chef, Gear::Belly},
    {Hair::Quiff, Hat::None, Gear::Cape, Eyewear::Mask},
};

/// The look as one mesh on the skeleton's bones.
MeshPtr MeshOf(const Look& look)
{
    // The key names every part that shapes the mesh, so a field added to Look has to join it, or
    // two different looks would pass for the same one.
    return wardrobe::Shared(std::tuple(look.hair, look.hat, look.gear, look.eyewear), [&] {
        MeshBuilder mesh;
        for (const MeshPtr& worn : {MeshOf(look.hair), MeshOf(look.hat), MeshOf(look.eyewear)})
            wardrobe::AppendOnBone(mesh, skeleton::Head, worn);
        // Gear hangs from a bone that depends on its kind, whereas hair, hat and eyewear all go on
        // the head.
        wardrobe::AppendOnBone(mesh, wardrobe::BoneOf(look.gear), MeshOf(look.gear));
        // A look with nothing to draw gives null, which AddAccessory turns into an empty
        // reference.
        return mesh.IsEmpty() ? nullptr : mesh.Build();
    });
}

/// Hidden until it is picked. It takes its colours from the wearer's suit.
Ref<Object> AddAccessory(Object& parent, const MeshPtr& mesh, const Figure& figure)
{
    // Callers keep the empty reference in their lists as the choice of wearing nothing.
    if (!mesh)
        return {};
    Object& accessory = parent.AddChild("Accessory");
    accessory.SetActive(false);
    ShowMesh(accessory, mesh, figure.body->material);
    return accessory;
}

std::vector<Ref<Object>> AddLooks(std::span<const Look> looks, const Figure& figure)
{
    std::vector<Ref<Object>> choices;
    for (const Look& look : looks) {
        // The entry is stored before it is tested, so a look without a mesh still takes its place
        // and the list stays in step with the table. The mesh is skinned, so it needs the body's
        // bones to move with the wearer.
        if (const Ref<Object> worn = choices.emplace_back(AddAccessory(*figure.hat, MeshOf(look), figure)))
            worn->Get<MeshRenderer>()->bones = figure.body->bones;
    }
    return choices;
}

/// Most people wear none of a kind, so twice as many choices are empty as not.
template <class Item>
std::vector<Ref<Object>> AddRarities(Object& mount, std::initializer_list<Item> items, const Figure& figure)
{
    // The empty entries come first, then the items: three kinds of glasses make nine entries, six
    // of them empty, so an even pick leaves two people in three without. These pieces get no bones
    // and simply follow their mount.
    std::vector<Ref<Object>> choices(items.size() * 2);
    for (const Item item : items)
        choices.push_back(AddAccessory(mount, MeshOf(item), figure));
    return choices;
}

} // namespace

Object& PedestrianTemplate()
{
    ManAI& man = BuildPerson(NewTemplate("Pedestrian"), {});
    const Figure& figure = *man.Get<Figure>();
    // BuildPerson leaves this off, so it has to be set afterwards.
    man.Randomise = true;
    man.Headwear = AddLooks(kHeadwear, figure);
    man.Costumes = AddLooks(kCostumes, figure);
    man.Eyewear = AddRarities(*figure.glasses, {Eyewear::Round, Eyewear::Shades, Eyewear::Aviators}, figure);
    man.Moustaches =
        AddRarities(*figure.moustache, {Moustache::Chevron, Moustache::Handlebar, Moustache::Walrus}, figure);
    man.Beards = AddRarities(*figure.beard, {Beard::Goatee, Beard::Full}, figure);
    // Bare meshes and not hidden children, as the figure already has a mouth.
    man.mouths = {MeshOf(Mouth::Smile), MeshOf(Mouth::Smirk), MeshOf(Mouth::Flat), MeshOf(Mouth::Grin)};
    return man.Owner();
}

} // namespace vex
