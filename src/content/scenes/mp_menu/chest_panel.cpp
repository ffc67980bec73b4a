/*
 * Builds the chest panel of the lobby: a card whose buttons open and close the chest through
 * MPMenuUI, and above it a frame for the prize, whose picture and name are handed to
 * CharacterCustomiser. The prize is hidden apart from the panel, so the panel can show before
 * anything is won.
 */
#include "content/scenes/mp_menu/lobby_panels.h"
#include "game/multiplayer/costume/character_customiser.h"
#include "game/multiplayer/menu/mp_menu_ui.h"

namespace vex {

using namespace ui;

Widget& AddChestPanel(MPMenuUI& menu)
{
    Widget& root = Add(menu, "Chest panel");
    Image& card = Card(root, "Chest card", Around(side::kBottom, {330, 120}, {520, 200}));
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {320, 58}), kYellow);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 1.5f});
    Text(ribbon, "Chest title", Fill(16, 2, 16, 0), "Prize chest", 34, kInk);
    Paragraph(card, "Chest note", At(side::kTop, {0, -50}, {460, 60}),
              "Watch a video to open it: a hat, glasses or a moustache, and maybe one you already have.", 21);
    PushButton(card, "Open chest", At(side::kBottomLeft, {30, 22}, {250, 60}), {"Open it", "gift", kGreen, Key::Return},
               Call(menu, &MPMenuUI::OpenChest));
    PushButton(card, "Close chest", At(side::kBottomRight, {-30, 22}, {180, 60}),
               {"Back", "close", kMuted, Key::Escape}, Call(menu, &MPMenuUI::CloseKestleChest));

    // The prize shows above the card once the chest has opened.
    Image& prize = Card(root, "Prize", Around(side::kBottom, {330, 390}, {300, 270}), kPaper);
    Image& frame = Shape(prize, "Prize frame", At(side::kTop, {0, -20}, {180, 180}), kWell, 20);
    // The customiser is reached through the menu, so `playerMaker` must be set before this panel
    // is built.
    CharacterCustomiser& customiser = *menu.playerMaker;
    // Starts without a texture. Keeping the aspect lets a wide prize fit the 160 by 160 space
    // inside the frame without being stretched.
    customiser.prizeImage = Photo(frame, "Prize picture", Fill(10), nullptr);
    customiser.prizeImage->keepsAspect = true;
    customiser.prizeName = Text(prize, "Prize name", At(side::kBottom, {0, 22}, {270, 40}), "", 28, kInk);
    Hidden(prize);
    Hidden(root);
    return root;
}

} // namespace vex
