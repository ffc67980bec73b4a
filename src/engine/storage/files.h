#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

/// Replaces the file, making its folder if need be. The bytes go to a temporary file beside it, which is synced and
/// then renamed, so a failure (logged, and reported as false) or a power cut leaves the old file whole.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Empty if the file cannot be read, or is absurdly large.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class LoadResult { Loaded, Absent, SetAside };

/// Hands the file's bytes to `parse`. A file that cannot be read, or that `parse` refuses, is renamed to
/// "<name>.damaged" (or ".damaged-2" and so on), so that the next write does not destroy what may yet be rescued.
LoadResult LoadOrSetAside(const std::filesystem::path& path, const std::function<bool(std::string_view)>& parse);

} // namespace vex
