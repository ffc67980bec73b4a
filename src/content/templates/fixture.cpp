/*
 * Places a solid prop without a physics body, its collider taken from the bounds of its mesh.
 */
#include "content/templates/fixture.h"

#include "content/models/attach_mesh.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"

namespace vex {

Object& NewFixture(std::string name, const Spot& spot, MeshPtr mesh)
{
    Object& fixture = NewObject(std::move(name), spot.position, spot.Rotation());
    fixture.SetLayer(layer::kCullFar);
    // Has to come before the mesh is moved away below; a null mesh would crash here.
    fixture.Add<BoxCollider>(mesh->LocalBounds().Size(), mesh->LocalBounds().Center());
    ShowMesh(fixture, std::move(mesh));
    return fixture;
}

} // namespace vex
