#pragma once

#include "content/models/mesh_builder.h"
#include "engine/physics/collision_shape.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace vex {

/// Solid scenery, drawn and collided alike, in the local space of the object it is given to.
struct ArenaGrounds {
    MeshBuilder mesh;
    std::vector<OrientedBox> solids;

    void Solid(Color color, Vec3 center, Vec3 size, float yaw = 0.0f);
    /// A ramp from `foot` on the ground, `run` long along its yaw, up to `height`.
    void Ramp(Color color, Vec3 foot, float width, float height, float run, float yaw);
    /// A crate of cover, standing on `base`.
    void Crate(Vec3 base, float size, float yaw = 0.0f);
    /// Shows and collides all of it on `object`.
    void Finish(Object& object);
};

/// Adds a spawn point facing `yaw`, named `name` and a number.
Ref<Object> AddSpawnPoint(Object& parent, const std::string& name, Vec3 position, float yaw);

} // namespace vex
