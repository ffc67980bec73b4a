#pragma once

#include "content/scenes/city/kit/site.h"

// Furniture for streets, gardens and yards. Each stands on its spot in the site's current frame.

namespace vex::props {

constexpr Color kBrightPaints[] = {palette::kRed,  palette::kOrange, palette::kYellow, palette::kGreen,
                                   palette::kTeal, palette::kBlue,   palette::kPurple, palette::kPink};

/// Leans out toward the spot's front, over a pool of light.
void StreetLamp(Site& site, const Spot& spot);
void Lantern(Site& site, Vec3 position);
void Floodlight(Site& site, const Spot& spot);
/// A soft patch of lamplight on the ground, by night.
void LightPool(Site& site, Vec3 center, float radius);
void TrafficLight(Site& site, const Spot& spot, bool isGreen);
void StopSign(Site& site, const Spot& spot);
/// A board on two posts, lettered on both sides; `size` is the board's.
void Signpost(Site& site, const Spot& spot, std::string_view text, Color color, Vec2 size = {5, 1.2f},
              float clearance = 2.3f);
void Billboard(Site& site, const Spot& spot);
void Flag(Site& site, Vec3 position, Color color);

void Bench(Site& site, const Spot& spot);
void Bin(Site& site, const Spot& spot);
void Hydrant(Site& site, const Spot& spot);
void PostBox(Site& site, const Spot& spot);
void PhoneBox(Site& site, const Spot& spot);
void BusShelter(Site& site, const Spot& spot);
void Planter(Site& site, const Spot& spot);
void Parasol(Site& site, Vec3 position);
void CafeTable(Site& site, Vec3 position);
/// A market stall with a striped roof; the seller stands on the spot.
void Stall(Site& site, const Spot& spot, std::string_view name, Color color);
void Fountain(Site& site, Vec3 position);

void Bush(Site& site, Vec3 position, float radius = 1);
void FlowerBed(Site& site, Vec3 center, Vec2 size);
void Rock(Site& site, Vec3 position, float radius);
/// Mown stripes over the ground of a plot centred on `center`.
void Lawn(Site& site, Vec2 center, Vec2 size, int coat = 0);
/// Tall grass round the foot of something.
void GrassTufts(Site& site, Vec3 center, float radius);
void TrafficCones(Site& site, Vec3 from, Vec3 to);

void Crates(Site& site, const Spot& spot);
void Barrels(Site& site, Vec3 position);
void WaterTower(Site& site, Vec3 position, float scale, std::string_view name = {});

} // namespace vex::props
