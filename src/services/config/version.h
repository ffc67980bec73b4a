#pragma once

#include <string_view>

namespace vex {

/// The release, as the build names it. Players of different releases cannot share a room.
std::string_view GameVersion();

} // namespace vex
