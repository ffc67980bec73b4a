#pragma once

#include "engine/render/mesh.h"

namespace vex {

/// The helicopter that crosses the sky for show, and where its rotors go.
MeshPtr NewsHelicopterMesh();
constexpr Vec3 kNewsMainRotor{0, 2.0f, 0};
constexpr Vec3 kNewsTailRotor{0.3f, 1.2f, -6.3f};

/// Four blades 1 long, about the y axis.
MeshPtr NewsRotorMesh();

} // namespace vex
