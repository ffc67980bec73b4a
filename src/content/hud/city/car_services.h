#pragma once

namespace vex {

class CarDealer;
class CarStudio;
class UIManager;

namespace ui {

/// The studio's offer to a driver who pulls up, and its menus: an overview and one for each thing to buy.
void AddStudioMenus(CarStudio& studio);
/// The dealer's offer, and the answers to it.
void AddDealerMenu(CarDealer& dealer, UIManager& hud);

} // namespace ui
} // namespace vex
