/*
 * Replaces files as a whole and loads them with a check. Writing goes through a temporary file in
 * the same folder and a rename, so the path holds either the old or the new content.
 * LoadOrSetAside renames a file that is unreadable, over the size limit or refused by the parser,
 * so a later write does not overwrite it.
 */
#include "engine/storage/files.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace vex {

namespace fs = std::filesystem;

namespace {

/// Bytes. Nothing loaded here comes near it; a larger file is damage, and is not worth the memory.
constexpr std::uintmax_t kLargestFile = 64 << 20;

bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A write may take only part of the bytes, so the loop goes on with the rest; an
        // interrupted call is repeated.
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// A rename survives a power cut only once its folder has been synced.
void SyncFolder(const fs::path& folder)
{
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0)
        return;
    fsync(file);
    close(file);
}

void SetAside(const fs::path& path)
{
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // Names already taken are skipped: for save, save.damaged is tried first, then save.damaged-2
    // and save.damaged-3.
    for (int attempt = 2; fs::exists(aside, error); ++attempt)
        aside = fmt::format("{}.damaged-{}", path.string(), attempt);
    fs::rename(path, aside, error);
    if (error)
        LogWarning("{} cannot be read, nor set aside: {}", path.string(), error.message());
    else
        LogWarning("{} cannot be read; it is kept as {}", path.string(), aside.filename().string());
}

} // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    std::error_code ignored; // A folder that cannot be made shows up as a file that cannot be made.
    fs::create_directories(path.parent_path(), ignored);

    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    // The bytes are synced before the rename, or a power cut could leave the final name on
    // incomplete content. The first step that fails skips the rest.
    const bool replaced =
        file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (replaced)
        SyncFolder(path.parent_path());
    else
        LogWarning("{} cannot be written: {}", path.string(), std::strerror(errno));

    // Cleaning up comes after the warning, since close and unlink could change the errno it
    // reports.
    if (file >= 0) {
        close(file);
        if (!replaced)
            unlink(temporary.c_str());
    }
    return replaced;
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here instead of yielding a tail of
    // zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

LoadResult LoadOrSetAside(const fs::path& path, const std::function<bool(std::string_view)>& parse)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return LoadResult::Absent;
    if (const auto bytes = ReadFile(path); bytes && parse(*bytes))
        return LoadResult::Loaded;
    SetAside(path);
    return LoadResult::SetAside;
}

} // namespace vex
