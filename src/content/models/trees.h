#pragma once

#include "engine/render/mesh.h"

namespace vex {

enum class TreeKind { Round, Blossom, Autumn, Poplar, Pine, Palm, Dead };

/// About 7 tall, standing on its origin, with a crown that sways. Each kind is built once.
const MeshPtr& TreeMesh(TreeKind kind);

} // namespace vex
