#pragma once

#include "engine/math/math.h"
#include "game/player/capture/mouse_button.h"

#include <functional>
#include <string_view>

namespace vex {

/// The captured mouse as of this frame, read from the engine's pointer capture.
class InputCapture {
public:
    using Completion = std::function<void(bool success, std::string_view message)>;

    bool IsMouseCaptureEnabled() const { return m_IsMouseCaptureEnabled; }

    /// The callback comes at once if the request is refused, and otherwise from the next Update.
    void EnableMouseCapture(Completion callback);
    void DisableMouseCapture();

    /// Pixels, with y up.
    Vec2 GetMousePosition() const { return m_MousePosition; }
    Vec2 GetMouseDelta() const { return m_MouseDelta; }
    Vec2 GetMouseScroll() const { return {0, m_MouseScroll}; }
    bool GetMouseButton(MouseButton::Location location) const;

    /// Once a frame.
    void Update();
    /// Lets the pointer go for good.
    void Dispose() { DisableMouseCapture(); }

private:
    void FinishRequest();

    bool m_IsInitialized = false;
    bool m_IsMouseCaptureEnabled = false;
    bool m_WasMouseCaptureEnabled = false; ///< As last told to the listeners.
    Completion m_EnableMouseCaptureFinished;
    Vec2 m_MousePosition;
    Vec2 m_MouseDelta;
    float m_MouseScroll = 0.0f;
    MouseButton m_MouseButtonLeft;
    MouseButton m_MouseButtonRight;
    MouseButton m_MouseButtonMiddle;
};

} // namespace vex
