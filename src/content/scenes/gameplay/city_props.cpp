/*
 * Adds the parts of the city that move or answer the player: shop doors, the pier's barrier, the
 * ride on the Ferris wheel, jukeboxes and floor lamps. Most are built here from meshes and given a
 * game component, but the wheel and its seats come from the city's scenery, which must be in place
 * first. Jukeboxes and lamps are the same kind of interactable with different settings.
 */
#include "content/scenes/gameplay/city_props.h"

#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/templates/fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"
#include "game/world/props/doors.h"
#include "game/world/props/ferris_wheel_ride.h"
#include "game/world/props/interactable.h"
#include "game/world/props/turning.h"

namespace vex {
namespace {

using namespace palette;

void AddSlidingDoor(Place shop, std::string name)
{
    // Two leaves share the doorway, so each is half its width.
    constexpr Vec2 kLeaf{kShopDoorSize.x / 2, kShopDoorSize.y};
    const Spot doorway = SpotOf(shop).Moved({0, 0, -0.2f});
    auto& door = NewObject(std::move(name), doorway.position, doorway.Rotation()).Add<SlidingDoor>();
    const auto addLeaf = [&](float side) -> Object& {
        MeshBuilder m;
        // The shift is baked into the mesh, and both leaf objects keep their origin in the middle
        // of the doorway. A closed leaf is therefore at local zero. For a doorway 3 wide, the
        // meshes are centred at -0.75 and 0.75.
        m.Push({side * kLeaf.x / 2, kLeaf.y / 2, 0});
        // The pane is 0.12 smaller than the frame on every side and a little thicker, 0.08 against
        // 0.06, so that it shows on both faces.
        m.Paint(kSilver).Box({}, {kLeaf, 0.06f}).Paint(kSky, Finish::Window).Box({}, {kLeaf - 0.24f, 0.08f});
        m.Paint(kSnow).Box({0, -0.1f, 0}, {kLeaf.x - 0.24f, 0.16f, 0.1f});
        return AttachMesh(door.Owner(), "Leaf", m.Build());
    };
    door.door1 = addLeaf(-1);
    door.door2 = addLeaf(1);
    // One leaf's width outward from local zero, which clears that leaf's half of the doorway.
    door.door1P = -kRight * kLeaf.x;
    door.door2P = kRight * kLeaf.x;
    door.doorSound = sounds::SlidingDoor();
}

void AddPierBarrier()
{
    constexpr int kStripes = 8;
    MeshBuilder m;
    // Eight stripes, each 1 wide, centred from -3.5 to 3.5, make a barrier 8 wide about its
    // origin.
    for (int i = 0; i < kStripes; ++i)
        m.Paint(i % 2 ? kSnow : kRed).Block({static_cast<float>(i) - 3.5f, 0, 0}, {1, 1.1f, 0.4f});
    m.Paint(kNavy)
        .Box({0, 0.6f, 0.21f}, {4.4f, 0.6f, 0.04f})
        .Paint(kSnow)
        .Text("WAIT FOR 3 BEEPS", {0, 0.6f, 0.24f}, 0.32f, 4);
    auto& gate = NewFixture("Pier barrier", SpotOf(Place::FerrisWheel).Moved({0, 0, 40}), m.Build()).Add<TailGate>();
    gate.d = 8.0f;
    gate.opensound = sounds::GateBeep();
}

void AddFerrisWheel(CityContext& city)
{
    Object& booth =
        NewObject("Ferris wheel ride", SpotOf(Place::FerrisWheel).position, SpotOf(Place::FerrisWheel).Rotation());
    auto& wheel = booth.Add<FerrisWheel>();
    wheel.wheel = city.scenery.ferrisWheel;
    // There must be at least one seat, since the camera is hung on the first. As that seat's child
    // it goes round with the wheel.
    wheel.seats = city.scenery.ferrisSeats;

    // Leaning out of a gondola, toward the city.
    Object& view = wheel.seats.front()->AddChild("Ferris wheel camera", {-1.9f, -1.3f, 0}, Euler(6, 280, 0));
    AddCityCamera(view);
    city.hub.ferrisWheelCam = ui::Hidden(view);

    Canvas& screen = ui::AddScreen(booth.AddChild("Ride prompts"), -1);
    // Builds a prompt that is also a button, with the name doubling as its text. Both offers
    // answer to G, so they start hidden and no more than one should be shown at a time; otherwise
    // one press would ask to board and to leave.
    const auto addOffer = [&](const std::string& name, float height, bool ride) -> Object& {
        auto& button =
            ui::Prompt(screen, name, ui::Centered({0, height}, {0, 40}), {Key::G}, name).Owner().Add<Button>();
        button.key = Key::G;
        button.onClick = ui::Call(city.hub, &GameManager::RideFerrisWheel, ride);
        return ui::Hidden(button);
    };
    auto& ride = booth.Add<FerrisWheelRide>();
    ride.boardButton = addOffer("Ride the big wheel", -200, true);
    ride.leaveButton = addOffer("Get off", -300, false);
}

// The tag goes on the same object as the component. The caller gets the component back to set its
// voices and switches.
Interactable& NewPokeable(std::string name, const Spot& spot, MeshPtr mesh)
{
    Object& prop = NewFixture(std::move(name), spot, std::move(mesh));
    prop.tag = tag::kInteractive;
    return prop.Add<Interactable>();
}

void AddJukebox(std::string name, const Spot& spot)
{
    // Built on the first call and shared by every jukebox after it.
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.Paint(kMaroon).Block({}, {1.2f, 1.3f, 0.7f}).Cylinder({0, 1.3f, 0}, 0.6f, 0.69f, Along::Z, 14);
        m.Paint(kYellow, Finish::Unlit).Disc({0, 1.3f, 0.36f}, 0.52f, Along::Z, 14, 0.4f);
        m.Paint(kInk).Disc({0, 1.3f, 0.36f}, 0.34f, Along::Z, 14).Paint(kPink).Disc({0, 1.3f, 0.37f}, 0.11f, Along::Z);
        m.Mirrored([&] { m.Paint(kTeal, Finish::Unlit).Box({0.47f, 0.55f, 0.35f}, {0.12f, 1, 0.06f}); });
        for (const float height : {0.2f, 0.35f, 0.5f, 0.65f})
            m.Paint(kGold).Box({0, height, 0.35f}, {0.6f, 0.06f, 0.04f});
        return m.Build();
    }();
    NewPokeable(std::move(name), spot, mesh).voices = sounds::Ditties();
}

void AddFloorLamp(const Spot& spot)
{
    // Adds the shade in whatever paint is current, so that the same shape serves twice: in tan for
    // the lamp that is off, and in glowing paint for the one that is on.
    const auto shade = [](MeshBuilder& m, float margin) -> MeshBuilder& {
        return m.Cone({0, 1.75f, 0}, 0.42f + margin, 0.5f + margin, 0.24f + margin);
    };
    MeshBuilder m;
    m.Paint(kBrown).Cylinder({0, 0.04f, 0}, 0.3f, 0.08f).Rod({}, {0, 1.6f, 0}, 0.035f).Paint(kTan);
    Interactable& lamp = NewPokeable("Floor lamp", spot, shade(m, 0).Build());
    lamp.Music = false;
    lamp.switchLight = true;
    lamp.voices = {sounds::Tick()};

    m.Paint(kLamplight, Finish::Unlit);
    // The glowing shade is 0.01 larger all round and covers the tan one when shown. At the same
    // size the two surfaces would coincide and flicker.
    lamp.thingToSwitch = ui::Hidden(AttachMesh(lamp.Owner(), "Lamplight", shade(m, 0.01f).Build()));
    // The bulb is a child of the glowing shade, so a single switch turns on both the glow and the
    // light.
    Light& light = lamp.thingToSwitch->AddChild("Bulb", {0, 1.7f, 0}).Add<Light>();
    light.color = kLamplight.Shaded(0.6f);
    light.range = 6.0f;
    // Lets the lamp shine by day as well, whenever it is switched on.
    light.isNightOnly = false;
}

} // namespace

void AddCityProps(CityContext& city)
{
    AddSlidingDoor(Place::Grocery, "Grocer's door");
    AddSlidingDoor(Place::Diner, "Diner's door");
    AddPierBarrier();
    AddFerrisWheel(city);
    AddJukebox("Diner's jukebox", SpotOf(Place::Diner).Moved({4.5f, 0, -1.4f}, 180));
    AddJukebox("Pier jukebox", SpotOf(Place::FerrisWheel).Moved({8, 0, 8}, -45));
    for (const Place home : {Place::FirstHome, Place::SecondHome})
        AddFloorLamp(SpotOf(home).Moved({-5, 0, -1.1f}, 180));
}

} // namespace vex
