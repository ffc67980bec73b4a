/*
 * Gives tests a scratch folder tied to an object's lifetime, and helpers that write and read whole
 * files byte for byte.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vex {

/// A fresh folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "vexmoor-XXXXXX";
        // mkdtemp replaces the X's inside `name` itself, which is why the string must be writable.
        path = mkdtemp(name.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    // A copy would remove the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

inline void PutFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ContentsOf(const std::filesystem::path& file)
{
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace vex
