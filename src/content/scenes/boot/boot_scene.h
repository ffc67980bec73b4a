#pragma once

namespace vex {

/// The one object that lives for the whole run: the run state, the loading screen and the adverts.
void BuildBootScene();

} // namespace vex
