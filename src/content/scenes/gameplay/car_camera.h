#pragma once

namespace vex {

class UIManager;
struct CityContext;

/// The rig that follows whichever ground vehicle the player drives. It is switched off until then.
void AddCarCamera(CityContext& city, UIManager& hud);

} // namespace vex
