/*
 * Saves a parked, tuned car to the settings store and checks that another garage with the same id
 * brings it back. The fixture fills a hub with three original cars, listed by catalogue id. A
 * typical test parks and tunes a car, saves it, adds a second garage 30 units aside and inspects
 * what that one spawned. The two garages have only the id in common, so whatever the new car shows
 * has come through the record. The car appears while AddGarage runs its frames, but its looks
 * follow seconds later, so tests wait before reading them.
 */
#include "content/templates/vehicles/vehicle_builder.h"
#include "engine/physics/collider.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/garage/garage.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/vehicle_fixture.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {
namespace {

// Seconds after which the tests expect saved looks to be on a spawned car. They wait half a second
// more than this before checking.
constexpr float kLooksDelay = 3.0f;

class GarageTest : public VehicleTest {
public:
    GarageTest()
    {
        auto& hub = NewTemplate("Hub").Add<GameManager>();
        GameManager::Instance = hub;
        for (const std::string_view name : {"Commuter", "Tuk-Tuk", "Mud Flea"}) {
            const int id = IdOf(name);
            // The list is indexed by catalogue id, so it must reach id + 1: id 7 needs 8 entries.
            // Taking the larger size keeps a lower id from cutting off cars stored earlier.
            hub.garageCars.resize(std::max<std::size_t>(hub.garageCars.size(), id + 1));
            VehicleParent& original = BuildVehicle(VehicleCatalogue()[id]);
            original.id = id;
            hub.garageCars[id] = original.Owner();
        }
    }

    // The id is set before the first frames run, so the garage starts up with the right record to
    // read. Callers may look at its spawned car as soon as this returns.
    Garage& AddGarage(int id, Vec3 position = {})
    {
        Object& bay = NewObject("Garage", position + kUp * kVehicleRideHeight);
        bay.SetLayer(layer::kVolume);
        // The box is 4.5 high and centred 1.5 up, so it reaches from 0.75 below the bay's origin
        // to 3.75 above it. As a trigger it lets cars drive in.
        bay.Add<BoxCollider>(Vec3{9, 4.5f, 12}, kUp * 1.5f).SetTrigger(true);
        auto& garage = bay.Add<Garage>();
        garage.garageId = id;
        RunFrames();
        return garage;
    }

    /// A car that has driven into `garage` and been tuned.
    VehicleParent& ParkTuned(Garage& garage, std::string_view name, float front, float rear)
    {
        // Park adds the ride height itself, so the bay's raised height is flattened out first.
        VehicleParent& car = Park(name, Flat(garage.Position()));
        car.id = IdOf(name);
        car.myMeshId = car.numOfMeshes - 1;
        car.ApplyTireSize(front, rear);
        car.ApplyTireRotation(12);
        car.engine->canBoost = true;
        // Gives the garage time to notice the car in its trigger, which saving depends on.
        RunFor(1);
        return car;
    }

    // Gives an empty reference when nothing was spawned, so tests can use the result as a
    // condition.
    static Ref<VehicleParent> Spawned(const Garage& garage)
    {
        return garage.spawnedCar ? garage.spawnedCar->Get<VehicleParent>() : nullptr;
    }
};

TEST_F(GarageTest, ACarSavedInAGarageComesBackWithItsLooks)
{
    Garage& garage = AddGarage(2);
    const VehicleParent& car = ParkTuned(garage, "Commuter", 1.4f, 0.8f);
    ASSERT_EQ(garage.carToSave, car);
    ASSERT_TRUE(garage.SaveParkedCar());
    const KeyValueStore& store = Settings();
    // The key is "GC" and the garage id, with a suffix for each look. The plain key holds the
    // catalogue id, and the boost flag is stored as 1.
    EXPECT_EQ(store.GetInt("GC2"), IdOf("Commuter"));
    EXPECT_EQ(store.GetInt("GC2CLR"), car.numOfMeshes - 1);
    EXPECT_FLOAT_EQ(store.GetFloat("GC2TSF"), 1.4f);
    EXPECT_FLOAT_EQ(store.GetFloat("GC2TSR"), 0.8f);
    EXPECT_FLOAT_EQ(store.GetFloat("GC2TR"), 12.0f);
    EXPECT_EQ(store.GetInt("GC2NOS"), 1);
    // The key without a number belongs to garages at zero and below, so garage 2 must leave it
    // alone.
    EXPECT_FALSE(store.Has("GC"));

    const Garage& again = AddGarage(2, {30, 0, 0});
    const Ref<VehicleParent> kept = Spawned(again);
    ASSERT_TRUE(kept);
    RunFor(kLooksDelay + 0.5f);
    EXPECT_EQ(kept->myMeshId, car.numOfMeshes - 1);
    // Four wheels: front, rear, front, rear.
    EXPECT_FLOAT_EQ(kept->wheels[0]->Owner().LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(kept->wheels[3]->Owner().LocalScale().x, 0.8f);
    // Tyre rotation lives on the suspension that is the wheel's parent, not on the wheel, so the
    // saved 12 comes back as its camber offset.
    EXPECT_FLOAT_EQ(kept->wheels[1]->Owner().Parent()->Get<Suspension>()->camberOffset, 12.0f);
    EXPECT_TRUE(kept->engine->canBoost);
}

TEST_F(GarageTest, GaragesAtZeroAndBelowShareOneRecord)
{
    // Garage -1 writes the unnumbered "GC" record, and garage 0 then has to find a car in it.
    Garage& first = AddGarage(-1);
    ParkTuned(first, "Commuter", 1, 1);
    ASSERT_TRUE(first.SaveParkedCar());
    EXPECT_EQ(Settings().GetInt("GC"), IdOf("Commuter"));
    EXPECT_TRUE(Spawned(AddGarage(0, {30, 0, 0})));
}

TEST_F(GarageTest, ThreeAndTwoWheelersKeepTheirFrontAndRearTyres)
{
    int garageId = 1;
    for (const std::string_view name : {"Tuk-Tuk", "Mud Flea"}) {
        // The id goes up before use, so the two cars get garages 2 and 3 and neither reads the
        // other's record.
        Garage& garage = AddGarage(++garageId);
        VehicleParent& car = ParkTuned(garage, name, 1.5f, 0.7f);
        ASSERT_TRUE(garage.SaveParkedCar());
        const Ref<VehicleParent> kept = Spawned(AddGarage(garageId, {30, 0, 0}));
        RunFor(kLooksDelay + 0.5f);
        for (std::size_t wheel = 0; wheel < car.wheels.size(); ++wheel) {
            // Compared wheel by wheel with the saved car, as the order of front and rear wheels
            // depends on the chassis.
            EXPECT_FLOAT_EQ(kept->wheels[wheel]->Owner().LocalScale().x, car.wheels[wheel]->Owner().LocalScale().x)
                << name << " wheel " << wheel;
        }
        // The next round parks at the same origin, so the bay and both cars must be gone by then.
        Destroy(garage.Owner());
        Destroy(car.Owner());
        Destroy(kept->Owner());
        RunFrames();
    }
}

TEST_F(GarageTest, ARecordOutOfRangeOrWithoutTyresIsReadSafely)
{
    KeyValueStore& store = Settings();
    for (const int id : {-5, 999, 3}) {
        store.SetInt("GC4", id);
        // An id outside the catalogue, such as -5 or 999, must leave the garage empty, and so must
        // id 3.
        EXPECT_FALSE(Spawned(AddGarage(4))) << id;
    }

    store.SetInt("GC4", IdOf("Commuter"));
    store.SetInt("GC4CLR", 77);
    const Ref<VehicleParent> kept = Spawned(AddGarage(4));
    const int asBuilt = kept->myMeshId;
    // The record has no tyre sizes. Setting 1.5 by hand first proves that the looks are applied
    // and bring the tyres to 1, while the mesh index 77 is ignored and the built mesh stays.
    kept->ApplyTireSize(1.5f, 1.5f);
    RunFor(kLooksDelay + 0.5f);
    EXPECT_EQ(kept->myMeshId, asBuilt);
    EXPECT_FLOAT_EQ(kept->wheels[0]->Owner().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(kept->wheels[1]->Owner().LocalScale().x, 1.0f);
}

TEST_F(GarageTest, AnEmptyOrJustSpawnedGarageKeepsItsRecord)
{
    Garage& garage = AddGarage(5);
    VehicleParent& car = ParkTuned(garage, "Commuter", 1.3f, 1.3f);
    ASSERT_TRUE(garage.SaveParkedCar());
    // The trigger reaches 6 units from its centre along z, so 40 is well outside and the garage
    // lets go of the car.
    car.Owner().SetPose({0, kVehicleRideHeight, 40}, {});
    RunFor(0.5f);
    ASSERT_FALSE(garage.carToSave);
    // Saving with nobody parked still reports success, and the earlier record stays as it was.
    ASSERT_TRUE(garage.SaveParkedCar());
    EXPECT_EQ(Settings().GetInt("GC5"), IdOf("Commuter"));

    // Until its looks are on, the stored car wears the catalogue's, which must not be written over the record.
    Garage& next = AddGarage(5, {30, 0, 0});
    // One second is enough for the stored car to count as parked but too short for its looks, so a
    // save now meets a car whose tyres are not yet at 1.3.
    RunFor(1);
    ASSERT_EQ(next.carToSave, Spawned(next));
    ASSERT_TRUE(next.SaveParkedCar());
    EXPECT_FLOAT_EQ(Settings().GetFloat("GC5TSF"), 1.3f);
    EXPECT_EQ(Settings().GetInt("GC5NOS"), 1);
}

} // namespace
} // namespace vex
