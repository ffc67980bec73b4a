/*
 * Opens and closes an SDL window with its OpenGL ES context, and answers questions about sizes. A
 * display with a window opens in its constructor, while one without waits for the first
 * RequireContext. Open either finishes or goes through Fail, which undoes what was done and
 * throws. Close can therefore meet any half-open state, and tests each part before releasing it.
 */
#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/base/cores.h"
#include "engine/base/fatal_error.h"
#include "engine/render/gl/gl.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace vex {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

Display* current = nullptr;

/// With no desktop to be found, SDL falls back by itself on drivers that show nothing.
bool FellBackOnHiddenDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hidden driver named in the environment was asked for, and is accepted.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Uint32 WindowFlags(const DisplayOptions& options)
{
    // SDL makes a context only for a window, so a hidden one stands in.
    if (!options.hasWindow)
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

/// The leak checker runs once the graphics driver has been unloaded, and could not name the libraries whose memory
/// they keep until the process ends. Kept loaded, they can be named among the checker's suppressions.
void KeepLoadedLibraries()
{
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE makes a library that is already
            // loaded stay for good.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace

Display::Display(DisplayOptions displayOptions) : options(std::move(displayOptions))
{
    if (options.hasWindow)
        Open();
    // Set only after Open: if that throws, the destructor doesn't run, and nothing would clear the
    // pointer.
    current = this;
}

Display::~Display()
{
    Close();
    if (current == this)
        current = nullptr;
}

Display* Display::Current()
{
    return current;
}

Vec2 Display::Size() const
{
    int width = options.width;
    int height = options.height;
    if (options.hasWindow)
        SDL_GetWindowSize(window, &width, &height);
    // A size of at least 1 keeps divisions by it valid, such as the aspect ratio in
    // Camera::CurrentView.
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Display::MonitorSize() const
{
    SDL_DisplayMode mode;
    if (options.hasWindow && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        return {mode.w, mode.h};
    return Size();
}

void Display::SetWindowed(int width, int height)
{
    if (!options.hasWindow)
        return;
    // Full screen must end first, since a full-screen window takes its size from the monitor.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
}

void Display::RequireContext()
{
    // Only the first call opens anything; later ones find the context.
    if (!context)
        Open();
}

void Display::Present()
{
    if (options.hasWindow)
        SDL_GL_SwapWindow(window);
    else
        glFinish();
}

void Display::Open()
{
    // The override priority beats the environment variable. The hint must be set before SDL starts
    // its video part, which is when the driver is chosen.
    if (!options.hasWindow)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    if (options.hasWindow && FellBackOnHiddenDriver()) {
        // SDL itself succeeded here, so the reason that Fail quotes has to be supplied.
        SDL_SetError("no X11 or Wayland desktop was found");
        Fail("There is no display to open a window on");
    }

    // These attributes only affect what is created afterwards, so they come before the window and
    // the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The world is drawn into a target with its own.
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, WindowFlags(options));
    // If the window fails, the context stays null, so the one check below covers both failures.
    if (window) {
        const OffGameCore driverThreads;
        context = SDL_GL_CreateContext(window);
    }
    if (!context)
        Fail("The graphics driver does not offer OpenGL ES 3.0");

    KeepLoadedLibraries();
    gl::OnContextCreated();
    if (options.hasWindow) {
        SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
        // An interval of 1 makes each swap wait for the monitor's refresh, and 0 doesn't wait.
        SDL_GL_SetSwapInterval(gl::IsSoftware() ? 0 : 1);
    }
}

void Display::Close()
{
    if (context) {
        // The GL side is told while the context still exists. The exchange leaves null behind, so
        // that a second Close skips this.
        gl::OnContextDestroyed();
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
    }
    if (window)
        SDL_DestroyWindow(std::exchange(window, nullptr));
    // A display that never opened may not have started SDL's video part.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Fail(const char* what)
{
    // The sentence is put together before Close, whose SDL calls could replace the error text. It
    // reads, for instance, "There is no display to open a window on (no X11 or Wayland desktop was
    // found)."
    const std::string sentence = fmt::format("{} ({}).", what, SDL_GetError());
    Close();
    throw FatalError(sentence);
}

Vec2 ScreenSize()
{
    return current ? current->Size() : Vec2{DisplayOptions{}.width, DisplayOptions{}.height};
}

void AllowOrientations(Orientations allowed)
{
    // Orientations that aren't allowed leave only extra spaces between the names.
    const std::string names =
        fmt::format("{} {} {} {}", allowed.portrait ? "Portrait" : "", allowed.upsideDown ? "PortraitUpsideDown" : "",
                    allowed.landscapeLeft ? "LandscapeLeft" : "", allowed.landscapeRight ? "LandscapeRight" : "");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, names.c_str());
}

} // namespace vex
