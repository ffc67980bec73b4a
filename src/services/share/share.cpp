/*
 * Shares a parcel by saving a copy of its picture, if it has one, and then putting its text on the
 * clipboard.
 */
#include "services/share/share.h"

#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

#include <ctime>
#include <fmt/chrono.h>

namespace vex {
namespace {

namespace fs = std::filesystem;

/// Named by the time of day, and numbered if that name is taken.
fs::path UnusedPicturePath(const fs::path& extension)
{
    // Dots part the time, since Windows allows no colon in a file name.
    const std::string stem = fmt::format("Vexmoor {:%Y-%m-%d %H.%M.%S}", fmt::localtime(std::time(nullptr)));
    fs::path path = PicturesFolder() / (stem + extension.string());
    std::error_code ignored;
    // A second picture in the same second gets " (2)" before its extension. The error code keeps
    // exists from throwing; on an error it returns false, which ends the search.
    for (int number = 2; fs::exists(path, ignored); ++number)
        path.replace_filename(fmt::format("{} ({}){}", stem, number, extension.string()));
    return path;
}

} // namespace

ShareResult Share(const Parcel& parcel)
{
    fs::path kept;
    if (!parcel.picture.empty()) {
        kept = UnusedPicturePath(parcel.picture.extension());
        const std::optional<std::string> bytes = ReadFile(parcel.picture);
        if (!bytes || !WriteFileAtomically(kept, *bytes))
            return {};
    }
    SetClipboardText(parcel.text);
    return {.isShared = true, .kept = kept};
}

} // namespace vex
