#pragma once

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

#include <filesystem>

namespace vex {

/// A running engine with an empty world, its own data folder, a stepped clock and a record of the log.
class Stage {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// `tunesMachine` as the game sets it, for a stage that measures the game as it is played.
    Stage(const std::string& name, EngineOptions::Video video, bool tunesMachine = false);
    virtual ~Stage();

    void RunFrames(int count = 1);

    /// Real seconds, whatever the time scale.
    void RunFor(float seconds);

    /// The seconds stepped since the stage was made, across restarts: the clock on the wall of the test.
    static double SteppedSeconds() { return steppedSeconds; }

    /// False if `condition` has not come true within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// Shuts the engine down and starts it again on the same data folder.
    void RestartEngine();

    /// Hands over the errors logged so far, and forgets them.
    std::vector<std::string> TakeErrors();

    /// Whether any line so far contains `text`.
    bool Logged(std::string_view text) const;

    /// This stage's folder: under $VEXMOOR_KEEP when that is set, otherwise temporary.
    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path DataDir() const { return folder / "data"; }
    static bool IsKeeping();

protected:
    /// Simulates one frame without drawing it.
    virtual void RunFrame();

    EngineOptions options;
    std::optional<Engine> engine;

private:
    static inline double steppedSeconds = 0.0;

    std::filesystem::path folder;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    LogSink previousSink;
};

} // namespace vex
