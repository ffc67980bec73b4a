#pragma once

#include "engine/storage/key_value_store.h"

#include <filesystem>

namespace vex {

/// The game's folders and its key-value store. The engine holds one; the functions below reach it while it lives.
class Storage {
public:
    /// Everything goes under `dataFolder`, or under the user's XDG folders when that is empty.
    explicit Storage(const std::filesystem::path& dataFolder);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path persistentFolder;
    const std::filesystem::path cacheFolder;
    const std::filesystem::path picturesFolder;
    KeyValueStore settings;
};

/// Settings and progress counters.
KeyValueStore& Settings();
/// For files that must outlive the run. Like the cache folder, it is made by the first write into it.
const std::filesystem::path& PersistentFolder();
/// For files that can be made again.
const std::filesystem::path& CacheFolder();
/// For pictures that the player wants to keep.
const std::filesystem::path& PicturesFolder();

} // namespace vex
