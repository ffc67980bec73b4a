/*
 * Update copies the engine's pointer state into members once a frame, and the getters read those
 * copies. It also settles a waiting capture request: EnableMouseCapture stores one callback, and
 * FinishRequest reports the outcome and clears it. Requests are refused until Update has run once.
 */
#include "game/player/capture/input_capture.h"

#include "engine/input/input.h"
#include "game/player/capture/mouse_capture.h"

namespace vex {

void InputCapture::EnableMouseCapture(Completion callback)
{
    if (!m_IsInitialized) {
        callback(false, "Android API not initialized");
    } else if (m_EnableMouseCaptureFinished) {
        callback(false, "EnableMouseCapture already called");
    } else {
        m_EnableMouseCaptureFinished = std::move(callback);
        SetPointerCapture(true);
    }
}

void InputCapture::DisableMouseCapture()
{
    SetPointerCapture(false);
    // At once, so that a release and a new request in one frame leave the pointer captured.
    m_IsMouseCaptureEnabled = false;
    // A request still waiting is answered here as failed, because the flag has just been cleared.
    FinishRequest();
}

void InputCapture::FinishRequest()
{
    // The slot is emptied before the call, so the callback may itself ask for capture again
    // without being refused.
    if (const Completion callback = std::exchange(m_EnableMouseCaptureFinished, nullptr))
        callback(m_IsMouseCaptureEnabled, m_IsMouseCaptureEnabled ? "" : "Native Android API error");
}

bool InputCapture::GetMouseButton(MouseButton::Location location) const
{
    if (location == MouseButton::Location::Left)
        return m_MouseButtonLeft.IsPressed();
    return (location == MouseButton::Location::Right ? m_MouseButtonRight : m_MouseButtonMiddle).IsPressed();
}

void InputCapture::Update()
{
    m_IsInitialized = true;
    // Must be read before FinishRequest, which reports this flag as the result.
    m_IsMouseCaptureEnabled = IsPointerCaptureWanted();
    FinishRequest();
    // Compares with the state last announced, so a release and recapture between two updates
    // announces nothing.
    if (std::exchange(m_WasMouseCaptureEnabled, m_IsMouseCaptureEnabled) != m_IsMouseCaptureEnabled)
        MouseCapture::FireMouseCaptureChangedCallback(m_IsMouseCaptureEnabled);

    m_MousePosition = MousePosition();
    m_MouseDelta = CapturedMouseMotion();
    m_MouseScroll = MouseWheel();
    m_MouseButtonLeft.Update(CapturedMouseHeld(Key::MouseLeft));
    m_MouseButtonRight.Update(CapturedMouseHeld(Key::MouseRight));
    m_MouseButtonMiddle.Update(CapturedMouseHeld(Key::MouseMiddle));
}

} // namespace vex
