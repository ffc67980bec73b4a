/*
 * Brings a garage's stored car back when the scene starts and writes down the car standing inside
 * when asked to save. `OnStart` clones the car from the catalogue by its stored id, and
 * `UpdateCarProps` dresses it after a delay. The trigger callbacks keep `carToSave` and
 * `parkedCarID` up to date, and `SaveParkedCar` reads both. Loading and saving build their keys
 * from `BaseKey`, so the two sides must change together.
 */
#include "game/vehicles/garage/garage.h"

#include "engine/physics/collider.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/tags.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

/// Long enough for the car to have started and dropped onto its wheels.
constexpr float kLooksDelay = 3.0f;

// The tagged collider sits on a child, and the vehicle is looked up on that object's parent. The
// result is empty for anything else.
Ref<VehicleParent> VehicleOf(const Collider& other)
{
    if (!other.Owner().HasTag(tag::kCar))
        return {};
    const Ref<Object> parent = other.Owner().Parent();
    return parent ? parent->Get<VehicleParent>() : nullptr;
}

} // namespace

// Garage 2 gets the shared name followed by "2", and its colour is kept under that key followed by
// "CLR".
std::string Garage::BaseKey(int garageId)
{
    std::string key(MyPlayerPrefs::GarageCar);
    if (garageId > 0)
        key += std::to_string(garageId);
    return key;
}

void Garage::OnStart()
{
    // A missing record reads as `kNoCar`, 399, which the range test below turns away as long as
    // the catalogue holds fewer than 400 cars.
    const int id = Settings().GetInt(BaseKey(garageId), kNoCar);
    const std::vector<Ref<Object>>& catalogue = GameManager::Instance->garageCars;
    // A record from another version of the catalogue, or a damaged one, holds nothing.
    if (id < 0 || static_cast<std::size_t>(id) >= catalogue.size() || !catalogue[id])
        return;
    spawnedCar = Clone(*catalogue[id], Position(), Rotation());
    spawnedCar->SetActive(true);
    After(kLooksDelay, &Garage::UpdateCarProps);
}

void Garage::UpdateCarProps()
{
    // The car may have been destroyed during the delay.
    const Ref<VehicleParent> car = spawnedCar ? spawnedCar->Get<VehicleParent>() : nullptr;
    if (!car)
        return;
    const KeyValueStore& store = Settings();
    // A missing colour reads as 99, so the range test also rejects it for a car with fewer than
    // 100 meshes.
    if (const int color = store.GetInt(KeyOf(kColor), kAbsent); color >= 0 && color < car->numOfMeshes) {
        car->myMeshId = color;
        car->ApplyMesh();
    }
    const auto sizeOf = [&](std::string_view suffix) {
        const float size = store.GetFloat(KeyOf(suffix), kAbsent);
        return size == kAbsent ? 1.0f : size;
    };
    car->ApplyTireSize(sizeOf(kFrontTire), sizeOf(kRearTire));
    // 99 lies far outside the studio's -30 to 30 degrees, so it cannot be mistaken for a camber
    // set there.
    if (const float camber = store.GetFloat(KeyOf(kCamber), kAbsent); camber != kAbsent)
        car->ApplyTireRotation(camber);
    if (const int nos = store.GetInt(KeyOf(kNos), kAbsent); nos != kAbsent && car->engine)
        car->engine->canBoost = nos == 1;
}

void Garage::OnTriggerEnter(Collider& other)
{
    if (const Ref<VehicleParent> car = VehicleOf(other)) {
        carToSave = car;
        parkedCarID = car->id;
    }
}

void Garage::OnTriggerExit(Collider& other)
{
    if (!other.Owner().HasTag(tag::kCar))
        return;
    parkedCarID = kNoCar;
    carToSave = {};
}

bool Garage::SaveParkedCar()
{
    // An empty garage has nothing to write, which counts as success and leaves the old record
    // alone.
    if (!carToSave)
        return true;
    // Until the stored car has been dressed it wears the catalogue's looks, which would overwrite the record's.
    if (spawnedCar == carToSave->Owner() && IsPending(&Garage::UpdateCarProps))
        return true;
    const VehicleParent& car = *carToSave;
    KeyValueStore& store = Settings();
    // All six writes are made before the results are looked at, so one failure does not stop the
    // later ones.
    const std::array written{
        store.SetInt(BaseKey(garageId), parkedCarID),
        store.SetInt(KeyOf(kColor), car.myMeshId),
        store.SetFloat(KeyOf(kFrontTire), car.frontSize),
        store.SetFloat(KeyOf(kRearTire), car.rearSize),
        store.SetFloat(KeyOf(kCamber), car.TireRotation()),
        store.SetInt(KeyOf(kNos), car.engine && car.engine->canBoost ? 1 : 0),
    };
    return std::ranges::count(written, false) == 0;
}

} // namespace vex
