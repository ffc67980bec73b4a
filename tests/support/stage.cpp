/*
 * Runs an engine frame by frame on a fixed step, with a data folder of its own and the log
 * captured. RunFor and RunUntil both come down to RunFrame, which is virtual, so a derived stage
 * can change what a frame does for all of them.
 */
#include "support/stage.h"

#include <cstdlib>
#include <unistd.h>

namespace vex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeepVariable = "VEXMOOR_KEEP";

fs::path FolderFor(const std::string& name)
{
    if (const char* keep = std::getenv(kKeepVariable))
        return fs::path(keep) / name;
    // The process id keeps test processes running at the same time out of each other's folders.
    return fs::temp_directory_path() / fmt::format("vexmoor-{}-{}", getpid(), name);
}

} // namespace

Stage::Stage(const std::string& name, EngineOptions::Video video, bool tunesMachine) : folder(FolderFor(name))
{
    // A kept folder has the same path on every run, so old saves would otherwise carry over.
    fs::remove_all(folder);
    fs::create_directories(DataDir());
    // Installed before the engine is made, so that errors during its start are recorded too.
    previousSink = SetLogSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        // An error repeated every frame is listed once, until TakeErrors empties the list.
        if (level == LogLevel::Error && std::ranges::find(errors, line) == errors.end())
            errors.emplace_back(line);
    });
    options.video = video;
    options.tunesMachine = tunesMachine;
    options.dataDir = DataDir();
    engine.emplace(options);
}

Stage::~Stage()
{
    // The engine goes while the sink and the folder still exist, as its shutdown may use both.
    engine.reset();
    SetLogSink(previousSink);
    if (!IsKeeping())
        fs::remove_all(folder);
}

bool Stage::IsKeeping()
{
    return std::getenv(kKeepVariable) != nullptr;
}

void Stage::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void Stage::RunFrame()
{
    steppedSeconds += kFrame;
    engine->Simulate(kFrame);
    engine->FinishFrame();
}

void Stage::RunFor(float seconds)
{
    // Rounds, because kFrame is inexact and truncation could lose a frame: 0.2 seconds give 12.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Stage::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the first frame and again after the last, so 0 seconds still
    // means one check.
    for (auto frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Stage::RestartEngine()
{
    engine.reset();
    engine.emplace(options);
}

std::vector<std::string> Stage::TakeErrors()
{
    return std::exchange(errors, {});
}

bool Stage::Logged(std::string_view text) const
{
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace vex
