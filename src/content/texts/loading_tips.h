#pragma once

#include <string>
#include <vector>

namespace vex {

std::vector<std::string> LoadingTips();
/// For a player who has just been restarted.
std::vector<std::string> RestartTips();

} // namespace vex
