/*
 * Keeps the solids and painted patches that agents' ground is made from, and enters them in
 * nav::Land while the component is enabled. A change while running discards the Land, whose tiles
 * predate it.
 */
#include "engine/nav/nav_geometry.h"

#include "engine/nav/mesh/land.h"

namespace vex {

void NavGeometry::Add(CollisionShapePtr scenery, int area, Pose pose)
{
    solids.push_back({std::move(scenery), area, pose});
    if (IsRunning())
        nav::Land::Discard();
}

void NavGeometry::Add(const OrientedBox& box, int area)
{
    Add(CollisionShape::Scenery({box}), area);
}

void NavGeometry::Paint(const OrientedBox& region, int area)
{
    patches.push_back({region, area});
    if (IsRunning())
        nav::Land::Discard();
}

void NavGeometry::OnEnable()
{
    nav::Land::Include(*this);
}

void NavGeometry::OnDisable()
{
    nav::Land::Exclude(*this);
}

} // namespace vex
