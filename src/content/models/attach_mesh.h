#pragma once

#include "engine/render/mesh_renderer.h"

namespace vex {

/// Draws `mesh` at an object that exists already.
inline MeshRenderer& ShowMesh(Object& object, MeshPtr mesh, MaterialPtr material = {})
{
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

/// A new last child of `parent` that draws `mesh`.
inline Object& AttachMesh(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {}, Quat rotation = {})
{
    Object& child = parent.AddChild(std::move(name), position, rotation);
    ShowMesh(child, std::move(mesh));
    return child;
}

} // namespace vex
