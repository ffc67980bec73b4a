#pragma once

#include "content/scenes/city/city_plan.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace vex {

/// A prop that stands at `spot`, solid as the box round its mesh and drawn from as far off as a tree.
Object& NewFixture(std::string name, const Spot& spot, MeshPtr mesh);

} // namespace vex
