#pragma once

namespace vex {

class GunShop;
class MPUIManager;

namespace ui {

/// The sandbox's part of the match HUD: cash, status, stars, the escape timer, the police role, the phone with the
/// police app and the lists, the player list and the end screen. The HUD shows it in sandbox matches only.
void AddSandboxHud(MPUIManager& hud, GunShop& shop);

} // namespace ui
} // namespace vex
