#pragma once

#include "engine/scene/object.h"

namespace vex {

class GameManager;
class Rocket;

/// A rocket that trails fire and smoke, switched off until it is fired from `spawn`.
Rocket& NewRocket(Ref<Object> spawn);

/// The mark that a shot leaves on a wall.
Object& NewBulletHole();

/// Gives the hub its templates of grenades, snowballs, money and bullet holes.
void AddThrownThings(GameManager& hub);

} // namespace vex
