/*
 * Holds two building blocks that the menu's panels share: a scrolling grid in a clipped well, and
 * a row of tabs that switches which page is active.
 */
#include "content/scenes/mp_menu/lobby_panels.h"

namespace vex {

using namespace ui;

Grid& GridList(Parent parent, const std::string& name, const Box& box, int columns, Vec2 cell)
{
    constexpr float kSpacing = 10.0f;
    Image& well = Shape(parent, name, box, kWell, 14.0f);
    well.mask = Widget::Mask::Box;
    ScrollList& list = well.Owner().Add<ScrollList>();
    // The last column has no gap after it: three cells of 150 give 160 * 3 - 10 = 470, which
    // leaves 20 over in a box of 490.
    const float width = (cell.x + kSpacing) * static_cast<float>(columns) - kSpacing;
    Grid& grid = Add<Grid>(well, name + " grid", {side::kTop, side::kTop, side::kTop, {0, -kSpacing}, {width, 0}});
    grid.columns = columns;
    grid.cell = cell;
    grid.spacing = kSpacing;
    list.content = grid;
    return grid;
}

void AddTabs(Parent parent, const std::string& name, const Box& box,
             const std::vector<std::pair<std::string, Ref<Object>>>& pages)
{
    Stack& row = Row(parent, name, {box.anchorMin, box.anchorMax, box.pivot, box.position, {0, box.size.y}}, 6);
    for (const auto& [title, page] : pages) {
        // Each handler keeps its own copy of the page list, since the caller's vector may be gone
        // by the time of a press.
        PushButton(row, title, Sized(box.size.x, box.size.y), {.text = title, .color = kMuted}, [pages, page = page] {
            for (const auto& [_, other] : pages)
                other->SetActive(other == page);
        });
    }
    // Starts at 1 to leave the first page open; with no pages, nothing happens.
    for (size_t i = 1; i < pages.size(); ++i)
        pages[i].second->SetActive(false);
}

} // namespace vex
