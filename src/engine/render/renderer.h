#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace vex {

class View;

/// Draws what the main camera sees on the current Display. It touches GL only once it is asked to draw.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The running engine's renderer.
    static Renderer& Current();

    /// Called after the world's see-through things, with its depth buffer bound and tested (GL_GEQUAL, no writes).
    std::function<void(const View&)> drawInWorld;
    /// Called last, with the whole screen as the viewport and no depth test, culling or blending.
    std::function<void()> drawOnScreen;

    /// Draws a frame, ready for Display::Present.
    void Draw();
    /// Draws a frame and reads it back, at `scale` times the screen's size.
    Bitmap Capture(int scale = 1);
    /// How many triangles the last frame drew, shadows included.
    int TriangleCount() const;

private:
    struct Passes;

    void Prepare();
    void DrawInto(unsigned framebuffer, glm::ivec2 size);

    std::unique_ptr<Passes> passes;
};

/// The screen as it would be drawn now, UI included. It works in a run without a window too.
Bitmap CaptureScreen(int scale = 1);

} // namespace vex
