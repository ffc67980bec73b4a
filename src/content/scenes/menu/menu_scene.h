#pragma once

namespace vex {

void BuildMenuScene();

} // namespace vex
