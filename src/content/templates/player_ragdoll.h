#pragma once

namespace vex {

class MeshRenderer;
class PlayerController;

/// Gives an armed character its ragdoll, with the chase camera and the floating numbers. Returns the ragdoll's body
/// mesh.
MeshRenderer& AddPlayerRagdoll(PlayerController& player);

} // namespace vex
