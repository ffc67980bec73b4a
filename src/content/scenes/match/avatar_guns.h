#pragma once

namespace vex {

class Figure;
class MPPlayerController;

/// Puts every match weapon, hidden, in the right hand of the body that others see, each with its flash, its shot and
/// the copy that flies off when it is put away.
void AddAvatarGuns(MPPlayerController& controller, Figure& figure);

} // namespace vex
