#pragma once

#include "engine/math/math.h"

namespace vex {

constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

/// Gravity and the layers' rules outlive scenes.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Whether colliders on two layers meet, as solids or as triggers. At first all do. Queries use their own masks.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);

/// For the frame loop: moves the bodies, and then delivers contacts and triggers.
void SimulatePhysics(float step);
void DeliverContacts();

/// How many colliders and bodies are running.
int RunningActorCount();

/// For a new engine, once no object is left: restores the default gravity and layer rules.
void ResetPhysics();

} // namespace vex
