#pragma once

#include <stdexcept>

namespace vex {

/// The game cannot run at all (no display, a missing font). The text is one clear sentence for the player;
/// the program prints it and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vex
