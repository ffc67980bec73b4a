// The dedicated room server: vexmoor-server --listen ADDRESS:PORT
#include "services/rooms/room_limits.h"
#include "services/rooms/room_server.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fmt/format.h>

namespace vex {
namespace {

constexpr int kExitCannotRun = 1;
constexpr int kExitUsage = 2;

// Lets the signal handler, which gets nothing but the signal's number, reach the server. It is
// null except around Serve.
RoomServer* running = nullptr;

void StopOnSignal(int)
{
    if (running)
        running->Stop();
}

void PrintLine(std::string_view line)
{
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    // The stamp takes 19 characters and a terminator, well within the buffer.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    fmt::print("{} {}\n", stamp, line);
    // Output to a file or pipe is buffered in blocks, so without this a line could stay unseen for
    // long.
    std::fflush(stdout);
}

int Main(int argc, char** argv)
{
    std::string listen = fmt::format("127.0.0.1:{}", room_limits::kDefaultPort);
    CLI::App parser("The Vexmoor room server: rooms for online matches, on one UDP port.", "vexmoor-server");
    parser.add_option("--listen", listen, "Serve on this address and port (0.0.0.0:5055 for every network)")
        ->type_name("ADDRESS:PORT");
    parser.failure_message(CLI::FailureMessage::help);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kExitUsage;
    }

    // Gives null when it cannot bind, which ends the program before any signal handler is
    // installed.
    auto server = RoomServer::Bind(listen, PrintLine);
    if (!server) {
        fmt::print(stderr, "Cannot serve on {}: the address is unusable or the port is taken.\n", listen);
        return kExitCannotRun;
    }
    // Set before the handlers are installed, so that the first signal they receive already finds
    // the server.
    running = server.get();
    std::signal(SIGTERM, StopOnSignal);
    std::signal(SIGINT, StopOnSignal);
    server->Serve();
    // The handlers stay installed, so the pointer is cleared before the server is destroyed on
    // return.
    running = nullptr;
    return EXIT_SUCCESS;
}

} // namespace
} // namespace vex

// What nothing else catches ends the program with the standard library's report.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    return vex::Main(argc, argv);
}
