/*
 * Turns the command line into engine options, starts the game and runs frames until a quit is
 * requested. Options are parsed before the engine exists, so a usage error or a request for help
 * opens nothing. Usage errors and fatal errors while starting or running end with different exit
 * codes.
 */
#include "apps/launch.h"
#include "engine/base/fatal_error.h"
#include "engine/base/log_file.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "services/config/configuration.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fmt/format.h>
#include <random>
#include <thread>

namespace vex {
namespace {

constexpr int kExitCannotRun = 1;
constexpr int kExitUsage = 2;

struct Options {
    // These defaults hold for whatever the command line leaves out; the seed differs from run to
    // run unless --seed sets it.
    EngineOptions engine{.seed = std::random_device{}(),
                         .title = "Vexmoor",
                         .video = EngineOptions::Video::Window,
                         .sound = true,
                         .tunesMachine = true};
    std::optional<int> scene;
    std::string server; ///< The room service's address, in place of any configured.
};

void ReadSize(const std::string& text, EngineOptions& engine)
{
    constexpr int kSmallest = 240;
    constexpr int kLargest = 16384;
    char extra = 0;
    // The trailing %c catches leftovers: 1280x720p converts three items and 1280 only one, and
    // both are refused. Five digits at most keep the numbers from overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &engine.width, &engine.height, &extra) != 2 ||
        std::min(engine.width, engine.height) < kSmallest || std::max(engine.width, engine.height) > kLargest)
        throw CLI::ValidationError("--size", "expected a size such as 1280x720, not '" + text + "'");
}

// The parser keeps references into the options, so they must outlive the parsing.
void DeclareOptions(CLI::App& parser, Options& options)
{
    EngineOptions& engine = options.engine;
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, engine); }, "The window's size (default 1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", engine.fullscreen, "Fill the screen");
    parser.add_option("--data-dir", engine.dataDir, "Keep settings, saves and config.json here")->type_name("DIR");
    parser.add_option("--scene", options.scene, "Load this scene after boot: 2 the city, 3 the test yard")
        ->type_name("N");
    parser.add_option("--seed", engine.seed, "Seed the game's random numbers")->type_name("N");
    parser.add_option("--server", options.server, "Play online through the room service at this address")
        ->type_name("HOST:PORT");
    parser.set_version_flag("--version", "Vexmoor " VEXMOOR_VERSION);
    parser.failure_message(CLI::FailureMessage::help);
}

void RunUntilQuit(Engine& engine)
{
    using WallClock = std::chrono::steady_clock;
    // Worked out anew each time, so a changed target rate applies from the next frame; 50 frames a
    // second give 20 ms.
    const auto period = [] {
        return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / TargetFrameRate()));
    };
    // Starting one period back gives the first frame a normal time step instead of nearly zero.
    auto last = WallClock::now() - period();
    auto due = last;
    while (!IsQuitRequested()) {
        const auto now = WallClock::now();
        engine.RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        // Counting from the last due time, not from now, keeps oversleeping from lowering the rate.
        due = std::max(due + period(), WallClock::now() - period());
        // Returns at once if the due time has passed. With a period of 10 ms, a frame due at 100
        // that stalls until 250 moves the due time to 240, not 110, so the loop does not race
        // through the missed frames.
        std::this_thread::sleep_until(due);
    }
}

int Main(int argc, char** argv)
{
    Options options;
    CLI::App parser("Vexmoor: a city to walk, drive, fly and cause trouble in.", "./play");
    DeclareOptions(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as parse errors, but with exit code 0.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kExitUsage;
    }

    try {
        Engine engine(options.engine);
        // Declared after the engine, so it is closed before the engine is destroyed, also when an
        // exception leaves the block.
        const LogFile log(PersistentFolder() / kLogFile);
        LaunchGame(options.scene);
        // Must follow LaunchGame, which replaces the whole configuration with the one it reads and
        // would undo this.
        if (!options.server.empty())
            Config().servers = {{"default", options.server}};
        RunUntilQuit(engine);
    } catch (const FatalError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kExitCannotRun;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace vex

// What nothing else catches ends the program with the standard library's report.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    return vex::Main(argc, argv);
}
