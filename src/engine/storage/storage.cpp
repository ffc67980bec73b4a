#include "engine/storage/storage.h"

#include <cstdlib>
#include <stdexcept>

namespace vex {

namespace fs = std::filesystem;

namespace {

Storage* current = nullptr;

Storage& Current()
{
    if (!current)
        throw std::logic_error("storage is used while none is open");
    return *current;
}

fs::path UserFolder(const char* variable, const char* underHome)
{
    constexpr const char* kFolderName = "vexmoor";
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return fs::path(folder) / kFolderName;
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / underHome / kFolderName;
}

} // namespace

Storage::Storage(const fs::path& dataFolder)
    : persistentFolder(dataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : fs::absolute(dataFolder)),
      cacheFolder(dataFolder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : persistentFolder / "cache"),
      settings(persistentFolder / "settings.json")
{
    current = this;
}

Storage::~Storage()
{
    if (current == this)
        current = nullptr;
}

KeyValueStore& Settings()
{
    return Current().settings;
}

const fs::path& PersistentFolder()
{
    return Current().persistentFolder;
}

const fs::path& CacheFolder()
{
    return Current().cacheFolder;
}

} // namespace vex
