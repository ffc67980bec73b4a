#pragma once

#include "engine/scene/object.h"
#include "game/player/capture/input_capture.h"

namespace vex {

/// Owns the captured mouse on the PC platform, on a root that survives scene loads. Right Shift toggles the capture.
/// The static operations are safe anywhere: on other platforms they read as still and unpressed.
class MouseCapture : public Component {
public:
    /// Before everything that reads the mouse in the same frame.
    static constexpr int kOrder = kManagerOrder - 1;
    static inline Ref<MouseCapture> captureInstance;
    static inline std::vector<std::function<void(bool captured)>> MouseCaptureChangedCallback;

    static Vec2 GetMousePosition();
    static Vec2 GetMouseDelta();
    static Vec2 GetMouseScroll();
    static bool GetMouseButton(MouseButton::Location location);
    static bool isMouseCaptureEnabled();
    static void EnableMouseCapture(InputCapture::Completion callback);
    static void DisableMouseCapture();
    static void FireMouseCaptureChangedCallback(bool captured);

    /// Captures the pointer unless it is captured already.
    static void EnableMouseCaptureGameScene();
    static void DisableMouseCaptureGameScene() { DisableMouseCapture(); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetMousePointerLocation(Vec2 position);

private:
    /// The game asks for capture and carries on whether or not it is granted.
    static void EnableMouseCaptureFinished(bool, std::string_view) {}

    InputCapture wrapper;
    Vec2 m_MousePosition;
    bool canDisposeAPI = false;
};

} // namespace vex
