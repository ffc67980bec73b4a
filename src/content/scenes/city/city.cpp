/*
 * Turns the shared city model into the objects of one scene and gathers in CityScenery what
 * gameplay will later move, light or switch. BuildCityScenery first makes the parents for tall
 * grass and interiors, since its chunk loop hangs meshes and rooms on them, then adds ground,
 * navigation, the Ferris wheel and what the chunks show without streaming. A chunk that belongs to
 * a district leaves its finer detail to the part streamed under that district. CullRoomLights
 * works on the finished result.
 */
#include "content/scenes/city/city.h"

#include "content/models/attach_mesh.h"
#include "content/scenes/city/chunk_objects.h"
#include "content/scenes/city/lots/lots.h"
#include "content/scenes/city/routes.h"
#include "content/scenes/city/streets.h"
#include "content/scenes/city/terrain.h"
#include "engine/nav/nav_geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/core/streaming/cullers.h"
#include "game/core/tags.h"

namespace vex {
namespace {

void AddGround(Object& city, const CityModel& model)
{
    Object& land = city.AddChild("Ground");
    land.tag = tag::kGround;
    land.SetLayer(layer::kGround);
    land.Add<MeshCollider>(model.land);
    city.AddChild("Buildings").Add<MeshCollider>(model.buildings);

    Object& sea = city.AddChild("Sea");
    // The sea is shallow enough for an airplane to come down in.
    Object& seaBed = sea.AddChild("Sea bed");
    seaBed.tag = tag::kGround;
    seaBed.SetLayer(layer::kGround);
    seaBed.Add<MeshCollider>(model.seaBed);
    ShowMesh(sea, model.sea, model.seaMaterial).castsShadow = false;

    constexpr Vec2 kWallSection{1000, 20};
    for (const auto& [middle, length] : SidesOf(kWorld)) {
        // Each wall is centred on its edge of the world and 20 thick, so it reaches 10 inwards. A
        // side's spot has its x axis along that side, which is why the length goes into x.
        Object& wall = city.AddChild("World's end", middle.position, middle.Rotation());
        wall.SetLayer(layer::kUnqueried);
        wall.Add<BoxCollider>(Vec3{length, kWallSection});
    }
}

void AddNavigation(Object& city, const CityModel& model)
{
    constexpr float kPaintHeight = 2.0f;
    constexpr float kRoadWidth = 2 * kKerbOffset;
    auto& nav = city.AddChild("Navigation").Add<NavGeometry>();
    for (const CollisionShapePtr& shape : {model.land, model.buildings, model.breakables})
        nav.Add(shape, area::kPavement);

    const auto paintRoad = [&](const Road& road) {
        // The road width is added to the length so that the paint runs half a width past both
        // junction centres and fills the corners: junctions 80 apart give a strip 96 long.
        const Vec3 size{kRoadWidth, kPaintHeight, Distance(road.from, road.to) + kRoadWidth};
        nav.Paint({(road.from + road.to) / 2.0f, size, LookRotation(road.to - road.from)}, area::kRoad);
    };
    std::ranges::for_each(CityRoads(), paintRoad);
    // The causeway is not among CityRoads, so it is painted separately, from the middle of the
    // base grounds at z -2510 to the southernmost street at -580.
    paintRoad({OnStreet(kCausewayX, kBaseGrounds.Center().z), OnStreet(kCausewayX, kStreets.front())});
    for (const Road& road : CityRoads()) {
        const Vec3 along = Normalized(road.to - road.from);
        // One crossing near either end, 10.3 from the junction's centre: past the other road's
        // kerb at 8 and short of the lots at 12, so in line with its pavement.
        for (const Vec3 center : {road.from + along * kWalkOffset, road.to - along * kWalkOffset})
            nav.Paint({center, {kRoadWidth, kPaintHeight, kCrossingWidth}, LookRotation(along)}, area::kCrossing);
    }
    constexpr float kLakeAcross = 1.7f * lots::kLakeRadius;
    nav.Paint({SpotOf(Place::Lake).position, {kLakeAcross, kPaintHeight, kLakeAcross}, {}}, kBlockedArea);
}

void AddClock(Object& city, const SiteFittings::Clock& clock, CityScenery& scenery)
{
    // Hands are drawn for a clock of radius 1 and turned half round about x, so they point down
    // and face -Z. The clock face below is turned 180 from the wall's spot, which brings that side
    // to the viewer. With length 0.6 a hand runs from 0.06 above its pivot to 0.54 below.
    const auto hand = [](float length, float width) {
        return MeshBuilder()
            .Push({}, {180, 0, 0})
            .Paint(palette::kInk)
            .Panel({0, length * 0.4f, 0}, {width, length})
            .Build();
    };
    static const MeshPtr hourHand = hand(0.6f, 0.12f);
    static const MeshPtr minuteHand = hand(0.9f, 0.08f);
    Object& face = city.AddChild("Clock", clock.spot.position, clock.spot.Moved({}, 180).Rotation());
    face.SetLocalScale(Vec3{clock.radius});
    scenery.hourHands.emplace_back(&AttachMesh(face, "Hour hand", hourHand));
    scenery.minuteHands.emplace_back(&AttachMesh(face, "Minute hand", minuteHand));
}

/// The room's lamp lights it by night. Returns the lamp.
Object& AddRoom(Object& interiors, const OrientedBox& room)
{
    Object& volume = interiors.AddChild("Interior", room.center, room.rotation);
    volume.tag = tag::kInterior;
    volume.SetLayer(layer::kVolume);
    volume.Add<BoxCollider>(room.size).SetTrigger(true);
    // The fitting is switched by distance and the lamp within it by the player's settings.
    Object& fitting = volume.AddChild("Light fitting", kUp * (room.size.y / 2));
    Object& lamp = fitting.AddChild("Lamp");
    // Enough to reach the corners from the middle of the ceiling: a room 6 by 9 gets a range of 9,
    // with its upper corners about 5.4 away.
    lamp.Add<Light>().range = std::max(room.size.x, room.size.z);
    return lamp;
}

void AddFittings(Object& city, const SiteFittings& fittings, CityScenery& scenery)
{
    for (const auto& rotor : fittings.rotors) {
        Object& object = AttachMesh(city, "Rotor", rotor.mesh, rotor.spot.position, rotor.spot.Rotation());
        scenery.turning.push_back({&object, rotor.axis, rotor.degreesPerSecond});
    }
    for (const auto& clock : fittings.clocks)
        AddClock(city, clock, scenery);
    for (const OrientedBox& room : fittings.rooms) {
        Object& lamp = AddRoom(*scenery.interiors, room);
        if (room.Enclosure().Contains(SpotOf(Place::FirstBed).position + kUp))
            scenery.houseLight = &lamp;
    }
}

void AddFerrisWheel(Object& city, CityScenery& scenery)
{
    static const MeshPtr wheelMesh = lots::FerrisWheelMesh();
    static const MeshPtr seatMesh = lots::FerrisSeatMesh();
    const Spot axle = lots::FerrisAxle();
    Object& wheel = AttachMesh(city, "Ferris wheel", wheelMesh, axle.position, axle.Rotation());
    scenery.ferrisWheel = &wheel;
    for (int i = 0; i < lots::kFerrisSeats; ++i) {
        // OnCircle lays its points out flat, so z becomes y to stand the circle up in the wheel's
        // own plane. As children of the wheel, the seats are carried round by it.
        const Vec3 hook = OnCircle(i, lots::kFerrisSeats, lots::kFerrisRadius);
        Object& seat = wheel.AddChild("Seat", {hook.x, hook.z, 0});
        ShowMesh(seat, seatMesh).tints[0] =
            props::kBrightPaints[static_cast<size_t>(i) % std::size(props::kBrightPaints)];
        scenery.ferrisSeats.emplace_back(&seat);
    }
}

} // namespace

CityScenery BuildCityScenery()
{
    const CityModel& model = TheCityModel();
    Object& city = NewObject("City");
    CityScenery scenery;
    scenery.sea = model.seaMaterial;
    scenery.lake = model.lakeMaterial;
    scenery.trees = model.treeMaterial;
    scenery.tallGrass = &city.AddChild("Tall grass");
    scenery.interiors = &city.AddChild("Interiors");

    AddGround(city, model);
    AddNavigation(city, model);
    AddFerrisWheel(city, scenery);
    for (const CityChunk& chunk : model.chunks) {
        ShowChunkMesh(city, chunk.ground, layer::kDefault, Shadow::None);
        ShowChunkMesh(city, chunk.skyline, layer::kDefault, Shadow::Cast);
        ShowChunkMesh(city, chunk.water, layer::kDefault, Shadow::None, model.lakeMaterial);
        ShowChunkMesh(*scenery.tallGrass, chunk.tallGrass, layer::kCullNearest, Shadow::None, model.grassMaterial);
        AddFittings(city, chunk.fittings, scenery);
        // A chunk with a district gets its detail from BuildPart instead; adding it here too would
        // draw it twice.
        if (!chunk.district)
            AddChunkDetail(city, chunk);
    }
    return scenery;
}

// Puts the culler on the light fitting, the lamp's parent, so that distance and the player's
// settings switch different objects. Call it once, after BuildCityScenery has filled the
// interiors.
void CullRoomLights(const CityScenery& scenery)
{
    // As for people, by distance alone: a lamp behind the player still lights what is ahead.
    for (const Ref<Light>& lamp : scenery.interiors->GetAllInChildren<Light>())
        lamp->Owner().Parent()->Add<ObjectCuller>().IsNPC = true;
}

} // namespace vex
