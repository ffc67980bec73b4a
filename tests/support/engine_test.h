#pragma once

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vex {

/// A running engine with an empty world, its own data folder and a stepped clock. An error in the log fails the test.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit EngineTest(EngineOptions::Video video = EngineOptions::Video::None);
    ~EngineTest() override;

    void RunFrames(int count = 1);

    /// Real seconds, whatever the time scale.
    void RunFor(float seconds);

    /// False if `condition` has not come true within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// Shuts the engine down and starts it again on the same data folder.
    void RestartEngine();

    /// Hands over the errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    /// Whether any line so far contains `text`.
    bool Logged(std::string_view text) const;

    /// This test's folder: under $VEXMOOR_KEEP when that is set, otherwise temporary.
    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path DataDir() const { return folder / "data"; }
    static bool IsKeeping();

protected:
    EngineOptions options;
    std::optional<Engine> engine;

private:
    std::filesystem::path folder;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    LogSink previousSink;
};

} // namespace vex
