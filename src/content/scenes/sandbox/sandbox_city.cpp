/*
 * Builds the sandbox map in two layers. Scenery, the streaming object, the spawn points and the
 * safe zone itself go straight into the scene, while the manager, the looks of the zone, the
 * police station, the ammo counter, the cash points and the guide arrow hang under one template.
 * The helpers each build a mesh and hand back what they made, and BuildSandboxCity wires the
 * results into the manager. The hub and the spawner are filled in through references, so they must
 * exist before the build starts.
 */
#include "content/scenes/sandbox/sandbox_city.h"

#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/scenes/city/city.h"
#include "content/scenes/city/places.h"
#include "content/sounds/interface_sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "game/core/streaming/my_scene_manager.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/spawn_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_ui.h"

#include <fmt/format.h>

namespace vex {
namespace {

// The full width of the zone. The drawn parts take half of it, so the ring, the posts and the dome
// share a radius of 22.
constexpr float kSafeZoneDiameter = 44.0f;
constexpr Color kSafeGreen = Color::Hex(0x5BE37D);
constexpr Color kPoliceBlue = Color::Hex(0x2F6BFF);

/// Cash lies on streets across the city, where anyone on foot or in a car can reach it.
constexpr std::array kCashSpots{
    Vec3{-175, 0.8f, 45},   Vec3{-110, 0.8f, -60}, Vec3{-40, 0.8f, 10},  Vec3{30, 0.8f, 90},
    Vec3{120, 0.8f, 150},   Vec3{190, 0.8f, 60},   Vec3{80, 0.8f, -120}, Vec3{-200, 0.8f, -220},
    Vec3{-240, 0.8f, -360}, Vec3{-60, 0.8f, -300}, Vec3{220, 0.8f, -40}, Vec3{0, 0.8f, 200},
};

/// Players enter round the plaza, facing its middle.
constexpr int kSandboxSpawns = 8;
// Less than the safe zone's radius of 22, so players enter 10 short of its edge.
constexpr float kSpawnRing = 12.0f;

// Makes two separate objects: the zone, which stands in the scene and is handed to the hub, and
// its looks, which belong to the template. The looks alone are returned, so the zone does not end
// up on the manager's list of objects to destroy.
Object& AddSafeZone(MPGameManager& hub, Object& city)
{
    const Spot plaza = SpotOf(Place::Plaza);
    Object& zone = NewObject("Safe zone", plaza.position);
    // The object's scale carries the size of the zone: 44 in X and Z, and 1 in height.
    zone.SetLocalScale({kSafeZoneDiameter, 1, kSafeZoneDiameter});
    hub.safeZone = zone;

    Object& looks = city.AddChild("Safe zone looks", plaza.position);
    MeshBuilder ring;
    ring.Glow(kSafeGreen).Torus({0, 0.08f, 0}, kSafeZoneDiameter / 2, 0.25f, Along::Y, 48);
    // Twelve posts, 30 degrees apart, close the circle. Post 3 is at 90 degrees, where the sine is
    // 1 and the cosine 0, which puts it 22 along +X.
    for (int post = 0; post < 12; ++post) {
        const float angle = glm::radians(30.0f * static_cast<float>(post));
        const Vec3 at{std::sin(angle) * kSafeZoneDiameter / 2, 0, std::cos(angle) * kSafeZoneDiameter / 2};
        ring.Paint(palette::kSnow).Cylinder(at + Vec3{0, 0.6f, 0}, 0.15f, 1.2f);
        ring.Glow(kSafeGreen).Sphere(at + Vec3{0, 1.3f, 0}, 0.25f);
    }
    ShowMesh(looks, ring.Build());
    // A mesh of its own, because the dome takes a see-through material that the ring and the posts
    // must not share.
    MeshBuilder dome;
    dome.Paint(kSafeGreen).Dome({}, {kSafeZoneDiameter / 2, 7, kSafeZoneDiameter / 2}, 32);
    ShowMesh(looks.AddChild("Safe zone dome"), dome.Build(),
             MakeMaterial({.blend = Blend::Alpha, .color = kSafeGreen.WithAlpha(0.12f)}));
    // Back to back, so that the sign reads the right way round from inside and out.
    for (const float yaw : {0.0f, 180.0f}) {
        Canvas& sign = ui::AddSign(looks, "Safe zone sign", {0, 4.5f, 0}, {640, 120}, 9);
        sign.Owner().SetLocalRotation(Euler(0, yaw, 0));
        sign.isOneSided = true;
        Label& words = ui::Text(sign, "Safe zone words", ui::Fill(), "SAFE ZONE", 84, kSafeGreen);
        words.outline = 3.0f;
    }
    return looks;
}

// The beacon and the sign are laid out in the frame of the station's spot, so the lamp post at x =
// 3 turns with it.
Object& AddPoliceStation(Object& city)
{
    const Spot station = SpotOf(Place::PoliceStation);
    Object& front = city.AddChild("Police station", station.position, station.Rotation());
    MeshBuilder beacon;
    beacon.Paint(palette::kNavy).Cylinder({0, 0.1f, 0}, 2.2f, 0.2f, Along::Y, 24);
    beacon.Glow(kPoliceBlue).Torus({0, 0.25f, 0}, 2.2f, 0.12f, Along::Y, 24);
    beacon.Paint(palette::kSteel).Cylinder({3, 2, 0}, 0.12f, 4);
    beacon.Glow(kPoliceBlue).Sphere({3, 4.2f, 0}, 0.35f);
    beacon.Glow(palette::kRed).Sphere({3, 4.9f, 0}, 0.3f);
    ShowMesh(front, beacon.Build());
    Canvas& sign = ui::AddSign(front, "Police station sign", {0, 8.5f, 0}, {640, 120}, 7);
    Label& words = ui::Text(sign, "Police station words", ui::Fill(), "POLICE", 84, kWhite);
    words.outline = 3.0f;
    return front;
}

// Returns the counter as an object and hands out its GunShop through `shop`, since the caller
// needs both. The pointer is set here and must not be followed before this has run.
Object& AddGunShopCounter(Object& city, GunShop*& shop)
{
    const Spot counter = SpotOf(Place::GunShopCounter);
    Object& till = city.AddChild("Ammo counter", counter.position, counter.Rotation());
    MeshBuilder boxes;
    for (int box = 0; box < 3; ++box)
        boxes.Paint(box % 2 == 0 ? palette::kOlive : palette::kForest)
            .Box({-1.2f + 1.2f * static_cast<float>(box), 0.2f, 0}, {0.9f, 0.4f, 0.6f});
    boxes.Paint(palette::kGold).Box({0, 0.45f, 0}, {0.4f, 0.1f, 0.25f});
    ShowMesh(till, boxes.Build());
    shop = &till.Add<GunShop>();
    return till;
}

// The marker goes on the root and the arrow is a child, so hiding the arrow leaves the marker's
// own object active. The arrow starts hidden.
DirectionMarker& AddGuideArrow(Object& root, const Object& station)
{
    auto& marker = root.Add<DirectionMarker>();
    Object& arrow = root.AddChild("Guide arrow");
    MeshBuilder shape;
    // Pointing along +Z, which is where it looks.
    shape.Glow(palette::kYellow).Cone({0, 0, 0.25f}, 0.18f, 0.4f, 0.0f, Along::Z, 12);
    shape.Glow(palette::kYellow).Cylinder({0, 0, -0.15f}, 0.06f, 0.4f, Along::Z, 8);
    ShowMesh(arrow, shape.Build());
    arrow.SetActive(false);
    marker.arrow = arrow;
    // The marker's reference is not const, hence the cast. The station that BuildSandboxCity
    // passes is itself a non-const object.
    marker.policeStationPos = const_cast<Object&>(station);
    return marker;
}

// The template is registered under the same name that it is created with, so MPCash::kTemplate is
// the one key to it.
Ref<Object> AddCashTemplate()
{
    Object& cash = NewTemplate(MPCash::kTemplate);
    cash.Add<NetView>();
    cash.Add<MPCash>();
    cash.tag = tag::kMoney;
    MeshBuilder stack;
    for (int note = 0; note < 3; ++note)
        stack.Paint(note % 2 == 0 ? palette::kGreen : palette::kLime)
            .Box({0, 0.9f + 0.08f * static_cast<float>(note), 0}, {0.8f, 0.07f, 0.4f});
    stack.Glow(palette::kGold).Torus({0, 0.95f, 0}, 0.6f, 0.05f, Along::Y, 16);
    ShowMesh(cash, stack.Build());
    // Centred 1 up and 2 high, so it reaches from the object's origin to 2 above it. As a trigger
    // it notices what enters it without standing in the way.
    cash.Add<BoxCollider>(Vec3{1.6f, 2, 1.6f}, Vec3{0, 1, 0}).SetTrigger(true);
    RoomService::RegisterTemplate(MPCash::kTemplate, cash);
    return cash;
}

} // namespace

SandboxCity BuildSandboxCity(MPGameManager& hub, SpawnManager& spawner)
{
    AddCashTemplate();
    const CityScenery scenery = BuildCityScenery();
    (void)scenery;

    // The parts of the city stream round the local avatar, as they do round the single player.
    Object& streamingObject = NewObject("City parts");
    auto& streaming = streamingObject.Add<MySceneManager>();
    DescribeCityParts(streaming);

    const Spot plaza = SpotOf(Place::Plaza);
    Object& spawns = NewObject("Sandbox spawn points");
    for (int i = 0; i < kSandboxSpawns; ++i) {
        // Steps of 45 degrees. Spawn 1 lies 12 along +Z and is turned by 180, back towards the
        // plaza; spawn 3, at 90 degrees, is turned by 270.
        const float angle = 360.0f * static_cast<float>(i) / kSandboxSpawns;
        const Vec3 at = plaza.position + Euler(0, angle, 0) * Vec3{0, 0.05f, kSpawnRing};
        spawner.sandBoxSpawnPoints.emplace_back(
            &spawns.AddChild(fmt::format("Sandbox spawn {}", i + 1), at, Euler(0, angle + 180, 0)));
    }
    const Spot station = SpotOf(Place::PoliceStation);
    // A row centred on the station's spot, 3 apart: x is -4.5, -1.5, 1.5 and 4.5 in the station's
    // own frame.
    for (int i = 0; i < 4; ++i)
        spawner.policePoints.emplace_back(&spawns.AddChild(
            fmt::format("Police spawn {}", i + 1),
            station.Moved({-4.5f + 3.0f * static_cast<float>(i), 0.05f, 3}).position, station.Rotation()));

    Object& prefab = NewTemplate("Zorp City");
    auto& manager = prefab.Add<SandBoxManager>();
    prefab.Add<MPEventManager>();
    // The template's manager refers to the streaming object in the scene, which is not part of the
    // template.
    manager.streaming = streaming;
    Object& front = AddPoliceStation(prefab);
    // AddGunShopCounter fills this in while the list below is made, before the return dereferences
    // it.
    GunShop* shop = nullptr;
    // In any other mode on this map, the city is only a city.
    manager.sandboxObjectsToDestroy = {&AddSafeZone(hub, prefab), &front, &AddGunShopCounter(prefab, shop)};
    manager.directionMarker = AddGuideArrow(prefab, front);
    Object& points = prefab.AddChild("Cash points");
    for (std::size_t i = 0; i < kCashSpots.size(); ++i)
        manager.cashSpawnPoints.emplace_back(&points.AddChild(fmt::format("Cash point {}", i + 1), kCashSpots[i]));
    return {prefab, *shop};
}

} // namespace vex
