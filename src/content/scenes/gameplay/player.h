#pragma once

namespace vex {

class UIManager;
struct CityContext;

/// The character with its first-person view, weapons and ragdoll.
void AddPlayer(CityContext& city, UIManager& hud);

} // namespace vex
