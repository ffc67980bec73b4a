#pragma once

#include "engine/base/cores.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vex {

class Display;
class LargePages;
class Renderer;
class Storage;
class UiSystem;

struct EngineOptions {
    std::uint64_t seed = 1;
    int width = 1280; ///< Pixels.
    int height = 720;
    bool fullscreen = false;
    std::string title;

    /// Where settings and saves are kept. Empty means the user's own folders.
    std::string dataDir;

    enum class Video {
        None,      ///< Nothing is drawn, and no GL is needed unless a picture is asked for.
        Offscreen, ///< Drawn without a window.
        Window,
    };
    Video video = Video::None;

    /// Whether to open the sound device.
    bool sound = false;

    /// Whether to tune the machine for a game that somebody plays: the game thread keeps to its own core once the
    /// first frame is drawn, and memory in steady use moves onto large pages now and then. Tests, which start
    /// threads of their own and many engines one after another, leave it off.
    bool tunesMachine = false;
};

/// Starts the engine's systems, runs their frames, and leaves nothing behind when it goes. One exists at a time.
class Engine {
public:
    /// Throws FatalError when the game cannot run on this machine.
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One whole frame, `elapsed` real seconds after the last.
    void RunFrame(float elapsed);

    // The three stages of RunFrame, for callers that time them or draw only now and then.
    void Simulate(float elapsed);
    void Draw();
    void FinishFrame();

private:
    void AdvanceClock(float elapsed);
    void RunPhysicsSteps();

    EngineOptions options;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiSystem> ui;
    std::optional<OnGameCore> onGameCore;
    std::unique_ptr<LargePages> largePages;
    double nextPacking = 0.0;   ///< Real seconds.
    double unsteppedTime = 0.0; ///< Scaled seconds that physics has still to cover.
};

} // namespace vex
