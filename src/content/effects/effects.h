#pragma once

#include "engine/particles/particle_system.h"

/// The game's particle effects. Each builder adds a new last child to `parent` and returns the system on it.
/// Scale that object to resize the effect.
namespace vex::effects {

// Bursts, which go off once for each Play().

/// About 10 across. It counts as playing until the last of its smoke has gone.
ParticleSystem& AddExplosion(Object& parent);
ParticleSystem& AddRainbowExplosion(Object& parent);
/// Chips in the system's `startColor`, for where a bullet lands. A gun shows them at twice their size or more.
ParticleSystem& AddHitChips(Object& parent);
ParticleSystem& AddBlood(Object& parent);
/// Fly along the forward axis.
ParticleSystem& AddSparks(Object& parent);
/// Planks from a stretch of fence that runs along the x axis.
ParticleSystem& AddSplinters(Object& parent);
/// The crown of a tree that stood here, coming down.
ParticleSystem& AddLeaves(Object& parent);
ParticleSystem& AddDust(Object& parent);
ParticleSystem& AddStars(Object& parent);
/// Small enough to be seen at arm's length.
ParticleSystem& AddClap(Object& parent);
ParticleSystem& AddMusicNotes(Object& parent);
ParticleSystem& AddConfetti(Object& parent);
/// A cloud big enough for a car to appear in, with confetti.
ParticleSystem& AddConjuring(Object& parent);

// Streams, which run for as long as their object is active.

ParticleSystem& AddSmoke(Object& parent);
ParticleSystem& AddFire(Object& parent);
/// Smoke, whose child 0 is a fire that has not been switched on.
ParticleSystem& AddSmokeAndFire(Object& parent);
/// What a rocket leaves behind it.
ParticleSystem& AddExhaustTrail(Object& parent);
/// Falls on the ground about 100 below it.
ParticleSystem& AddSnow(Object& parent);
constexpr int kSnowflakes = 2500;
/// Rockets that burst about 45 up. Its `rate` starts at 0.
ParticleSystem& AddFireworkRockets(Object& parent);

/// Its `rate` is that of a full skid; the wheel scales it.
ParticleSystem& AddTyreSmoke(Object& parent);
/// Streaks that fly past a camera put on `parent`, looking along its +Z. Switched off.
ParticleSystem& AddRushingAir(Object& parent);

} // namespace vex::effects
