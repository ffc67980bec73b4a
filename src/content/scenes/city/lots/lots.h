#pragma once

#include "content/scenes/city/kit/facades.h"
#include "content/scenes/city/kit/props.h"

/// What stands on the city's land. A function that takes a block is called in a frame at the middle of its lot, and
/// covers all the lot's ground; the others are called in the world's frame.
namespace vex::lots {

void Towers(Site& site, const CityBlock& block);
void Shops(Site& site, const CityBlock& block);
void Hotels(Site& site, const CityBlock& block);
void Plaza(Site& site, const CityBlock& block);
void CityHall(Site& site, const CityBlock& block);
void Houses(Site& site, const CityBlock& block);
void Park(Site& site, const CityBlock& block);
void SportsGround(Site& site, const CityBlock& block);
void BowlingAlley(Site& site, const CityBlock& block);
void GolfCourse(Site& site, const CityBlock& block);
void Studio(Site& site, const CityBlock& block);
void Dealer(Site& site, const CityBlock& block);
void PetrolStation(Site& site, const CityBlock& block);
void StuntPark(Site& site, const CityBlock& block);
void Warehouses(Site& site, const CityBlock& block);
void Containers(Site& site, const CityBlock& block);
void ZombieYard(Site& site, const CityBlock& block);
void Farm(Site& site, const CityBlock& block);
void Woods(Site& site, const CityBlock& block);
void Airfield(Site& site, const CityBlock& block);
void TownGreen(Site& site, const CityBlock& block);
void PoliceStation(Site& site, const CityBlock& block);

void Seafront(Site& site);
void Pier(Site& site);
void Quay(Site& site);
void MilitaryBase(Site& site);

// Pieces that more than one of the above use.

/// A bowling pin `height` tall, standing on `base`.
void Pin(MeshBuilder& m, Vec3 base, float height);

constexpr float kLakeRadius = 22.0f;
constexpr Vec3 kWalkInShopSize{20, kShopStorey, 16};

/// The ground floor of the gun shop, the grocery or the diner, in a frame at its door.
void WalkInShop(Site& site, Place place);
void Home(Site& site, Place door, Place bed, const WallStyle& style);
void Helipad(Site& site, Place place);
void Hangar(Site& site, const Spot& front, Color color, std::string_view name);
void ControlTower(Site& site, Vec3 position, Color wall, Color trim);
void SailingBoat(Site& site, const Spot& spot);

/// The Ferris wheel's moving pieces. The wheel's axle runs along its z axis; a seat hangs from its origin.
constexpr float kFerrisRadius = 17.0f;
constexpr int kFerrisSeats = 12;
Spot FerrisAxle();
MeshPtr FerrisWheelMesh();
MeshPtr FerrisSeatMesh();

} // namespace vex::lots
