/*
 * Fills the gun shop with goods that the player touches as trigger volumes. Each weapon slot gets
 * a rack, whose mesh is baked once with the weapon and its name, while the price is a separate
 * label. The gun's data and that label go to the inventory in slot order, so an index means the
 * same weapon in both lists. Ammunition and grenades are simpler: a box on the counter, told apart
 * by its tag, with its price baked into the mesh.
 */
#include "content/scenes/gameplay/gun_shop.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/templates/weapons/weapon_catalogue.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/inventory.h"
#include "game/core/tags.h"
#include "game/player/weapons/gun_id.h"
#include "game/player/weapons/shooter.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kDrawDistance = 45.0f;
constexpr float kBoardDepth = -0.4f; ///< The face of a rack's board, behind its spot.
constexpr Vec2 kBoardSize{1.85f, 1.3f};
// The label floats 0.01 in front of the tag's box, whose front face lies at -0.38, so that the two
// do not flicker through each other.
constexpr Vec3 kPriceTag{0, -0.5f, kBoardDepth + 0.03f};
constexpr Vec3 kBoxSize{1.5f, 0.5f, 0.7f};

Object& NewGoods(std::string name, std::string_view tag, const Spot& spot, MeshPtr mesh)
{
    Object& goods = NewObject(std::move(name), spot.position, spot.Rotation());
    goods.tag = tag;
    goods.SetLayer(layer::kPickup);
    ShowMesh(goods, std::move(mesh)).maxDistance = kDrawDistance;
    return goods;
}

/// The weapon from the side, on a lit board, between its name and a blank price tag.
MeshPtr RackMesh(int slot)
{
    constexpr Vec2 kRoom{1.65f, 0.64f};
    const MeshPtr weapon = WeaponDisplayMesh(slot);
    const Bounds& bounds = weapon->LocalBounds();
    // The tighter of the two directions decides, so the weapon keeps its proportions. One 0.8 long
    // and 0.2 high allows 2.06 by length and 3.2 by height, and gets 2.06.
    const float scale = std::min(kRoom.x / bounds.Size().z, kRoom.y / bounds.Size().y);
    MeshBuilder m;
    // The inner shift applies first and brings the weapon's middle to the origin, so that it turns
    // and scales about its centre. The quarter turn then lays its length, which runs along Z,
    // across the board.
    m.Push({0, 0.02f, -0.15f}, {0, -90, 0}, Vec3(scale)).Push(-bounds.Center()).Append(*weapon).Pop().Pop();
    m.Paint(kCream, Finish::Unlit).Panel(kForward * (kBoardDepth - 0.02f), kBoardSize);
    m.Paint(kMaroon).Text(WeaponEntryOf(slot).name, {0, 0.5f, kBoardDepth}, 0.16f, kRoom.x);
    m.Paint(kCharcoal).BevelBox(kPriceTag - kForward * 0.04f, {0.95f, 0.3f, 0.06f}, 0.02f);
    return m.Build();
}

Label& AddPriceLabel(Object& pickup, const WeaponEntry& entry)
{
    // 180 by 56 pixels come to 0.9 by 0.28, just inside the 0.95 by 0.3 price tag.
    constexpr float kUnitsPerPixel = 0.005f;
    constexpr Vec2 kPixels{180, 56};
    Object& tag = pickup.AddChild("Price tag", kPriceTag, Euler(0, 180, 0));
    tag.SetLocalScale(Vec3(kUnitsPerPixel));
    auto& canvas = tag.Add<Canvas>();
    canvas.isInWorld = true;
    canvas.size = kPixels;
    canvas.drawDistance = kDrawDistance / 2;

    auto& label = tag.AddChild(fmt::format("{} label", entry.name)).Add<Label>();
    label.size = kPixels;
    label.fontSize = 48;
    label.color = kYellow;
    label.text = fmt::format("{}$", entry.price);
    return label;
}

void AddPickup(Inventory& inventory, int slot, const Spot& rack)
{
    const WeaponEntry& entry = WeaponEntryOf(slot);
    Object& pickup = NewGoods(fmt::format("{} pickup", entry.name), tag::kShopGun, rack, RackMesh(slot));
    // Reaches from the board's face at -0.4 forward to the rack's spot at 0.
    pickup.Add<BoxCollider>(Vec3{kBoardSize, 0.4f}, kForward * -0.2f).SetTrigger(true);
    auto& gun = pickup.Add<GunId>();
    gun.id = slot;
    gun.price = entry.price;
    // A weapon that costs nothing counts as bought from the start.
    gun.bought = entry.price == 0;
    inventory.guns.emplace_back(gun);
    inventory.gunText.emplace_back(AddPriceLabel(pickup, entry));
}

/// A lettered box for the counter, with a row of `sample` standing in it.
void AddSupplyBox(const std::string& name, std::string_view tag, float x, Color color, int price, const Mesh& sample)
{
    MeshBuilder m;
    m.Paint(color).BevelBox({}, kBoxSize, 0.04f);
    m.Paint(kSnow).Text(name, {0, 0.1f, kBoxSize.z / 2 + 0.01f}, 0.16f, kBoxSize.x - 0.2f);
    m.Paint(kYellow).Text(fmt::format("{}$", price), {0, -0.11f, kBoxSize.z / 2 + 0.01f}, 0.14f);
    for (const float place : {-0.52f, -0.17f, 0.17f, 0.52f})
        m.Push({place, kBoxSize.y / 2 + 0.1f, 0}).Append(sample).Pop();
    Object& box = NewGoods(name + " box", tag, SpotOf(Place::GunShopCounter).Moved({x, kBoxSize.y / 2, 0}), m.Build());
    // The extra 0.4 of height is all added above the box, around the goods standing in it: the
    // volume runs from -0.25 to 0.65.
    box.Add<BoxCollider>(kBoxSize + kUp * 0.4f, kUp * 0.2f).SetTrigger(true);
}

} // namespace

void AddGunShop(CityContext& city)
{
    Inventory& inventory = city.inventory;
    inventory.RealGuns = city.hub.shooter->Guns;
    const std::vector<Spot> racks = SpotsOf(Places::GunRacks);
    // The variable hides the namespace of the same name, but C++ ignores variables when it looks
    // up a name before "::". There must be a rack for each slot, or at() throws.
    for (int slot = 0; slot < slot::kCount; ++slot)
        AddPickup(inventory, slot, racks.at(slot));

    MeshBuilder m;
    m.Paint(kGold, Finish::Glossy).Cylinder({}, 0.1f, 0.22f).Paint(kRust).Dome(kUp * 0.11f, {0.09f, 0.2f, 0.09f});
    AddSupplyBox("Ammo", tag::kShopAmmo, 1.8f, kNavy, inventory.ammoPrice, *m.Build());
    m.Push({}, {0, 55, 0}, Vec3(2.2f)).Append(*GrenadeMesh()).Pop();
    AddSupplyBox("Grenades", tag::kShopGrenades, -1.8f, kMaroon, inventory.grenadePrice, *m.Build());
}

} // namespace vex
