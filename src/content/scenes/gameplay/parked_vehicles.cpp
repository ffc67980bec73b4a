/*
 * Sets out car spawners in three rounds: the fixtures and the two cars at each start, then the
 * hover car, then a random share of the remaining kerbs. The rounds share one list of kerbs and
 * whoever uses a kerb takes it out, so no kerb is given twice and the certain cars get first
 * choice. Vehicles are looked up by catalogue id in the hub's garage list, which has to be filled
 * beforehand; the hover car alone is built here.
 */
#include "content/scenes/gameplay/parked_vehicles.h"

#include "content/scenes/city/places.h"
#include "content/scenes/city/routes.h"
#include "content/scenes/city_context.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/math/random.h"
#include "game/core/game_manager.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr int kAlways = 100;
constexpr float kShareOfKerbsUsed = 0.4f;
// An everyday vehicle weighs four times as much as a rare one: the twenty rare names add up to 60,
// the same as five everyday ones.
constexpr int kEverydayWeight = 12;
constexpr int kRareWeight = 3;
// Counts the spawner's own kerb, so the loop that starts at 1 adds five more.
constexpr int kRoamingPoints = 6;

/// Seen at the kerb now and then.
constexpr std::string_view kRarities[] = {
    "Espresso",  "Hot Hatch", "Hornet",    "Puddle Jumper", "Wagon Ho", "Surf's Up",    "Safari",
    "Rally Rat", "Midlife",   "Low Rider", "Ranch Hand",    "Roadie",   "Flower Power", "Continental",
    "Holiday",   "Sleeper",   "Lunchbox",  "Angry Gumdrop", "Frank",    "Boo-Boo Bus",
};

/// A vehicle that is always found at its place. The offset is along the place's axes.
struct Fixture {
    std::string_view name;
    Place place;
    Vec3 offset{};
    float yaw = 0.0f;
};

constexpr Fixture kFixtures[] = {
    {"Peacekeeper", Place::BaseTankStand},
};

Object& AddPoint(Object& parent, const Spot& spot)
{
    // The ride height is added here, so callers pass the spot as it is listed.
    Object& point = parent.AddChild("Spawn point");
    point.SetPose(spot.position + kUp * kVehicleRideHeight, spot.Rotation());
    return point;
}

CarSpawner& AddCertainSpawner(Object& parent, const Spot& spot, Ref<Object> vehicle)
{
    auto& spawner = AddPoint(parent, spot).Add<CarSpawner>();
    spawner.cars = {vehicle};
    spawner.spawnChance = kAlways;
    return spawner;
}

void AddKerbSpawner(Object& parent, const Spot& spot, const GameManager& hub)
{
    auto& spawner = AddPoint(parent, spot).Add<CarSpawner>();
    // Both lists grow together, because a weight belongs to the car at the same index.
    const auto offer = [&](int id, int weight) {
        spawner.cars.push_back(hub.garageCars[id]);
        spawner.spawnChances.push_back(weight);
    };
    for (const int id : EverydayVehicles())
        offer(id, kEverydayWeight);
    for (const std::string_view name : kRarities)
        offer(IdOf(name), kRareWeight);
}

/// Removes and returns the spot that is nearest to a point.
Spot TakeNearest(std::vector<Spot>& spots, Vec3 point)
{
    // The list must not be empty, since the result is dereferenced unchecked. The spot is copied
    // out before the erase, which invalidates the iterator.
    const auto nearest =
        std::ranges::min_element(spots, {}, [&](const Spot& spot) { return Distance(spot.position, point); });
    Spot taken = *nearest;
    spots.erase(nearest);
    return taken;
}

/// The hover car stands somewhere else in each visit.
void AddRoamingHoverCar(Object& parent, std::vector<Spot>& kerbs, Rng& rng)
{
    const int id = IdOf("Cloud Nine");
    VehicleParent& vehicle = BuildVehicle(VehicleCatalogue()[id]);
    vehicle.id = id;
    vehicle.Owner().name.insert(0, std::string(CarSpawner::kRoamingPrefix) + " ");
    // The picked kerb is at distance zero from itself, so it is the one taken, and later calls
    // can't return it again.
    const auto anyKerb = [&] { return TakeNearest(kerbs, rng.Pick(kerbs).position); };
    Object& first = AddCertainSpawner(parent, anyKerb(), vehicle.Owner()).Owner();
    for (int i = 1; i < kRoamingPoints; ++i)
        AddPoint(first, anyKerb());
}

} // namespace

void AddParkedVehicles(CityContext& city)
{
    const GameManager& hub = city.hub;
    Object& points = NewObject("Vehicle spawn points");
    for (const Fixture& fixture : kFixtures)
        AddCertainSpawner(points, SpotOf(fixture.place).Moved(fixture.offset, fixture.yaw),
                          hub.garageCars[IdOf(fixture.name)]);

    std::vector<Spot> kerbs = ParkingSpots();
    // Rumbler gets the kerb nearest to the start and Breezy the next nearest, because the first is
    // gone from the list by then.
    for (const Place start : {Place::FirstStart, Place::SecondStart}) {
        for (const std::string_view name : {"Rumbler", "Breezy"})
            AddCertainSpawner(points, TakeNearest(kerbs, SpotOf(start).position), hub.garageCars[IdOf(name)]);
    }
    // Seeded by the number of kerbs left, not by the time, so an unchanged city repeats the same
    // draws.
    Rng rng(kerbs.size());
    AddRoamingHoverCar(points, kerbs, rng);
    for (const Spot& kerb : kerbs) {
        if (rng.Chance(kShareOfKerbsUsed))
            AddKerbSpawner(points, kerb, hub);
    }
}

} // namespace vex
