#pragma once

#include <string>

namespace vex {

/// A key by its place on the keyboard, named as on a US one. The values are USB usage codes.
// clang-format off
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket,
    Comma = 54, Period, Slash,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
    LeftCtrl = 224, LeftShift, LeftAlt,
    RightCtrl = 228, RightShift, RightAlt,
    MouseLeft = 240, MouseRight, MouseMiddle,
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

constexpr bool IsMouseButton(Key key)
{
    return key >= Key::MouseLeft;
}

/// What is printed on that key of the player's keyboard, shortened to fit a key cap.
std::string KeyName(Key key);

} // namespace vex
