#pragma once

namespace vex {

/// The networked templates of a match: each player's manager and avatar.
void RegisterMatchTemplates();

} // namespace vex
