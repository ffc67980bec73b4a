/*
 * Builds the flat squares that tests use as scenery, either appended to a mesh or placed on an
 * object of their own.
 */
#pragma once

#include "engine/render/mesh_renderer.h"

namespace vex {

/// Adds a square that faces -Z.
inline void AddPanel(Mesh& mesh, Vec3 centre, float size, Vertex look = {})
{
    // Indices start after the vertices already there, so a mesh can take several squares.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        // The square is centred: size 2 reaches 1 to each side.
        look.position = centre + Vec3{corner - 0.5f, 0.0f} * size;
        look.normal = -kForward;
        look.uv = corner;
        mesh.vertices.push_back(look);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

inline MeshRenderer& NewPanel(Vec3 position, float size, const Vertex& look = {})
{
    MeshRenderer& renderer = NewObject("Panel", position).Add<MeshRenderer>();
    // The square sits at the local origin, so moving or turning the object moves or turns it about
    // its middle.
    AddPanel(renderer.OwnMesh(), {}, size, look);
    return renderer;
}

} // namespace vex
