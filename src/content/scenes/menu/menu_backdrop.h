#pragma once

namespace vex {

class Object;

/// The two heroes in the city's plaza, on the right of the picture. Returns the camera.
Object& BuildMenuBackdrop();

} // namespace vex
