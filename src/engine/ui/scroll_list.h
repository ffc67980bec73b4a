#pragma once

#include "engine/ui/control.h"

namespace vex {

/// Lets the wheel or a drag move `content`, a larger child, behind its own masked widget.
class ScrollList : public Control {
public:
    Ref<Widget> content;
    Ref<Widget> thumb;       ///< Optional: stretched over the share of the height that is in view.
    bool followsEnd = false; ///< Shows the bottom whenever the content grows, as a chat does.

    void ScrollBy(Vec2 offset);

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
    bool TakesWheel() const override { return true; }
    void OnWheel(float notches) override;
    void OnUsable() override;

private:
    float lastHeight = 0.0f;
};

} // namespace vex
