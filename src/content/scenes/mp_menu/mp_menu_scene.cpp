/*
 * Assembles the multiplayer menu. It builds the 3D set, puts a screen and an MPMenuUI on one root
 * object, hands the menu the set's camera, stations and avatar, and then adds the panels as
 * children. The animator comes last and shows panels by name, one state for each of the menu's
 * flags. Setting kShowBasic at the end makes the home panel the first to open.
 */
#include "content/scenes/mp_menu/mp_menu_scene.h"

#include "content/scenes/mp_menu/lobby_panels.h"
#include "content/scenes/mp_menu/lobby_set.h"
#include "content/sounds/interface_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/multiplayer/menu/mp_menu_ui.h"

namespace vex {
namespace {

using namespace ui;

// A clip of no length: the panel is switched on at time 0 and does not move.
Clip Showing(const std::string& panel)
{
    return Clip::Once(panel, 0).Show(panel, {{0, true}});
}

// Brings the panel in from a sideways offset to its resting place in a quarter of a second. The
// sign picks the side: -300 starts to the left, for the cards anchored there, and 300 to the
// right, for the private match.
Clip Sliding(const std::string& panel, float from)
{
    constexpr float kTime = 0.25f;
    return Clip::Once(panel, kTime).Show(panel, {{0, true}}).Move(panel, {{0, Vec3{from, 0, 0}}, {kTime, Vec3{}}});
}

/// Behind the title: a fan of light that turns slowly.
Object& AddRays(Widget& home)
{
    Image& rays = Icon(home, "Rays", Around(side::kTopLeft, {440, -56}, {280, 280}), "white-balance-sunny",
                       kYellow.WithAlpha(0.55f));
    rays.outline = 0;
    // The icon is added after the home panel's other children and would be drawn over them; index
    // 0 puts it at the back.
    rays.Owner().SetSiblingIndex(0);
    return rays.Owner();
}

} // namespace

void BuildMultiplayerMenuScene()
{
    LobbySet set = BuildLobbySet();
    Object& root = NewObject("Multiplayer menu");
    AddScreen(root).claim = Claim::Pointer;
    root.Add<SoundSource>();
    auto& menu = root.Add<MPMenuUI>();
    menu.myCamera = set.camera;
    menu.camRoot = set.sway;
    menu.camtargets = set.stations;
    menu.camdist = 0.04f;
    menu.camSpeed = 0.6f;
    menu.leZorp = set.preview.Owner();
    menu.zorpmask = MaskOf(layer::kDefault);
    menu.swoosh = sounds::Swoosh();

    // The menu looks for taps on the chest while its first child, the home panel, is shown.
    Widget& home = AddHomePanel(menu);
    home.Owner().SetSiblingIndex(0);
    menu.rays = AddRays(home);
    AddLoadoutPanel(menu);
    AddWardrobePanel(menu, set);
    AddChestPanel(menu);
    AddVoicePanel(menu);
    AddPrivateMatchPanel(menu);
    AddLobbyWindows(menu);

    // These strings must equal the names that the panel builders give their roots, or a clip has
    // no object to show. The voice panel and the lobby windows have no state here, so their own
    // buttons and the menu must switch them.
    Animator& panels = root.Add<Animator>(StateMachineBuilder()
                                              .While(MPMenuUI::kShowBasic, Showing("Home"), 0.0f)
                                              .While(MPMenuUI::kShowLD, Sliding("Loadout panel", -300), 0.0f)
                                              .While(MPMenuUI::kShowCC, Sliding("Wardrobe panel", -300), 0.0f)
                                              .While(MPMenuUI::kShowChest, Showing("Chest panel"), 0.0f)
                                              .While(MPMenuUI::kShowPM, Sliding("Private match panel", 300), 0.0f)
                                              .Build());
    panels.SetBool(MPMenuUI::kShowBasic, true);
}

} // namespace vex
