#pragma once

namespace vex {

class UIManager;
struct CityContext;

/// The body that poses for the phone's camera, with its talking face and what it can wear, and the camera itself.
void AddSelfie(CityContext& city, UIManager& hud);

} // namespace vex
