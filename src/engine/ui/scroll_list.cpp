/*
 * Scrolls by shifting the content's anchored position within the window, which is this control's
 * own area. Drags, the wheel and OnUsable all go through ScrollBy, which limits the shift and then
 * fits the thumb to it.
 */
#include "engine/ui/scroll_list.h"

#include <utility>

namespace vex {
namespace {

constexpr float kUnitsPerNotch = 60.0f;

} // namespace

void ScrollList::ScrollBy(Vec2 offset)
{
    const Rect window = Surface().Area();
    const Rect inside = content->AreaWithin(window).Moved(content->PlacementWithin(window).origin);
    const Vec2 hidden = glm::max(inside.Size() - window.Size(), Vec2{});

    // How far the content's top left corner lies beyond the window's.
    const Vec2 beyond = inside.At(side::kTopLeft) - window.At(side::kTopLeft);
    // With y up, content moves up to show its lower end and left to show its right one. Content
    // that fits has nothing hidden and returns to the top left.
    const Vec2 wanted{Clamp(beyond.x + offset.x, -hidden.x, 0.0f), Clamp(beyond.y + offset.y, 0.0f, hidden.y)};
    content->SetAnchoredPosition(content->AnchoredPosition() + wanted - beyond);

    if (thumb) {
        thumb->Owner().SetActive(hidden.y > 0.0f);
        const float height = window.Size().y + hidden.y;
        // With a window of 100, 300 hidden and 100 scrolled, the thumb spans 0.5 to 0.75.
        thumb->anchorMax.y = 1.0f - wanted.y / height;
        thumb->anchorMin.y = (hidden.y - wanted.y) / height;
    }
}

void ScrollList::OnDrag(const PointerEvent& pointer)
{
    ScrollBy(Surface().ScreenToLocal(pointer.position) - Surface().ScreenToLocal(pointer.position - pointer.delta));
}

void ScrollList::OnWheel(float notches)
{
    const bool isTall = content->Area().Size().y > Surface().Area().Size().y;
    ScrollBy((isTall ? Vec2{0, -1} : Vec2{1, 0}) * notches * kUnitsPerNotch);
}

void ScrollList::OnUsable()
{
    const float height = content->Area().Size().y;
    const bool hasGrown = height > std::exchange(lastHeight, height);
    // The whole height overshoots, and the clamp stops it at the bottom. An offset of zero still
    // refits content and thumb.
    ScrollBy({0.0f, followsEnd && hasGrown ? height : 0.0f});
}

} // namespace vex
