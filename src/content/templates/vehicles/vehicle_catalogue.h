#pragma once

#include "content/templates/vehicles/vehicle_builder.h"
#include "game/vehicles/vehicle_ids.h"

namespace vex {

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
