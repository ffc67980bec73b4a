#pragma once

#include "engine/scene/object.h"

namespace vex {

enum class LooseProp { Crate, Carton, Cone, Barrel, Dustbin, BeachBall };

constexpr float kCrateSize = 0.9f;

/// Something to grab, kick, shoot and blow about, standing on `base`. It is a root, because blasts push nothing else;
/// once at rest it costs nothing, and it is drawn only from nearby.
Object& NewLooseProp(LooseProp kind, Vec3 base, float yaw = 0.0f);
/// The same as a template, centred on its origin.
Object& LoosePropTemplate(LooseProp kind);

} // namespace vex
