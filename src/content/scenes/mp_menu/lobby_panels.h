#pragma once

#include "content/hud/kit.h"

namespace vex {

class CharacterCustomiser;
class MPMenuUI;
class QuoteMaker;
struct LobbySet;

// The multiplayer menu's panels, each a child of the menu's canvas named as the menu's animator knows it.

/// The first child: map, mode, name, and the way to everything else.
Widget& AddHomePanel(MPMenuUI& menu);
ui::DialogParts AddLoadoutPanel(MPMenuUI& menu);
Widget& AddWardrobePanel(MPMenuUI& menu, const LobbySet& set);
Widget& AddChestPanel(MPMenuUI& menu);
Widget& AddPrivateMatchPanel(MPMenuUI& menu);
/// The progress panel, the server's loading bar and the windows of failures, over everything else.
void AddLobbyWindows(MPMenuUI& menu);
/// Shown and hidden by its buttons, not by the animator.
Widget& AddVoicePanel(MPMenuUI& menu);

/// Shows or hides the private-match panel, and moves the camera so that the avatar stays in view.
std::function<void()> TogglePrivateMatch(MPMenuUI& menu);

/// A scrolling grid; add the cells to what it returns.
Grid& GridList(ui::Parent parent, const std::string& name, const ui::Box& box, int columns, Vec2 cell);

/// Switches between pages: each tab shows its own and hides the others. The box gives one tab's size.
void AddTabs(ui::Parent parent, const std::string& name, const ui::Box& box,
             const std::vector<std::pair<std::string, Ref<Object>>>& pages);

} // namespace vex
