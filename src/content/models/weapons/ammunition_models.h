#pragma once

#include "engine/render/mesh.h"

// What is fired, thrown or left behind. Each is at the size it has in the hand, centred, and built once.

namespace vex {

constexpr float kThrowableRadius = 0.065f; ///< Of a grenade, a boogie bomb or a snowball.
constexpr Vec3 kBanknotesSize{0.11f, 0.022f, 0.22f};

MeshPtr GrenadeMesh();
MeshPtr BoogieBombMesh();
MeshPtr SnowballMesh();
MeshPtr BanknotesMesh();

// These point along +Z.
MeshPtr RocketMesh();
MeshPtr CartridgeMesh();
MeshPtr ShotgunShellMesh();
/// Lies just off the wall at z = 0.
MeshPtr BulletHoleMesh();

/// Bursts from the origin along +X, about one unit long. White, to be tinted.
MeshPtr MuzzleFlashMesh();

} // namespace vex
