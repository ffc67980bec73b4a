#pragma once

#include "engine/math/color.h"

#include <string_view>

namespace vex {

class Object;

struct CityContext;

/// The beam that marks a destination, and the arrow that points the player to it. Both start hidden.
void AddWorldMarker(CityContext& city);

/// A spinning disk at each save point.
void AddSavePoints();

/// Makes `object` an upright trigger with this tag, standing on its origin.
void MakeVolume(Object& object, std::string_view tag, float radius, float height);

/// A see-through tube of light on a bright ring, `groundHeight` above `parent`.
void AddBeam(Object& parent, float groundHeight, Color color, float radius, float height);

/// The garage's for-sale board, and the shutter that stays down until it is bought.
void AddGarageForSale(CityContext& city);

} // namespace vex
