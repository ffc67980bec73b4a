/*
 * Hands log lines to one process-wide sink, or to standard error while none is set, with one mutex
 * covering both swap and delivery.
 */
#include "engine/base/log.h"

#include <mutex>
#include <utility>

namespace vex {
namespace {

std::mutex logMutex;
LogSink currentSink;

} // namespace

LogSink SetLogSink(LogSink sink)
{
    const std::scoped_lock lock(logMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log(LogLevel level, std::string_view line)
{
    // Held while the sink runs, so a sink must not itself call Log or SetLogSink: the mutex is not
    // recursive.
    const std::scoped_lock lock(logMutex);
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    std::fputs(LogText(level, line).c_str(), stderr); // Unlike fmt::print, it does not throw on a full disk.
}

std::string LogText(LogLevel level, std::string_view line)
{
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    return fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line);
}

} // namespace vex
