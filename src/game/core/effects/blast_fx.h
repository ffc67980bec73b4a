#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/camera_shake.h"

namespace vex {

/// From this far away a blast shakes no camera.
constexpr float kBlastShakeReach = 100.0f;

/// A blast's particles at `pos`. While the last blast still burns, a copy plays there and goes after `copyLife`
/// seconds.
void PlayBlast(ParticleSystem& blast, Vec3 pos, float copyLife);

/// Shakes `camera` for a blast `distance` away: hardest at the blast, and none from `kBlastShakeReach` on. The look
/// turns the player's eyes, so their holder is shaken in their place.
void ShakeForBlast(CameraShake& shaker, Object& camera, float distance);

} // namespace vex
