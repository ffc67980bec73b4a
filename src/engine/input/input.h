#pragma once

#include "engine/input/key.h"
#include "engine/math/math.h"

#include <span>
#include <string_view>

// What the player is doing in this frame. Positions are pixels from the bottom left.

namespace vex {

class Texture;

/// While a text field or a panel has the keyboard, keys read as untouched. A tap shorter than a frame is held in it.
bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);

Vec2 MousePosition();
Vec2 MouseMotion();
/// Notches, positive away from the player.
float MouseWheel();

struct Touch {
    enum class Phase { Began, Held, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;
};

std::span<const Touch> Touches();

/// For whatever turns by a finger's drag: the motion of the first touch, or of the mouse while it is captured or its
/// left button is held.
Vec2 DragMotion();

/// The desktop's axes: "Horizontal" and "Vertical" (WASD and the arrows, eased, -1 to 1), "Mouse X", "Mouse Y" and
/// "Mouse ScrollWheel".
float InputAxis(std::string_view name);
/// The same without easing.
float RawInputAxis(std::string_view name);

/// The axes and buttons of the on-screen controls, which keys can work too. Unknown names read as idle.
float JoystickAxis(std::string_view name);
void SetJoystickAxis(std::string_view name, float value);
bool VirtualButtonPressed(std::string_view name);
/// It reads as pressed for the rest of this frame.
void PressVirtualButton(std::string_view name);

/// The accelerometer, in g: x to the right and -z away from the player. J, L, I and K stand in for it.
Vec3 Tilt();
/// The gyroscope, in radians a second; zero without one.
Vec3 GyroRate();
void EnableGyroscope();

/// Capture hides the pointer and turns the mouse into pure motion. It is suspended, without being forgotten, while
/// the window lacks focus or a panel asks for the pointer (see Claim).
void SetPointerCapture(bool wanted);
bool IsPointerCaptureWanted();
bool IsPointerCaptured();

/// These read as still and unpressed unless the pointer is captured; a button must have gone down while it was.
Vec2 CapturedMouseMotion();
bool CapturedMouseHeld(Key button);

/// A locked cursor is hidden and held in the window as a captured one is, and is suspended the same way.
void SetCursorLocked(bool locked);
bool IsCursorLocked();
/// A panel that asks for the pointer shows the cursor whatever is set here.
void SetCursorVisible(bool visible);
bool IsCursorVisible();
/// It points with its top left corner.
void SetCursorPicture(const Texture& picture);

bool HasFocus();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Ends the program after this frame. Closing the window asks for it too.
void RequestQuit();
bool IsQuitRequested();

} // namespace vex
