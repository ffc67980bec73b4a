#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

#include <string>

namespace vex {

class Body;
class GameManager;
class Rocket;

/// Out of the hand a thing is drawn larger, or it would be lost from sight after a few paces.
constexpr float kFlyingScale = 1.7f;

/// Puts a model on a fired or thrown thing and gives it a body.
Body& MakeProjectile(Object& object, MeshPtr mesh);
/// A small ball that bounces and rolls, as a template.
Object& NewBall(std::string name, MeshPtr mesh, float bounce, float angularDrag);
/// A ball that streaks through the air.
Object& NewBomb(std::string name, MeshPtr mesh, Color streak);
Object& NewBulletHole();

/// A rocket that trails fire and smoke, switched off until it is fired from `spawn`.
Rocket& NewRocket(Ref<Object> spawn);

/// Gives the hub its templates of grenades, snowballs, money and bullet holes.
void AddThrownThings(GameManager& hub);

} // namespace vex
