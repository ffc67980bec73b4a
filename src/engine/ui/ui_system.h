#pragma once

#include "engine/ui/layout.h"

namespace vex {

class Control;
class Renderer;
class UiPainter;
struct InputEvent;

/// Delivers input to the controls and has the canvases drawn. The engine owns one.
class UiSystem {
public:
    /// Throws FatalError when a font is missing.
    explicit UiSystem(Renderer& renderer);
    ~UiSystem();

    /// Once a frame, after the input has been read.
    void Update();

private:
    /// The mouse button or a finger, down on a control.
    struct Press {
        int pointer = 0;
        Ref<Object> target;
        Ref<Object> dragTarget;
        Vec2 start;
        Vec2 last;
        bool isDragging = false;
    };

    void RefreshUsable();
    bool IsTyping() const;
    void Dispatch(const InputEvent& event);
    void PointerDown(int pointer, Vec2 position);
    void PointerMoved(int pointer, Vec2 position);
    void PointerUp(int pointer, bool mayClick);
    void Wheel(float notches);
    Ref<Object> UsableAt(Vec2 position) const;
    void Send(Ref<Object> object, const std::function<void(Control&)>& event) const;
    UiPainter& Painter();

    Layout layout;
    bool isLaidOutForScreen = false; ///< The picture being drawn has laid out its world's canvases and the screen's.
    Hover hover;
    Vec2 mouse;
    std::vector<Press> presses;
    std::vector<Ref<Control>> usable; ///< Front to back.
    std::unique_ptr<UiPainter> painter;
};

} // namespace vex
