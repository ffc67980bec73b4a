/*
 * Works out the folders once, when a Storage is constructed, and hands them out with the settings
 * through free functions. These go through `current`, which the constructor sets and the
 * destructor clears; with none open they throw. The later initialisers read persistentFolder, so
 * it must stay the first member declared in the class.
 */
#include "engine/storage/storage.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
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

fs::path Home()
{
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".");
}

fs::path BaseFolder(const char* variable, const char* underHome)
{
    const char* folder = std::getenv(variable);
    // A relative path in the variable is ignored, just like an unset one.
    return folder && fs::path(folder).is_absolute() ? folder : Home() / underHome;
}

fs::path UserFolder(const char* variable, const char* underHome)
{
    return BaseFolder(variable, underHome) / "vexmoor";
}

/// The desktop names it, in the user's own language, on a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path UserPictures()
{
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream list(BaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        std::string folder;
        // For the line above, std::quoted strips the quotes and the result is Bilder under the
        // home folder. An absolute path such as "/data/pics" replaces the home folder, since that
        // is how `/` joins paths.
        if (line.starts_with(kKey) && std::istringstream(line.substr(kKey.size())) >> std::quoted(folder))
            return Home() / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
    }
    return Home() / "Pictures";
}

} // namespace

Storage::Storage(const fs::path& dataFolder)
    : persistentFolder(dataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : fs::absolute(dataFolder)),
      cacheFolder(dataFolder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : persistentFolder / "cache"),
      picturesFolder(dataFolder.empty() ? UserPictures() / "Vexmoor" : persistentFolder / "pictures"),
      settings(persistentFolder / "settings.json")
{
    // Set last, when the settings have been loaded, so a constructor that throws leaves no
    // dangling pointer.
    current = this;
}

Storage::~Storage()
{
    // If a newer Storage has taken over, destroying the older one must not close it.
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

const fs::path& PicturesFolder()
{
    return Current().picturesFolder;
}

} // namespace vex
