#pragma once

#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace vex {

/// A file in the persistent folder that holds one record of one class.
struct SaveFile {
    std::string_view name; ///< Follows the folder's path as it stands, separator and all.
    std::string_view className;

    /// Returns whether the file now holds these members. If not, it is as it was.
    [[nodiscard]] bool Write(std::vector<RecordMember> members) const;

    /// Hands the record to `apply`, which changes nothing and returns false if it lacks a member. Such a file is set
    /// aside, as is one that holds anything but a record of this class.
    LoadResult Read(const std::function<bool(const Record&)>& apply) const;

private:
    std::filesystem::path Path() const;
};

} // namespace vex
