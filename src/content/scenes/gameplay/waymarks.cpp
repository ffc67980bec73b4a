/*
 * Builds the things that mark places in the city: the destination beam with its arrow, the save
 * disks, and the garage's sale board with its shutter. The destination and the save points pair
 * something to see with something to touch: AddBeam draws, and MakeVolume adds a tagged trigger.
 * What must be found again later is stored in the hub or the inventory.
 */
#include "content/scenes/gameplay/waymarks.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/inventory.h"
#include "game/core/saves/property_dealer.h"
#include "game/core/tags.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kMarkerRadius = 3.5f;
constexpr float kMarkerHeight = 160.0f; ///< It stands at y = 0, and must be met on a roof or in the air too.
constexpr float kSavePointRadius = 1.0f;

Object& NewObjectAt(std::string name, const Spot& spot)
{
    return NewObject(std::move(name), spot.position, spot.Rotation());
}

MeshPtr ArrowMesh()
{
    const MeshBuilder::Outline plan{{0, 0.6f},       {0.42f, 0.05f},  {0.16f, 0.05f}, {0.16f, -0.5f},
                                    {-0.16f, -0.5f}, {-0.16f, 0.05f}, {-0.42f, 0.05f}};
    MeshBuilder m;
    m.Glow(kYellow).Extrude({}, plan, 0.16f, Along::Y);
    // The rim is the same outline widened but half as thick, so the yellow stands proud of it and
    // stays visible.
    m.Glow(kOrange).Push({}, {}, {1.22f, 1, 1.14f}).Extrude({}, plan, 0.08f, Along::Y).Pop();
    return m.Build();
}

MeshPtr DiskMesh()
{
    MeshBuilder m;
    m.Glow(kBlue).BevelBox({}, {0.8f, 0.8f, 0.1f}, 0.03f);
    // Drawn twice, half a turn apart, because the disk spins and shows both faces. The body ends
    // at 0.05, the panels lie at 0.055 and their details at 0.06, so the layers do not share a
    // plane and flicker.
    for (const float yaw : {0.0f, 180.0f}) {
        m.Push({}, {0, yaw, 0});
        m.Glow(kSilver)
            .Panel({0, 0.25f, 0.055f}, {0.42f, 0.26f})
            .Paint(kNavy)
            .Panel({0.1f, 0.25f, 0.06f}, {0.09f, 0.18f});
        m.Glow(kSnow)
            .Panel({0, -0.16f, 0.055f}, {0.62f, 0.38f})
            .Paint(kNavy)
            .Text("SAVE", {0, -0.16f, 0.06f}, 0.16f, 0.54f);
        m.Pop();
    }
    return m.Build();
}

// Layers step forward from the board's face at 0.06: the red band at 0.07, its lettering at 0.08.
// A price of 500 reads 500$.
MeshPtr SaleBoardMesh(int price)
{
    MeshBuilder m;
    m.Mirrored([&] { m.Paint(kWood).Block({0.9f, 0, -0.1f}, {0.14f, 2.6f, 0.14f}); });
    m.Paint(kSnow)
        .BevelBox({0, 1.85f, 0}, {2.3f, 1.4f, 0.12f}, 0.04f)
        .Paint(kRed)
        .Panel({0, 2.22f, 0.07f}, {2.15f, 0.5f});
    m.Paint(kSnow)
        .Text("FOR SALE", {0, 2.22f, 0.08f}, 0.3f, 1.95f)
        .Paint(kNavy)
        .Text("GARAGE", {0, 1.76f, 0.07f}, 0.2f);
    m.Paint(kForest).Text(fmt::format("{}$", price), {0, 1.4f, 0.07f}, 0.3f);
    return m.Build();
}

Object& NewGarageShutter()
{
    constexpr int kSlats = 9;
    constexpr Vec3 kSize{kGarageSize.x, kGarageSize.y, 0.2f};
    // Nine equal slats fill the height exactly, so the drawn shutter and its collider end at the
    // same level.
    constexpr float kSlatHeight = kSize.y / kSlats;
    MeshBuilder m;
    for (int slat = 0; slat < kSlats; ++slat) {
        m.Paint(slat % 2 == 0 ? kSteel : kSilver);
        m.Block(kUp * (kSlatHeight * static_cast<float>(slat)), {kSize.x, kSlatHeight, kSize.z});
    }
    Object& shutter = NewObjectAt("Garage shutter", SpotOf(Place::Garage).Moved(kForward * (kGarageSize.z / 2)));
    ShowMesh(shutter, m.Build());
    shutter.Add<BoxCollider>(kSize, kUp * (kSize.y / 2));
    return shutter;
}

} // namespace

// The trigger is square, 2 * radius wide, and raised by half its height to stand on the origin:
// radius 3.5 and height 160 give a box 7 by 7, centred 80 up.
void MakeVolume(Object& object, std::string_view tag, float radius, float height)
{
    object.tag = tag;
    object.SetLayer(layer::kVolume);
    object.Add<BoxCollider>(Vec3{2 * radius, height, 2 * radius}, kUp * (height / 2)).SetTrigger(true);
}

void AddBeam(Object& parent, float groundHeight, Color color, float radius, float height)
{
    constexpr int kSides = 20;
    MeshBuilder m;
    // For a radius of 3.5 the ring runs from about 3.33 to 3.92, and 0.04 up it clears the ground.
    // It is a mesh of its own because the tube needs a blended material.
    m.Paint(color, Finish::Unlit).Disc(kUp * 0.04f, radius * 1.12f, Along::Y, kSides, radius * 0.95f);
    AttachMesh(parent, "Ring", m.Build(), kUp * groundHeight).Get<MeshRenderer>()->castsShadow = false;
    m.Paint(color, Finish::Unlit).Lathe({}, {{radius, 0}, {radius, height}}, Along::Y, kSides);
    ShowMesh(parent.AddChild("Beam", kUp * groundHeight), m.Build(),
             MakeMaterial({.blend = Blend::Alpha, .color = kWhite.WithAlpha(0.55f)}));
}

void AddWorldMarker(CityContext& city)
{
    Object& marker = NewObject("World marker");
    AddBeam(marker, kStreetLevel, kGold, kMarkerRadius, kMarkerHeight);
    MakeVolume(marker, tag::kDestination, kMarkerRadius, kMarkerHeight);
    marker.SetActive(false);

    Object& arrow = NewObject("World arrow");
    // The arrow floats at eye level, where it would be seen edge on, so its model hangs lower and tips its nose up.
    ShowMesh(arrow.AddChild("Model", kUp * -0.75f, Euler(-28, 0, 0)), ArrowMesh()).castsShadow = false;
    arrow.SetActive(false);

    city.hub.worldMarker = marker;
    city.hub.worldArrow = arrow;
    city.hub.playerArrowOffset = {0, 0, 4.0f};
    city.hub.carArrowOffset = {0, 2.6f, 6.0f};
}

void AddSavePoints()
{
    constexpr float kTurnTime = 3.0f;
    const MeshPtr disk = DiskMesh();
    // The tracks name the child they move, so "Disk" must match the name given to AttachMesh
    // below. A linear turn from 0 to 360 hides the join of the loop.
    const StateMachinePtr spin = Playing(Clip::Loop("Spin", kTurnTime)
                                             .Turn("Disk", {{0, {0, 0, 0}}, {kTurnTime, {0, 360, 0}}}, Ease::Linear)
                                             .Move("Disk", {{0, {0, 0, 0}}, {kTurnTime / 2, {0, 0.2f, 0}}}));
    for (const Spot& spot : SpotsOf(Places::SavePoints)) {
        Object& point = NewObjectAt("Save point", spot);
        point.SetLayer(layer::kCullFar);
        AttachMesh(point, "Disk", disk, kUp * 1.3f);
        AddBeam(point, 0, kSky, kSavePointRadius, 0.5f);
        // At 0.7 of the radius the corners of the square trigger reach 0.99, just inside the
        // tube's radius of 1.
        MakeVolume(point, tag::kSavePoint, kSavePointRadius * 0.7f, 2.0f);
        point.Add<Animator>(spin);
    }
}

void AddGarageForSale(CityContext& city)
{
    Object& board = NewObjectAt("Garage for sale", SpotOf(Place::GarageSign));
    board.tag = tag::kProperty;
    board.SetLayer(layer::kCullFar);
    board.Add<BoxCollider>(Vec3{2.3f, 2.6f, 0.3f}, kUp * 1.3f);

    auto& dealer = board.Add<PropertyDealer>();
    // Read before the dealer is appended, so the id equals its index in Dealers: 0 for the first.
    dealer.propertyId = static_cast<int>(city.inventory.Dealers.size());
    dealer.lockObject = NewGarageShutter();
    dealer.particlePos = dealer.lockObject;
    // The board prints the dealer's own price, so the dealer must exist first.
    ShowMesh(board, SaleBoardMesh(dealer.price));
    city.inventory.Dealers.emplace_back(dealer);
}

} // namespace vex
