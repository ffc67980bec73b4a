#pragma once

namespace vex {

/// The city's secrets: the lost cassette, the clone machine, the bubble blower, the watchful cut-outs and the ghost.
void AddCuriosities();

} // namespace vex
