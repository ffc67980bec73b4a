#pragma once

#include "engine/base/log.h"

#include <cstdio>
#include <filesystem>

namespace vex {

/// The game's log, in its data folder.
inline constexpr const char* kLogFile = "vexmoor.log";

/// While it lives, every line of the log goes to a file, begun afresh, and only warnings and errors also to standard
/// error: a player at a terminal sees what went wrong and not the game's running commentary.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::FILE* file;
    LogSink previous;
};

} // namespace vex
