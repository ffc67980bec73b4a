/*
 * Assembles the HUD under one new root and hands the UIManager on it to the builders that fill it
 * in. The order of calls counts twice: it sets what is drawn over what, and later builders take
 * objects that earlier ones made.
 */
#include "content/hud/hud.h"

#include "content/hud/city/parts.h"
#include "engine/animation/animator.h"

namespace vex {

UIManager& AddHud()
{
    using namespace ui;
    Object& root = NewObject("HUD");
    AddScreen(root);
    auto& hud = root.Add<UIManager>();

    // Back to front.
    AddGlares(root);
    Widget& play = Add(root, "Play");
    hud.group = play;
    AddControlSets(hud, Add(play, "Controls"));
    Widget& status = Add(play, "Status");
    hud.Hud = status.Owner();
    AddMiniMap(hud, status);
    AddStatus(hud, status);
    AddDriveButton(hud, status);
    hud.selfieUi = Hidden(Add(play, "Selfie"));
    AddMessages(hud, root);
    // The root needs a child named "Phone" by now, so a call above has to make it.
    IZorp& phone = AddPhone(hud, *root.FindChild("Phone"), root);
    AddSelfieControls(hud, phone, *hud.selfieUi);
    AddFullMap(hud, Add(root, "Map holder"));
    AddScreens(hud, root);
    AddTutorial(hud, root);

    root.Add<Animator>(HudAnimations()).usesRealTime = true;
    return hud;
}

} // namespace vex
