/*
 * Keeps a component in the roster of model sources while it is enabled, and empties meshes for
 * refilling.
 */
#include "engine/render/model_source.h"

#include "engine/render/drawables.h"

namespace vex {

void ModelSource::OnEnable()
{
    drawables.sources.Add(*this, seat);
}

void ModelSource::OnDisable()
{
    drawables.sources.Remove(seat);
}

Mesh& ModelSource::Emptied(MeshPtr& mesh)
{
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    mesh->keepsOrder = true;
    // Clearing keeps the vectors' memory, so refilling a mesh of similar size need not allocate.
    mesh->vertices.clear();
    mesh->indices.clear();
    mesh->MarkChanged();
    return *mesh;
}

} // namespace vex
