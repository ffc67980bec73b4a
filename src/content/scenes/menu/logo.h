#pragma once

#include "content/hud/kit.h"

namespace vex {

constexpr Vec2 kLogoSize{580, 190};

/// The game's name in jostling letters, over a ribbon that reads `motto`.
Widget& AddLogo(ui::Parent parent, const ui::Box& box, std::string motto = "Walk. Drive. Fly. Apologise.");

} // namespace vex
