#pragma once

#include "content/hud/kit.h"

namespace vex {

class MenuUI;

// Each dialog starts hidden. The first two are opened by the menu's animator, which finds them by name.
ui::DialogParts AddConsentDialog(MenuUI& menu);
ui::DialogParts AddSettingsDialog(MenuUI& menu);
void AddCharacterScreen(MenuUI& menu);
void AddConnectionWindow(MenuUI& menu);
void AddUpdateWindow(MenuUI& menu);

/// Switches a link's button off unless the configuration gives it a web address.
void ShowIfLinked(Button& button, std::string_view address);

} // namespace vex
