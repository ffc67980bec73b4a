#pragma once

#include <filesystem>
#include <string>

namespace vex {

/// What the game hands to other programs.
struct Parcel {
    std::filesystem::path picture{}; ///< May be left out.
    std::string subject{};           ///< For receivers that have a place for one. The clipboard has none.
    std::string text{};
};

struct ShareResult {
    bool isShared = false;
    std::filesystem::path kept{}; ///< The copy of the picture.
};

/// A desktop's way of sharing: the picture is copied into the pictures folder, under a name of its own, and the text
/// goes to the clipboard. If the picture cannot be kept, the clipboard is left alone.
ShareResult Share(const Parcel& parcel);

} // namespace vex
