/*
 * Edits a text kept as code points, so that the cursor counts characters and not bytes. One field
 * at most has the focus, held in a reference shared by all fields, and only that one handles input
 * events. Edits pass through Replace, which filters the new characters, moves the cursor,
 * refreshes the widgets and then reports a change.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input_system.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace vex {
namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr char32_t kDeleteCharacter = 0x7F;

Ref<TextField> focused;

} // namespace

std::string TextField::Text() const
{
    return ToUtf8(text);
}

void TextField::SetText(std::string_view newText)
{
    Replace(0, text.size(), newText);
}

Ref<TextField> TextField::Focused()
{
    return focused;
}

void TextField::Focus()
{
    if (!IsRunning())
        return;
    // The field that had the focus ends its edit, callback included, before this one takes over.
    if (focused)
        focused->Leave();
    focused = this;
    cursor = text.size();
    Refresh();
}

void TextField::Leave()
{
    if (focused != this)
        return;
    // Cleared before the callback, so that onEndEdit may focus another field without having that
    // undone.
    focused = nullptr;
    Refresh();
    if (onEndEdit)
        onEndEdit(Text());
}

void TextField::OnUsable()
{
    if (focused != this) {
        if (TakeKeyPress(key))
            Focus();
        // Returns even after Focus, so the events of the key press that opened the field are not
        // typed into it.
        return;
    }
    for (const InputEvent& event : input::Events()) {
        // Asked for each event, because one of them may end the edit and the rest must not be
        // typed.
        if (focused == this)
            Handle(event);
    }
    // Shows cursor moves, which do not refresh by themselves, and keeps the caret blinking.
    Refresh();
}

void TextField::Handle(const InputEvent& event)
{
    if (event.type == InputEvent::Type::Text)
        Replace(cursor, 0, event.text);
    else if (event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyRepeat)
        HandleKey(event.key);
}

void TextField::HandleKey(Key pressed)
{
    const bool isShortcut = input::IsHeld(Key::LeftCtrl) || input::IsHeld(Key::RightCtrl);
    switch (pressed) {
    case Key::Return:
    case Key::KeypadEnter:
        // onEndEdit runs before onSubmit.
        Leave();
        if (onSubmit)
            onSubmit(Text());
        break;
    case Key::Escape: Leave(); break;
    case Key::Left: cursor -= cursor > 0; break;
    case Key::Right: cursor += cursor < text.size(); break;
    case Key::Home: cursor = 0; break;
    case Key::End: cursor = text.size(); break;
    case Key::Delete: Replace(cursor, 1, {}); break;
    case Key::Backspace:
        if (cursor > 0)
            Replace(cursor - 1, 1, {});
        break;
    case Key::V:
        if (isShortcut)
            Replace(cursor, 0, ClipboardText());
        break;
    case Key::C:
        if (isShortcut)
            SetClipboardText(Text());
        break;
    default: break;
    }
}

void TextField::Replace(std::size_t start, std::size_t count, std::string_view replacement)
{
    const std::u32string before = text;
    text.erase(start, count);
    // The cursor ends up behind the last character accepted. Pasting xyz after abc with a maximum
    // length of 5 gives abcxy and a cursor at 5.
    cursor = start;
    for (const char32_t c : FromUtf8(replacement)) {
        const bool isAllowed = digitsOnly ? c >= U'0' && c <= U'9' : c >= U' ' && c != kDeleteCharacter;
        if (isAllowed && std::ssize(text) < maxLength)
            text.insert(cursor++, 1, c);
    }
    Refresh();
    if (text != before && onChange)
        onChange(Text());
}

void TextField::Refresh()
{
    const bool isFocused = focused == this;
    if (placeholder)
        placeholder->SetActive(text.empty() && !isFocused);
    if (!label)
        return;
    // Made literal, so that typed brackets are shown and not read as tags.
    label->text = Literal(Text());
    if (caret) {
        caret->Owner().SetActive(isFocused && Repeat(RealTime(), kBlinkPeriod) < kBlinkPeriod / 2);
        // The label shrinks a long text, so the caret stands at a share of what is drawn.
        const float share = text.empty() ? 0.0f : WidthOf(text.substr(0, cursor)) / WidthOf(text);
        caret->SetAnchoredPosition({isFocused ? share * label->TextSize().x : 0.0f, 0.0f});
    }
}

} // namespace vex
