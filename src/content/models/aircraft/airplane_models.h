#pragma once

#include "engine/render/mesh.h"

// Unlike other models an airplane faces -Z, so its pilot's left is +X. Its paints are tints: 0 the body, 1 the wings.

namespace vex {

enum class Airframe {
    Biplane,   ///< With a gun on each lower wing.
    Monoplane, ///< With a rocket rail on each wing.
};

constexpr float kGearHeight = 1.4f;
constexpr float kTailDownAngle = 9.0f; ///< At which the tail wheel meets the ground.
constexpr Vec3 kPropellerHub{0, 0, -3.45f};
constexpr float kPropellerRadius = 1.25f;
constexpr Vec3 kPilotSeat{0, 0.1f, 0.5f};
constexpr Vec3 kElevatorHinge{0, 0.3f, 3.9f};
constexpr Vec3 kRudderHinge{0, 0.3f, 3.9f};

// These are on the left; mirror them in x for the right.
constexpr Vec3 kWingTip{5.0f, -0.45f, -1.1f};
constexpr Vec3 kAileronHinge{3.4f, -0.45f, -0.5f};
constexpr Vec3 kWingMount{2.3f, -0.8f, -1.6f};
constexpr Vec3 kMainWheel{1.2f, -0.95f, -1.3f};
constexpr Vec3 kExhaustPipe{0.8f, -0.1f, -1.5f};

/// All that does not move.
MeshPtr AirframeMesh(Airframe airframe);

// What moves, each about its hinge or hub.
MeshPtr AileronMesh();
MeshPtr ElevatorMesh();
MeshPtr RudderMesh();
MeshPtr PropellerMesh();

/// About 2 long, pointing along +Z.
MeshPtr MissileMesh();

/// What is towed behind the tail: a banner that reads from either side.
MeshPtr BannerMesh();

} // namespace vex
