#pragma once

#include "content/scenes/city/kit/site.h"
#include "engine/render/material.h"

namespace vex {

/// Unseen walls stand round this.
constexpr Plot kWorld{-2000, -3500, 2000, 1500};

/// The island's shore and hills, outside kFlatLand, with their woods. Call it in the world's frame.
void RaiseTerrain(Site& site);
/// A wooded rock standing on the sea bed.
void RaiseIslet(Site& site, Vec3 base, float radius);

MeshPtr SeaMesh();
/// Rippled water whose texture repeats `repeats` times across each quad.
MaterialPtr WaterMaterial(float repeats);

} // namespace vex
