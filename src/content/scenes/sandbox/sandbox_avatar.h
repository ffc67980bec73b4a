#pragma once

namespace vex {

class MPPlayerController;
class Figure;

/// What the sandbox adds to every avatar: its sandbox state, the wanted marks over its name and the phone in its
/// hand.
void AddSandboxGear(MPPlayerController& controller, Figure& figure);

} // namespace vex
