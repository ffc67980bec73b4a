#pragma once

#include "content/scenes/city/city.h"

namespace vex {

class GameManager;
class Inventory;

/// What the builders of the single-player city share. Each adds its own objects and wires them into these.
/// No component has been created yet while they run, so no manager's `Instance` is set.
struct CityContext {
    GameManager& hub;
    Inventory& inventory;
    CityScenery scenery;
};

} // namespace vex
