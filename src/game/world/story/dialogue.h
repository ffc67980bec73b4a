#pragma once

#include <string>
#include <vector>

namespace vex {

/// One conversation: the HUD shows a line a tap.
struct Dialogue {
    std::vector<std::string> dialogue;
};

} // namespace vex
