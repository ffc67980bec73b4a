/*
 * Turns queued input events into a snapshot of keys, mouse, touches and axes that stays steady
 * through a frame. QueueInput only appends; BeginFrame polls the platform, takes over the queue,
 * applies its events in order and then eases the keyboard axes and the tilt. The query functions
 * read the resulting shared state, which has no lock, so calls belong on one thread. KeyHeld,
 * KeyPressed and KeyReleased hide keyboard keys while the keyboard is claimed; input::IsHeld and
 * input::WasPressed do not.
 */
#include "engine/input/input_system.h"
#include "engine/input/platform.h"

#include <bitset>
#include <set>
#include <utility>

namespace vex {
namespace {

/// Units a second at which a keyboard axis follows its keys.
constexpr float kAxisEasing = 3.0f;
constexpr float kTiltEasing = 4.0f;
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

using KeySet = std::bitset<kKeyCount>;

/// What starts afresh in each frame.
struct FrameInput {
    std::vector<InputEvent> events;
    KeySet pressed;
    KeySet released;
    // Hides a press from KeyPressed alone; KeyHeld and input::WasPressed still report it.
    KeySet consumed;
    Vec2 mouseMotion;
    Vec2 capturedMotion;
    float wheel = 0.0f;
    std::set<std::string, std::less<>> virtualButtons;
};

struct State {
    std::vector<InputEvent> queue;
    FrameInput frame;
    KeySet down;
    // Noted at each key-down and left as it is on release, so it means something only together
    // with a held key.
    KeySet downWhileCaptured;
    Vec2 mousePosition;
    std::vector<Touch> touches;
    Vec2 keyboardAxes;
    Vec3 tilt;
    std::map<std::string, float, std::less<>> joystickAxes;
    input::Claims claims;
    bool hasFocus = true;
    bool isCaptureWanted = false;
    bool isCursorLocked = false;
    bool isCursorVisible = true;
    bool isQuitRequested = false;
} state;

std::size_t IndexOf(Key key)
{
    return static_cast<std::size_t>(key);
}
bool ReachesGame(Key key)
{
    // Mouse buttons get through a keyboard claim.
    return !state.claims.keyboard || IsMouseButton(key);
}
bool MayHoldPointer()
{
    return state.hasFocus && !state.claims.pointer;
}

float Opposed(bool positive, bool negative)
{
    // Opposite keys held together cancel out to 0.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

Vec2 KeyboardDirection()
{
    return {Opposed(KeyHeld(Key::D) || KeyHeld(Key::Right), KeyHeld(Key::A) || KeyHeld(Key::Left)),
            Opposed(KeyHeld(Key::W) || KeyHeld(Key::Up), KeyHeld(Key::S) || KeyHeld(Key::Down))};
}

float AxisNamed(std::string_view name, Vec2 keyboard)
{
    if (name == "Horizontal" || name == "Vertical")
        return name == "Horizontal" ? keyboard.x : keyboard.y;
    if (name == "Mouse X" || name == "Mouse Y")
        return (name == "Mouse X" ? MouseMotion().x : MouseMotion().y) * kAxisPerPixel;
    // An unknown name reads as 0. For the mouse axes above, 12 pixels of motion read as 1.2.
    return name == "Mouse ScrollWheel" ? MouseWheel() * kAxisPerNotch : 0.0f;
}

void ApplyTouch(const InputEvent& event)
{
    if (event.type == InputEvent::Type::TouchDown) {
        state.touches.push_back({.finger = event.finger, .position = event.position});
        return;
    }
    for (Touch& touch : state.touches) {
        // A finger that lifts and lands again within one frame has two entries; skipping the ended
        // one keeps later moves on the new touch.
        if (touch.finger != event.finger || touch.phase == Touch::Phase::Ended)
            continue;
        // Several moves in one frame add up, since BeginFrame cleared the delta.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        if (event.type == InputEvent::Type::TouchUp)
            touch.phase = Touch::Phase::Ended;
    }
}

void LetGoOfEverything()
{
    // Held keys count as released when focus goes, so none stays stuck down if its key-up never
    // arrives.
    state.frame.released |= state.down;
    state.down.reset();
    for (Touch& touch : state.touches)
        touch.phase = Touch::Phase::Ended;
}

void Apply(const InputEvent& event)
{
    using Type = InputEvent::Type;
    const std::size_t key = IndexOf(event.key);
    switch (event.type) {
    case Type::KeyDown:
        // The press is kept apart from the down state, so a tap that begins and ends within one
        // frame is still seen.
        state.down[key] = state.frame.pressed[key] = true;
        state.downWhileCaptured[key] = IsPointerCaptured();
        break;
    case Type::KeyUp:
        // A key-up for a key that is not down reports no release.
        state.frame.released[key] = state.down[key];
        state.down[key] = false;
        break;
    case Type::MouseMove:
        state.mousePosition = event.position;
        state.frame.mouseMotion += event.delta;
        // Judged event by event: motion that precedes a loss of focus in the same queue still
        // counts as captured.
        if (IsPointerCaptured())
            state.frame.capturedMotion += event.delta;
        break;
    case Type::Wheel: state.frame.wheel += event.delta.y; break;
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp: ApplyTouch(event); break;
    case Type::FocusLost:
        state.hasFocus = false;
        LetGoOfEverything();
        break;
    case Type::FocusGained: state.hasFocus = true; break;
    // These change no state and are read through Events(); a repeat is therefore not a new press.
    case Type::KeyRepeat:
    case Type::Text: break;
    }
}

} // namespace

namespace input {

void Reset()
{
    state = {};
    platform::Reset();
}

void BeginFrame(float elapsed)
{
    platform::Apply({.isRelative = !IsCursorFree(),
                     .showsCursor = state.isCursorVisible || state.claims.pointer,
                     .takesText = state.claims.textEntry});
    // Polled before the queue is taken, so that whatever this queues belongs to the present frame.
    // Later arrivals wait for the next one.
    platform::PollEvents();

    state.frame = {.events = std::exchange(state.queue, {})};
    // An ended touch stays visible for one frame and is dropped here, before new events can end
    // others.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state.touches)
        touch = {touch.finger, Touch::Phase::Held, touch.position};
    for (const InputEvent& event : state.frame.events)
        Apply(event);

    const Vec2 direction = KeyboardDirection();
    // Follows the events, so it uses this frame's keys. With 0.02 seconds elapsed an axis moves by
    // at most 0.06, and going from 0 to 1 takes a third of a second.
    for (const int axis : {0, 1})
        state.keyboardAxes[axis] = MoveTowards(state.keyboardAxes[axis], direction[axis], kAxisEasing * elapsed);
    const Vec3 lean{Opposed(KeyHeld(Key::L), KeyHeld(Key::J)), 0, Opposed(KeyHeld(Key::K), KeyHeld(Key::I))};
    state.tilt = MoveTowards(state.tilt, lean, kTiltEasing * elapsed);
}

std::span<const InputEvent> Events()
{
    return state.frame.events;
}
bool IsHeld(Key key)
{
    return state.down[IndexOf(key)] || WasPressed(key);
}
bool WasPressed(Key key)
{
    return state.frame.pressed[IndexOf(key)];
}
void SetClaims(Claims claims)
{
    state.claims = claims;
}
void ConsumePress(Key key)
{
    state.frame.consumed[IndexOf(key)] = true;
}
bool IsCursorFree()
{
    // A locked cursor is not free either, yet IsPointerCaptured stays false for it unless capture
    // is wanted too.
    return !(MayHoldPointer() && (state.isCaptureWanted || state.isCursorLocked));
}

} // namespace input

void QueueInput(InputEvent event)
{
    state.queue.push_back(std::move(event));
}

bool KeyHeld(Key key)
{
    return ReachesGame(key) && input::IsHeld(key);
}
bool KeyPressed(Key key)
{
    return ReachesGame(key) && input::WasPressed(key) && !state.frame.consumed[IndexOf(key)];
}
bool KeyReleased(Key key)
{
    return ReachesGame(key) && state.frame.released[IndexOf(key)];
}

Vec2 MousePosition()
{
    return state.mousePosition;
}
Vec2 MouseMotion()
{
    return state.frame.mouseMotion;
}
float MouseWheel()
{
    return state.frame.wheel;
}
std::span<const Touch> Touches()
{
    return state.touches;
}

Vec2 DragMotion()
{
    // Touch comes before the mouse, and a finger lifted in this frame still gives its last motion.
    if (!state.touches.empty())
        return state.touches.front().delta;
    return KeyHeld(Key::MouseLeft) ? MouseMotion() : CapturedMouseMotion();
}

float InputAxis(std::string_view name)
{
    return AxisNamed(name, state.keyboardAxes);
}
float RawInputAxis(std::string_view name)
{
    return AxisNamed(name, KeyboardDirection());
}

float JoystickAxis(std::string_view name)
{
    const auto axis = state.joystickAxes.find(name);
    return axis == state.joystickAxes.end() ? 0.0f : axis->second;
}

void SetJoystickAxis(std::string_view name, float value)
{
    // The value holds until it is set again or input is reset, unlike virtual buttons, which
    // BeginFrame clears.
    state.joystickAxes[std::string(name)] = value;
}
bool VirtualButtonPressed(std::string_view name)
{
    return state.frame.virtualButtons.contains(name);
}
void PressVirtualButton(std::string_view name)
{
    state.frame.virtualButtons.emplace(name);
}
Vec3 Tilt()
{
    return state.tilt;
}

void SetPointerCapture(bool wanted)
{
    state.isCaptureWanted = wanted;
}
bool IsPointerCaptureWanted()
{
    return state.isCaptureWanted;
}
bool IsPointerCaptured()
{
    return state.isCaptureWanted && MayHoldPointer();
}
Vec2 CapturedMouseMotion()
{
    // Motion gathered earlier in the frame reads as zero once capture is suspended.
    return IsPointerCaptured() ? state.frame.capturedMotion : Vec2{};
}
bool CapturedMouseHeld(Key button)
{
    // A button already down when capture began does not count until it is pressed again.
    return IsPointerCaptured() && input::IsHeld(button) && state.downWhileCaptured[IndexOf(button)];
}

void SetCursorLocked(bool locked)
{
    state.isCursorLocked = locked;
}
bool IsCursorLocked()
{
    return state.isCursorLocked;
}
void SetCursorVisible(bool visible)
{
    state.isCursorVisible = visible;
}
bool IsCursorVisible()
{
    return state.isCursorVisible;
}
bool HasFocus()
{
    return state.hasFocus;
}

void RequestQuit()
{
    state.isQuitRequested = true;
}
bool IsQuitRequested()
{
    return state.isQuitRequested;
}

} // namespace vex
