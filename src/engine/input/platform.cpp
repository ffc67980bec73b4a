/*
 * Turns what SDL reports into InputEvents for the next frame, and carries the pointer mode, cursor
 * picture and clipboard text the other way. PollEvents drains SDL's queue through Translate, which
 * flips positions to count from the bottom left. Apply sends SDL only what differs from
 * appliedMode, so that record has to match what SDL was last told. Without a window the clipboard
 * falls back to a plain string, and the gyroscope stays unopened and reads zero.
 */
#include "engine/input/platform.h"

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <utility>

namespace vex {
namespace {

using Type = InputEvent::Type;

platform::PointerMode appliedMode;
// Lets a copy be pasted back while there is no window; Reset empties it.
std::string windowlessClipboard;
SDL_Sensor* gyroscope = nullptr;

bool HasWindow()
{
    return Display::Current() && Display::Current()->HasWindow();
}

// SDL counts y down from the top edge. With a screen height of 600, a y of 50 becomes 550.
Vec2 FromWindow(int x, int y)
{
    return {x, ScreenSize().y - static_cast<float>(y)};
}

void QueueKey(const SDL_KeyboardEvent& event)
{
    // SDL scancodes and Key share the USB numbering, so a cast is the whole conversion. Codes
    // without a name in Key pass through as bare numbers.
    const auto key = static_cast<Key>(event.keysym.scancode);
    // Mouse buttons start at 240 in Key, so a higher scancode let through could pass for a click.
    if (key > Key::RightAlt)
        return;
    QueueInput({.type = event.state == SDL_RELEASED ? Type::KeyUp : (event.repeat ? Type::KeyRepeat : Type::KeyDown),
                .key = key});
}

void QueueButton(const SDL_MouseButtonEvent& event)
{
    // Indexed by SDL's button number, which starts at 1 and puts the middle button before the
    // right. Further buttons fall outside the table and are dropped.
    constexpr Key kButtons[] = {Key::None, Key::MouseLeft, Key::MouseMiddle, Key::MouseRight};
    if (event.button >= std::size(kButtons))
        return;
    // The key event carries no position, so the move goes first and the click lands where the
    // pointer was at that moment.
    QueueInput({.type = Type::MouseMove, .position = FromWindow(event.x, event.y)});
    QueueInput({.type = event.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, .key = kButtons[event.button]});
}

void QueueTouch(Type type, const SDL_TouchFingerEvent& event)
{
    // SDL gives touches as fractions of the window from its top left, so y is flipped before
    // scaling: 0.25 on a screen 800 high becomes 600.
    QueueInput({.type = type,
                .position = Vec2(event.x, 1.0f - event.y) * ScreenSize(),
                .finger = static_cast<int>(event.fingerId)});
}

void Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: QueueKey(event.key); break;
    case SDL_TEXTINPUT: QueueInput({.type = Type::Text, .text = event.text.text}); break;
    case SDL_MOUSEMOTION:
        // Upward motion is negative in SDL, so the y delta changes sign along with the position.
        QueueInput({.type = Type::MouseMove,
                    .position = FromWindow(event.motion.x, event.motion.y),
                    .delta = {event.motion.xrel, -event.motion.yrel}});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: QueueButton(event.button); break;
    case SDL_MOUSEWHEEL: QueueInput({.type = Type::Wheel, .delta = {0, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN: QueueTouch(Type::TouchDown, event.tfinger); break;
    case SDL_FINGERMOTION: QueueTouch(Type::TouchMove, event.tfinger); break;
    case SDL_FINGERUP: QueueTouch(Type::TouchUp, event.tfinger); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            QueueInput({.type = Type::FocusLost});
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            QueueInput({.type = Type::FocusGained});
        break;
    case SDL_QUIT: RequestQuit(); break;
    default: break;
    }
}

} // namespace

void platform::PollEvents()
{
    SDL_Event event;
    // The window is checked before each event, so the loop also ends if handling one leaves no
    // window.
    while (HasWindow() && SDL_PollEvent(&event))
        Translate(event);
}

void platform::Apply(PointerMode mode)
{
    if (!HasWindow())
        return;
    // Stores the new mode and hands back the old one in one step. The return above comes first, so
    // a mode that never reached SDL isn't recorded as applied.
    const PointerMode before = std::exchange(appliedMode, mode);
    if (mode.isRelative != before.isRelative)
        SDL_SetRelativeMouseMode(mode.isRelative ? SDL_TRUE : SDL_FALSE);
    if (mode.showsCursor != before.showsCursor)
        SDL_ShowCursor(mode.showsCursor ? SDL_ENABLE : SDL_DISABLE);
    if (mode.takesText != before.takesText)
        mode.takesText ? SDL_StartTextInput() : SDL_StopTextInput();
}

void platform::Reset()
{
    appliedMode = {};
    windowlessClipboard.clear();
    if (!HasWindow())
        return;
    // Touches arrive as touches only, and an input method must not swallow the game's keys.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Matches the takesText = false just stored in appliedMode. Apply would see no difference
    // there and so would not stop text input itself.
    SDL_StopTextInput();
}

std::string KeyName(Key key)
{
    // Mouse buttons have no SDL scancode name, so they depend on this table.
    static const std::map<Key, std::string> kShortNames{
        {Key::Return, "Enter"},  {Key::Escape, "Esc"},     {Key::LeftShift, "Shift"},
        {Key::LeftCtrl, "Ctrl"}, {Key::LeftAlt, "Alt"},    {Key::RightShift, "R Shift"},
        {Key::PageUp, "PgUp"},   {Key::PageDown, "PgDn"},  {Key::Up, "↑"},
        {Key::Down, "↓"},        {Key::Left, "←"},         {Key::Right, "→"},
        {Key::MouseLeft, "LMB"}, {Key::MouseRight, "RMB"}, {Key::MouseMiddle, "MMB"}};
    if (const auto found = kShortNames.find(key); found != kShortNames.end())
        return found->second;
    const auto scancode = static_cast<SDL_Scancode>(key);
    // Only letters follow the player's layout: the key at the US Q reads "A" on a French keyboard.
    // Other keys, and letters without a window, take the fixed name of their scancode.
    const bool dependsOnLayout = key >= Key::A && key <= Key::Z && HasWindow();
    return dependsOnLayout ? SDL_GetKeyName(SDL_GetKeyFromScancode(scancode)) : SDL_GetScancodeName(scancode);
}

void SetCursorPicture(const Texture& picture)
{
    if (!HasWindow())
        return;
    const Bitmap& bitmap = picture.Pixels();
    std::vector<Pixel> topDown;
    // The bitmap's last row is the top of the picture, while SDL expects the top row first.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x)
            topDown.push_back(bitmap.At(x, y));
    }
    constexpr int kPixelBytes = sizeof(Pixel);
    // The surface borrows the memory of topDown instead of copying it, so the vector must outlive
    // it and not grow meanwhile.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), bitmap.width, bitmap.height, 8 * kPixelBytes,
                                           bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* previous = SDL_GetCursor();
    // The cursor keeps its own copy of the pixels, so the surface can go afterwards. The old
    // cursor is freed only once the new one is in use; if creation fails, the old one stays.
    if (SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0)) {
        SDL_SetCursor(cursor);
        SDL_FreeCursor(previous); // Leaves the system's own alone.
    }
    SDL_FreeSurface(surface);
}

void EnableGyroscope()
{
    // An open sensor ends the call here, so calling again neither opens a second one nor starts
    // the subsystem again.
    if (gyroscope || !HasWindow() || SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    // Stops at the first gyroscope that opens; one that fails to open leaves the pointer null and
    // the search goes on.
    for (int i = 0; i < SDL_NumSensors() && !gyroscope; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO)
            gyroscope = SDL_SensorOpen(i);
    }
}

Vec3 GyroRate()
{
    Vec3 rate;
    if (gyroscope)
        SDL_SensorGetData(gyroscope, &rate.x, Vec3::length());
    return rate;
}

std::string ClipboardText()
{
    if (!HasWindow())
        return windowlessClipboard;
    // SDL allocates this string and wants it back through SDL_free. The returned std::string is
    // built before the pointer releases it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text)
{
    if (HasWindow())
        SDL_SetClipboardText(text.c_str());
    else
        windowlessClipboard = text;
}

} // namespace vex
