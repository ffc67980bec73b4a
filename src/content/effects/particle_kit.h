#pragma once

#include "content/models/palette.h"
#include "engine/particles/particle_system.h"

/// The pieces that effects are put together from.
namespace vex::effects {

/// Cartoon debris falls faster than the real thing.
constexpr Vec3 kFalling{0, -16, 0};

inline const std::vector<Color> kRainbow{palette::kRed,  palette::kOrange, palette::kYellow, palette::kLime,
                                         palette::kTeal, palette::kBlue,   palette::kPurple, palette::kPink};

/// A system on a new child that throws `count` particles in all directions when played.
ParticleSystem& NewBurst(Object& parent, std::string name, int count);
/// A system on a new child that emits `rate` particles a second while it is active.
ParticleSystem& NewStream(Object& parent, std::string name, Spread rate);

/// Makes the particles tumbling solids, which shrink away in place of fading.
void MakeSolid(ParticleSystem& system, MeshPtr mesh, float spin);
/// Makes the particles bright streaks along their flight.
void MakeStreaks(ParticleSystem& system, float seconds);
/// Makes the particles leave upwards, within `coneAngle` degrees.
void AimUp(ParticleSystem& system, float coneAngle);

// White solids about 1 across. The blob is smooth, or a cloud of them would look like a heap of rocks.
MeshPtr BlobMesh();
MeshPtr ChipMesh();
MeshPtr PlankMesh();
MeshPtr LeafMesh();
MeshPtr PaperMesh();

} // namespace vex::effects
