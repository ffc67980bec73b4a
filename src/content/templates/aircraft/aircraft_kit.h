#pragma once

#include "engine/audio/sound_source.h"

// What the builders of airplanes and helicopters share.

namespace vex {

constexpr Vec3 kMirrorX{-1, 1, 1};

/// The trigger that offers an aircraft to the player.
Object& AddAircraftDoor(Object& aircraft, std::string name, float radius);

SoundSource& AddAircraftSound(Object& object, SoundClip clip);
/// It starts silent.
SoundSource& AddAircraftLoop(Object& object, SoundClip clip);

/// A weapon mount that faces its line of fire, and shows its missile if it has one.
Object& AddMount(Object& parent, Vec3 position, Quat rotation, bool hasMissile);

/// A blurred disc about the y axis.
Object& AddBlur(Object& parent, Quat rotation, float radius);

} // namespace vex
