#pragma once

#include "engine/render/camera.h"

namespace vex {

/// Makes `object` a camera that sees the city's skyline, and as much of its detail as the quality level allows.
Camera& AddCityCamera(Object& object);

} // namespace vex
