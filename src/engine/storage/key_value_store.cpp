/*
 * Keeps the values in a map that the constructor fills from the file and that answers each read.
 * Set and Remove change the map first and then call Flush, which writes the whole map out again.
 * hasUnsavedChanges stays set when that write fails, so the next Set or Remove tries again, even
 * one that changes nothing itself.
 */
#include "engine/storage/key_value_store.h"

#include "engine/storage/files.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vex {

using Json = nlohmann::json;

KeyValueStore::KeyValueStore(std::filesystem::path path) : file(std::move(path))
{
    // Parse fills the map as it goes, so a file refused half-way has already left entries behind.
    if (LoadOrSetAside(file, [this](std::string_view text) { return Parse(text); }) != LoadResult::Loaded)
        values.clear();
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const
{
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const
{
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    return Get(key, std::string(fallback));
}

bool KeyValueStore::SetFloat(std::string_view key, float value)
{
    return std::isfinite(value) && Set(key, value);
}

bool KeyValueStore::Set(std::string_view key, Value value)
{
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without isNew a first SetInt of 0 would look unchanged
    // and not be written.
    hasUnsavedChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
    return Flush();
}

bool KeyValueStore::Remove(std::string_view key)
{
    hasUnsavedChanges |= values.erase(std::string(key)) > 0;
    return Flush();
}

bool KeyValueStore::Parse(std::string_view text)
{
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object())
        return false;
    for (const auto& [key, value] : root.items()) {
        // An integer must survive the conversion to int: 3000000000 would wrap to a negative
        // number, which differs from its double, and so the whole file is refused.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_float() && std::isfinite(value.get<float>()))
            values[key] = value.get<float>();
        else if (value.is_number_integer() && value.get<double>() == value.get<int>())
            values[key] = value.get<int>();
        else
            return false;
    }
    return true;
}

bool KeyValueStore::Flush()
{
    if (!hasUnsavedChanges)
        return true;
    Json root = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    constexpr int kIndent = 2;
    // With the library's default handler, a string that is not valid UTF-8 would make dump throw;
    // here its bad bytes are replaced.
    hasUnsavedChanges = !WriteFileAtomically(file, root.dump(kIndent, ' ', false, Json::error_handler_t::replace));
    return !hasUnsavedChanges;
}

} // namespace vex
