/*
 * Answers mouse queries and capture requests by passing them from static functions to the wrapper
 * of the component held in `captureInstance`. OnCreate sets that instance only where
 * IsGooglePlayGames is true; elsewhere the component switches itself off and, with no instance,
 * the queries return zeros or false. OnFrame drives the wrapper and OnDestroy releases it. The
 * listener list is static as well, so it belongs to no single component.
 */
#include "game/player/capture/mouse_capture.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/player/capture/google_device_utilities.h"

namespace vex {

void MouseCapture::OnCreate()
{
    canDisposeAPI = GoogleDeviceUtilities::IsGooglePlayGames();
    SetEnabled(canDisposeAPI);
    if (!canDisposeAPI)
        return;
    captureInstance = this;
    scenes::KeepAcrossLoads(Owner().Root());
}

void MouseCapture::OnStart()
{
    // The list can outlast this component, so the listener tests its reference before writing. It
    // ignores the flag: gaining and losing the capture both reset the position.
    MouseCaptureChangedCallback.emplace_back([self = Ref(this)](bool) {
        if (self)
            self->m_MousePosition = {};
    });
}

void MouseCapture::OnFrame()
{
    if (KeyPressed(Key::RightShift))
        isMouseCaptureEnabled() ? DisableMouseCapture() : EnableMouseCaptureGameScene();
    wrapper.Update();
}

void MouseCapture::OnDestroy()
{
    // Only the registered component releases the wrapper. Clearing the list drops every listener,
    // whoever added it.
    if (!canDisposeAPI || captureInstance != this)
        return;
    wrapper.Dispose();
    MouseCaptureChangedCallback.clear();
}

Vec2 MouseCapture::GetMousePosition()
{
    return captureInstance ? captureInstance->wrapper.GetMousePosition() : Vec2{};
}
Vec2 MouseCapture::GetMouseDelta()
{
    return captureInstance ? captureInstance->wrapper.GetMouseDelta() : Vec2{};
}
Vec2 MouseCapture::GetMouseScroll()
{
    return captureInstance ? captureInstance->wrapper.GetMouseScroll() : Vec2{};
}
bool MouseCapture::GetMouseButton(MouseButton::Location location)
{
    return captureInstance && captureInstance->wrapper.GetMouseButton(location);
}
bool MouseCapture::isMouseCaptureEnabled()
{
    return captureInstance && captureInstance->wrapper.IsMouseCaptureEnabled();
}

void MouseCapture::EnableMouseCapture(InputCapture::Completion callback)
{
    if (captureInstance)
        captureInstance->wrapper.EnableMouseCapture(std::move(callback));
    else
        callback(false, "Native API is not initialized");
}

void MouseCapture::DisableMouseCapture()
{
    if (captureInstance)
        captureInstance->wrapper.DisableMouseCapture();
}

void MouseCapture::EnableMouseCaptureGameScene()
{
    if (!isMouseCaptureEnabled())
        EnableMouseCapture(&MouseCapture::EnableMouseCaptureFinished);
}

void MouseCapture::FireMouseCaptureChangedCallback(bool captured)
{
    // This walks the live vector, so a listener must not add or remove listeners while it is being
    // called.
    for (const auto& listener : MouseCaptureChangedCallback)
        listener(captured);
}

void MouseCapture::SetMousePointerLocation(Vec2 position)
{
    if (isMouseCaptureEnabled())
        m_MousePosition = position;
}

} // namespace vex
