#pragma once

namespace vex {

class Look;

/// A kart that drives round in the yard with a driver whose hands hold its bars, and two cameras of its own that the
/// C key shows in turn: one that chases it, and one that the mouse turns about it. The walker's look rests meanwhile.
void AddCameraCar(Look& walkerLook);

} // namespace vex
