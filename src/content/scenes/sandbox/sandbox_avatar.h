#pragma once

namespace vex {

class AvatarIk;
class MPPlayerController;
struct Figure;

/// What the sandbox adds to every avatar: its sandbox state, the wanted marks over its name, the police cap and
/// badge, and the phone in its hand.
void AddSandboxGear(MPPlayerController& controller, Figure& figure, AvatarIk& ik);

} // namespace vex
