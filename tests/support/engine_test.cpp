/*
 * Gives a test a folder and an engine of its own, and turns errors left in the log into test
 * failures. The constructor empties the folder, installs a log sink and only then starts the
 * engine; the destructor stops the engine before it restores the old sink, so errors from start-up
 * and shut-down are caught too. In between, tests step the engine by fixed frames.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <unistd.h>

namespace vex {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeepVariable = "VEXMOOR_KEEP";

fs::path FolderOfCurrentTest()
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    // Parameterized tests have slashes in their names, which would otherwise nest folders.
    std::ranges::replace(name, '/', '-');
    if (const char* keep = std::getenv(kKeepVariable))
        return fs::path(keep) / name;
    return fs::temp_directory_path() / fmt::format("vexmoor-{}-{}", getpid(), name);
}

} // namespace

EngineTest::EngineTest(EngineOptions::Video video) : folder(FolderOfCurrentTest())
{
    fs::remove_all(folder);
    fs::create_directories(DataDir());
    previousSink = SetLogSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error && std::ranges::find(errors, line) == errors.end())
            errors.emplace_back(line);
    });
    options.video = video;
    options.dataDir = DataDir();
    engine.emplace(options);
}

EngineTest::~EngineTest()
{
    engine.reset();
    SetLogSink(previousSink);
    for (const std::string& error : errors)
        ADD_FAILURE() << "Logged error: " << error;
    if (!IsKeeping())
        fs::remove_all(folder);
}

bool EngineTest::IsKeeping()
{
    return std::getenv(kKeepVariable) != nullptr;
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        engine->Simulate(kFrame);
        engine->FinishFrame();
    }
}

void EngineTest::RunFor(float seconds)
{
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before each frame and once after the last: three frames allow four
    // checks, and zero seconds still allow one.
    for (auto frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::RestartEngine()
{
    engine.reset();
    engine.emplace(options);
}

std::vector<std::string> EngineTest::TakeErrors()
{
    // Taken errors no longer fail the test at its end, but they stay in `lines`, where Logged
    // still finds them.
    return std::exchange(errors, {});
}

bool EngineTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace vex
