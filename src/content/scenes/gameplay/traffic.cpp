/*
 * Builds the moving traffic: rings of linked waypoints, cars cloned onto them, and a forklift with
 * a round of its own. AddTraffic first fills the hub's car templates, which AddCars then picks
 * from, so that order matters. One random stream and one list of taken spots pass through the
 * loops in turn, so a change to an early loop also shifts the cars of later ones. The forklift
 * shares none of this and works from points appended to the population's carTargets.
 */
#include "content/scenes/gameplay/traffic.h"

#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/routes.h"
#include "content/scenes/city_context.h"
#include "content/templates/vehicles/driven_vehicles.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/car_ai.h"
#include "game/world/traffic/follow_ai.h"
#include "game/world/traffic/vehicle_waypoint.h"

namespace vex {
namespace {

constexpr std::uint64_t kSeed = 5;
constexpr float kCarGap = 110.0f;       ///< The least road between two cars of one loop.
constexpr float kWaypointRadius = 7.5f; ///< Also how early a car turns into a corner.

constexpr Plot kForkliftRound{-404, 20, -384, 90};
constexpr float kForkliftWheelRadius = 0.36f;

// Links the points into a ring: the modulo sends the last back to the first, so of four points,
// index 3 leads to index 0. This takes a second pass because a point's successor does not exist
// yet while the first pass makes it.
std::vector<Ref<VehicleWaypoint>> AddWaypoints(const TrafficLoop& loop)
{
    Object& root = NewObject("Traffic loop");
    std::vector<Ref<VehicleWaypoint>> chain;
    for (const auto& [spot, speed] : loop) {
        auto& waypoint = root.AddChild("Waypoint", spot.position, spot.Rotation()).Add<VehicleWaypoint>();
        waypoint.radius = kWaypointRadius;
        waypoint.speed = speed;
        chain.emplace_back(waypoint);
    }
    for (std::size_t i = 0; i < chain.size(); ++i)
        chain[i]->nextPoint = chain[(i + 1) % chain.size()];
    return chain;
}

/// Loops share some roads, so a waypoint may be `taken` by a car of another.
void AddCars(const TrafficLoop& loop, const std::vector<Ref<Object>>& templates, std::vector<Vec3>& taken, Rng& rng)
{
    constexpr float kCarRoom = 25.0f;
    // A random head start varies where a loop's first car stands. From 60, with waypoints 30
    // apart, gap reads 60, 90, 120, so the third waypoint gets the car and the count restarts.
    float gap = rng.Range(0.0f, kCarGap);
    for (const Ref<VehicleWaypoint>& waypoint : AddWaypoints(loop)) {
        const Vec3 position = waypoint->Position();
        const auto isNear = [position](Vec3 other) { return Distance(other, position) < kCarRoom; };
        // A waypoint too near a taken spot is passed over without resetting gap, so the next free
        // one gets the car instead.
        if (gap >= kCarGap && std::ranges::none_of(taken, isNear)) {
            Object& car = Clone(*rng.Pick(templates), position + kUp * kVehicleRideHeight, waypoint->Rotation());
            // The car already stands on this waypoint, so it must head for the next.
            car.Get<FollowAI>()->target = waypoint->nextPoint->Owner();
            taken.push_back(position);
            gap = 0.0f;
        }
        gap += Distance(position, waypoint->nextPoint->Position());
    }
}

// Drawn with the forks towards +z. Their tops are at 0.53 and the underside of the load at 0.55,
// so the load seems to rest on them; if one moves, the other must follow.
MeshPtr ForkliftMesh()
{
    MeshBuilder m;
    m.Paint(palette::kYellow).BevelBox({0, 0.65f, -0.1f}, {1.4f, 0.6f, 2.2f}, 0.1f);
    m.BevelBox({0, 1.15f, -0.9f}, {1.4f, 0.6f, 0.6f}, 0.12f).Box({0, 2.75f, -0.05f}, {1.4f, 0.08f, 1.6f});
    m.Paint(palette::kRubber).Mirrored([&] {
        m.Box({0.62f, 1.85f, 0.65f}, {0.08f, 1.8f, 0.08f}).Box({0.62f, 2.05f, -0.75f}, {0.08f, 1.4f, 0.08f});
        m.Box({0.4f, 1.4f, 1.1f}, {0.12f, 2.4f, 0.12f}).Box({0.4f, 0.5f, 1.75f}, {0.16f, 0.06f, 1.3f});
    });
    m.Paint(palette::kMaroon).BevelBox({0, 1.05f, 1.8f}, {1.2f, 1.0f, 1.1f}, 0.05f);
    m.Glow(palette::kRed).Box({0, 2.87f, -0.5f}, Vec3{0.18f});
    return m.Build();
}

void AddForklift(AIManager& population)
{
    const Plot& round = kForkliftRound;
    // The last point is never a destination, so it is where the forklift starts.
    for (const Vec3 corner : {OnStreet(round.west, round.north), OnStreet(round.east, round.north),
                              OnStreet(round.east, round.south), OnStreet(round.west, round.south)}) {
        Object& turn = NewObject("Forklift's turn", corner);
        turn.tag = tag::kCarTurnPoint;
        turn.SetLayer(layer::kVolume);
        // A trigger can be driven through; a solid sphere would block the corner.
        turn.Add<SphereCollider>(3.0f).SetTrigger(true);
        population.carTargets.emplace_back(turn);
    }
    const Vec3 start = OnStreet(round.west, round.Center().z);
    population.carTargets.emplace_back(NewObject("Forklift's start", start));

    Object& forklift = NewObject("Forklift", start);
    forklift.SetLayer(layer::kVehicle);
    AttachMesh(forklift, "Body", ForkliftMesh());
    Outfit docker = outfits::Shopkeeper();
    docker.hat = Hat::HardHat;
    docker.top = Top::Overalls;
    BuildStillFigure(forklift.AddChild("Docker", {0, 1.1f, -0.2f}), BakeFigure(docker, stances::Driving()));
    forklift.Add<BlobShadow>().size = {2.0f, 3.5f};
    forklift.Add<BoxCollider>(Vec3{1.4f, 2.0f, 3.4f}, Vec3{0, 1.3f, 0.6f});
    // Kinematic, so that physics forces do not push it off the path its agent steers.
    forklift.Add<Body>().SetKinematic(true);

    auto& ai = forklift.Add<Car_AI>();
    ai.agent = forklift.Add<NavAgent>();
    ai.agent->kind = NavKind::Car;
    ai.agent->speed = 5.0f;
    ai.agent->turnSpeed = 120.0f;
    MeshBuilder wheel;
    wheel.Paint(palette::kRubber).Cylinder({}, kForkliftWheelRadius, 0.3f, Along::X);
    const MeshPtr mesh = wheel.Paint(palette::kYellow).Box({}, {0.34f, 0.3f, 0.3f}).Build();
    // The wheel's radius is also the height of its centre, so the tyres touch the ground at y = 0.
    for (const float x : {-0.7f, 0.7f}) {
        for (const float z : {-0.7f, 0.6f})
            ai.wheels.emplace_back(AttachMesh(forklift, "Wheel", mesh, {x, kForkliftWheelRadius, z}));
    }
}

} // namespace

void AddTraffic(CityContext& city, AIManager& population)
{
    for (const int id : EverydayVehicles())
        city.hub.aiCars.emplace_back(TrafficCarTemplate(VehicleCatalogue()[id]));
    Rng rng(kSeed);
    std::vector<Vec3> taken;
    for (const TrafficLoop& loop : TrafficLoops())
        AddCars(loop, city.hub.aiCars, taken, rng);
    AddForklift(population);
}

} // namespace vex
