#pragma once

#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace vex {

struct DisplayOptions {
    std::string title{};
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    bool hasWindow = false; ///< Without one there is no graphics context either, until a picture is asked for.
};

/// The window and its OpenGL ES 3.0 context. At most one exists at a time.
class Display {
public:
    /// Throws FatalError.
    explicit Display(DisplayOptions displayOptions);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Current();

    bool HasWindow() const { return options.hasWindow; }
    /// In pixels. It follows the window.
    Vec2 Size() const;
    /// The size of the whole monitor in pixels; without a window, the same as Size.
    Vec2 MonitorSize() const;
    /// Leaves full screen, for a window of this size.
    void SetWindowed(int width, int height);
    /// Makes sure that GL can be called. Throws FatalError.
    void RequireContext();
    /// Shows what has been drawn. Without a window it waits until the drawing is done, so that it can be timed.
    void Present();

private:
    void Open();
    void Close();
    [[noreturn]] void Fail(const char* what);

    DisplayOptions options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// The current display's size in pixels, or the default size when there is none.
Vec2 ScreenSize();

/// The ways up that a device with a turning screen may be held.
struct Orientations {
    bool portrait = false;
    bool upsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;
};

void AllowOrientations(Orientations allowed);

} // namespace vex
