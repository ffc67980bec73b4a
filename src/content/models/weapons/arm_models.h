#pragma once

#include "engine/render/mesh.h"

namespace vex {

enum class HandPose {
    Fist,   ///< Closed round an upright handle at the origin.
    Cupped, ///< Palm up, under what lies at the origin.
    Open,   ///< Fingers up and spread, the palm facing forward.
};

/// A right hand and its arm as their owner sees them, coloured by a suit. Mirror it in x for a left one.
/// `toElbow` is the direction in which the arm leaves the wrist.
MeshPtr ArmMesh(HandPose pose, Vec3 toElbow);

} // namespace vex
