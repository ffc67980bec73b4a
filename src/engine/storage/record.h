#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vex {

struct RecordMember;

/// An object of a named class with named members: what a save file holds.
struct Record {
    std::string className;
    std::vector<RecordMember> members;

    /// The member of that name and type, or null.
    template <class T>
    const T* Find(std::string_view name) const;
};

struct RecordMember {
    std::string name;
    std::variant<std::int32_t, std::vector<bool>, std::vector<std::int32_t>, Record> value;
};

template <class T>
const T* Record::Find(std::string_view name) const
{
    for (const RecordMember& member : members)
        if (member.name == name)
            return std::get_if<T>(&member.value);
    return nullptr;
}

/// The record as the root of an [MS-NRBF] stream whose classes belong to the named library.
std::string EncodeRecord(const Record& root, std::string_view libraryName);

/// The root of an [MS-NRBF] stream, under any library name; nothing if the stream is malformed or holds more than a
/// tree of the member types above. Safe on any input: time and memory are bounded by the input's length.
std::optional<Record> DecodeRecord(std::string_view bytes);

} // namespace vex
