#include "engine/base/log_file.h"

namespace vex {
namespace {

std::FILE* OpenInItsFolder(const std::filesystem::path& path)
{
    std::error_code ignored; // A folder that cannot be made shows up as a file that cannot be opened.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return std::fopen(path.c_str(), "w");
}

} // namespace

LogFile::LogFile(const std::filesystem::path& path) : file(OpenInItsFolder(path))
{
    previous = SetLogSink([file = file](LogLevel level, std::string_view line) {
        const std::string text = LogText(level, line);
        if (file) {
            std::fputs(text.c_str(), file);
            std::fflush(file); // What the game said before a crash is what matters most.
        }
        if (level != LogLevel::Info || !file)
            std::fputs(text.c_str(), stderr);
    });
    if (!file)
        LogWarning("Cannot write the log to {}", path.string());
}

LogFile::~LogFile()
{
    SetLogSink(std::move(previous));
    if (file)
        std::fclose(file);
}

} // namespace vex
