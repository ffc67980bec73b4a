#pragma once

#include "engine/render/mesh.h"

/// The goods that the spoof adverts sell. Each is about one unit tall, is centred on its origin and faces +Z.
namespace vex::novelties {

MeshPtr RubberDuck();
MeshPtr PetRock();
MeshPtr TinOfAir();
MeshPtr Doughnut();

} // namespace vex::novelties
