#pragma once

#include <fmt/format.h>
#include <functional>
#include <string_view>

namespace vex {

/// An error is a fault in the program: the game goes on, and a test fails. Bad files or devices are warnings.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every line to `sink` and returns the previous one. With no sink, lines go to standard error.
LogSink SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view line);

/// The line as a terminal or a file shows it: after its level's prefix, and ended.
std::string LogText(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vex
