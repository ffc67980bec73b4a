#pragma once

#include "engine/ui/control.h"

#include <functional>

namespace vex {

class Label;
struct InputEvent;

/// One line of typed text. While focused it takes all keys; Return submits, and Escape or a click elsewhere leaves.
class TextField : public Control {
public:
    Ref<Label> label;
    Ref<Object> placeholder; ///< Active while the field is empty and not focused.
    Ref<Widget> caret;       ///< A child of the label, anchored at its left.
    Key key = Key::None;     ///< Focuses the field.
    int maxLength = 64;      ///< Characters.
    bool digitsOnly = false;
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;
    /// On leaving the field in any way: Return, Escape or a click elsewhere.
    std::function<void(const std::string&)> onEndEdit;

    std::string Text() const;
    /// Calls `onChange` if that is a change.
    void SetText(std::string_view newText);

    /// The field that has the keyboard, if any.
    static Ref<TextField> Focused();
    /// Does nothing to a field that is not running: one that lies under a hidden panel would take every key and
    /// hear none of them, Escape included.
    void Focus();
    void Leave();

    void OnPointerDown(const PointerEvent&) override { Focus(); }
    void OnUsable() override;
    void OnUnusable() override { Leave(); }
    void OnDisable() override { Leave(); }

private:
    void Handle(const InputEvent& event);
    void HandleKey(Key pressed);
    /// Leaves the cursor after what was put in.
    void Replace(std::size_t start, std::size_t count, std::string_view replacement);
    void Refresh();

    std::u32string text;
    std::size_t cursor = 0;
};

} // namespace vex
