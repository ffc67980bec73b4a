#pragma once

/// Places in the catalogue that the game knows by number. Garages store these numbers, so rows never move.
namespace vex::vehicle_id {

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

} // namespace vex::vehicle_id
