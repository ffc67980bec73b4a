#include "content/scenes/mp_menu/lobby_panels.h"
#include "game/multiplayer/menu/mp_menu_ui.h"

namespace vex {
namespace {

using namespace ui;

void AddTitle(Widget& home)
{
    Image& ribbon = Card(home, "Title", At(side::kTopLeft, {36, -26}, {420, 76}), kOrange);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 2});
    Text(ribbon, "Title text", Fill(16, 4, 16, 2), "Multiplayer", 48);
}

/// Each button goes to another panel, and moves the camera to see it.
void AddPanelButtons(Widget& home, MPMenuUI& menu)
{
    Stack& column = Column(home, "Panels", At(side::kBottomLeft, {36, 30}, {270, 0}), 14);
    PushButton(column, "Loadout", Sized(270, 62), {"Loadout", "target", kOrange}, [menu = Ref(menu)] {
        menu->OpenLoadout(true);
        menu->SetCamtarget(MPMenuUI::kLoadoutStation);
    });
    PushButton(column, "Wardrobe", Sized(270, 62), {"Wardrobe", "tshirt-crew", kPurple},
               Call(menu, &MPMenuUI::OpenKestle, true));
    PushButton(column, "Voice", Sized(270, 62), {"Voice", "microphone", kBlue}, [menu = Ref(menu)] {
        menu->ShowBasicMenu(false);
        menu->Owner().FindChild("Voice panel")->SetActive(true);
        menu->SetCamtarget(MPMenuUI::kQuoteStation);
    });
}

void AddChestHint(Widget& home)
{
    Prompt(home, "Chest hint", At(side::kBottom, {-120, 30}, {0, 44}), {Key::MouseLeft}, "the chest for a prize");
}

} // namespace

Widget& AddHomePanel(MPMenuUI& menu)
{
    Widget& home = Add(menu, "Home");
    AddTitle(home);
    AddPanelButtons(home, menu);
    AddChestHint(home);
    Hidden(home);
    return home;
}

} // namespace vex
