/*
 * Finds a model's box in the world, from the whole mesh or, once it has bones, from the box of
 * each bone's part.
 */
#include "engine/render/model.h"

namespace vex {

Bounds Model::WorldBounds() const
{
    if (bones.empty())
        return mesh->LocalBounds().Transformed(toWorld);
    Bounds bounds;
    const std::vector<Bounds>& parts = mesh->BoneBounds();
    for (size_t i = 0; i < std::min(bones.size(), parts.size()); ++i)
        bounds.Include(parts[i].Transformed(bones[i]));
    return bounds;
}

} // namespace vex
