/*
 * Builds the yard's controls once and leaves the rest to the buttons' callbacks.
 */
#include "content/scenes/yard/yard_panel.h"

#include "content/hud/kit.h"
#include "game/core/state/progress_manager.h"

namespace vex {

void AddYardPanel()
{
    Canvas& screen = ui::AddScreen(NewObject("Yard screen"));
    ui::Stick(screen, "Walk", ui::At(side::kBottomLeft, {36, 44}, {130, 130}));

    Image& sampler = ui::AddWidgetSampler(screen, side::kRight, {-24, 0});
    sampler.claim = Claim::Pointer;
    // Captured by value below, because the callback runs long after this function has returned.
    const Ref<Object> card = ui::Hidden(sampler);

    Stack& hints = ui::Column(screen, "Hints", ui::At(side::kTopLeft, {24, -24}, {200, 0}));
    // Reads the card's own state at each press, so no separate flag has to be kept in step.
    ui::PushButton(hints, "Widgets", ui::Sized(200, 48), {.text = "Widgets", .key = Key::Tab},
                   [card] { card->SetActive(!card->IsActiveSelf()); });
    ui::PushButton(hints, "Main menu", ui::Sized(200, 48),
                   {.text = "Main menu", .color = ui::kOrange, .key = Key::Escape},
                   [] { ProgressManager::Instance->LoadMenuScene(); });
}

} // namespace vex
