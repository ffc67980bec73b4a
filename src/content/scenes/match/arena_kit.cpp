#include "content/scenes/match/arena_kit.h"

#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "engine/nav/nav_geometry.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"

#include <cmath>

namespace vex {

void ArenaGrounds::Solid(Color color, Vec3 center, Vec3 size, float yaw)
{
    mesh.Paint(color).Push(center, {0, yaw, 0}).Box({}, size).Pop();
    solids.push_back({center, size, Euler(0, yaw, 0)});
}

void ArenaGrounds::Ramp(Color color, Vec3 foot, float width, float height, float run, float yaw)
{
    const Quat turn = Euler(0, yaw, 0);
    const Vec3 middle = foot + turn * Vec3(0, height / 2, run / 2);
    mesh.Paint(color).Push(middle, {0, yaw, 0}).Wedge({}, {width, height, run}).Pop();
    const Quat slope = turn * Euler(-Degrees(std::atan2(height, run)), 0, 0);
    solids.push_back({middle - slope * kUp * 0.5f, {width, 1, std::hypot(height, run)}, slope});
}

void ArenaGrounds::Crate(Vec3 base, float size, float yaw)
{
    const Vec3 center = base + kUp * (size / 2);
    Solid(palette::kWood, center, Vec3(size), yaw);
    mesh.Paint(palette::kBrown).Push(center, {0, yaw, 0});
    for (const float side : {-1.0f, 1.0f})
        mesh.Box({0, 0, side * size / 2}, {size * 0.98f, size * 0.14f, 0.04f});
    mesh.Pop();
}

void ArenaGrounds::Finish(Object& object)
{
    object.SetLayer(layer::kGround);
    ShowMesh(object, mesh.Build());
    const CollisionShapePtr shape = CollisionShape::Scenery(std::move(solids));
    object.Add<MeshCollider>(shape);
    object.Add<NavGeometry>().Add(shape);
}

Ref<Object> AddSpawnPoint(Object& parent, const std::string& name, Vec3 position, float yaw)
{
    return parent.AddChild(name, position, Euler(0, yaw, 0));
}

} // namespace vex
