#pragma once

#include "content/templates/vehicles/vehicle_builder.h"

namespace vex {

/// Places in the catalogue that the game knows by number. Garages store these numbers, so rows never move.
namespace vehicle_id {

constexpr int kDirtBike = 0;
constexpr int kSaloon = 1;
constexpr int kMonsterTruck = 2;
constexpr int kRaceCar = 22;
constexpr int kTaxi = 28;
constexpr int kFoldedPickup = 32;
constexpr int kTank = 54;
constexpr int kDeliverySaloon = 56;
constexpr int kCoupe = 57;
constexpr int kDealersTaxi = 62;
constexpr int kAirplane = 82;
constexpr int kBus = 83;
constexpr int kHeavyBike = 84;

} // namespace vehicle_id

/// What the phone delivers. Each is also in the catalogue, so that a garage can keep it.
enum class VehicleOrder {
    MicroVan,
    BuggyChiron,
    ClassicVroom,
    ZorpMustang,
    SheepbotghiniGT2,
    Lambo,
    Rampy,
    Buggati,
    Kart,
    Quad,
    Skate,
    MuscleCar,
    Delorean,
    Sanchez,
    Cycle,
    Formula,
    Chair,
    Thanos,
    Santa,
    Daig,
    Segway,
    TukTuk,
};

/// By vehicle id.
std::span<const VehicleRow> VehicleCatalogue();
int IdOf(VehicleOrder order);
/// Throws for a name that the catalogue lacks.
int IdOf(std::string_view name);

/// The ids of what is seen every day: for traffic and parking spaces.
std::span<const int> EverydayVehicles();

/// Not for sale.
const VehicleRow& PoliceCar();
const VehicleRow& PoliceVan();

/// A new template for each row, by id. The airplane's place is left empty.
std::vector<Ref<Object>> BuildVehicleCatalogue();

} // namespace vex
