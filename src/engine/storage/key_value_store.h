#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vex {

/// Whole numbers, floats and strings by key, kept in one JSON file that is rewritten at each change.
///
/// A read returns its fallback while the key is absent or holds another type, and never writes. A write returns
/// whether the file now holds the value; if not, the value still holds for this run and goes out with the next write.
class KeyValueStore {
public:
    /// An unreadable file is set aside, and the store starts empty.
    explicit KeyValueStore(std::filesystem::path path);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// A switch is stored as 1 or 0, and is on only when it reads 1.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    bool Has(std::string_view key) const { return values.contains(key); }

    bool SetInt(std::string_view key, int value) { return Set(key, value); }
    /// Refuses infinities and NaN, which the file cannot hold.
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }
    bool SetBool(std::string_view key, bool value) { return SetInt(key, value); }
    bool Remove(std::string_view key);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    bool Set(std::string_view key, Value value);
    bool Parse(std::string_view text);
    bool Flush();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool hasUnsavedChanges = false;
};

} // namespace vex
