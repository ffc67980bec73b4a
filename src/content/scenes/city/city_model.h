#pragma once

#include "content/scenes/city/kit/site.h"
#include "engine/render/material.h"

#include <optional>

namespace vex {

/// A finished site. A mesh is null where the site drew nothing of its kind.
struct CityChunk {
    std::optional<District> district; ///< The part that streams its detail; without one it is always there.
    MeshPtr ground, skyline, large, medium, small, lightPool, shade, tallGrass, water;
    SiteFittings fittings;
};

/// Every mesh and shape of the city. Scenes only make objects that point at these.
struct CityModel {
    std::vector<CityChunk> chunks;
    CollisionShapePtr land; ///< The flat ground and the hills.
    CollisionShapePtr seaBed;
    CollisionShapePtr buildings;  ///< All that stands on the ground and cannot be broken.
    CollisionShapePtr breakables; ///< Trees and fences, for navigation only.
    MeshPtr sea;
    MaterialPtr seaMaterial, lakeMaterial, treeMaterial, grassMaterial, lightPoolMaterial, shadeMaterial;
};

/// Built at the first call, and the same in every run.
const CityModel& TheCityModel();

constexpr float kFenceHeights[] = {1.1f, 1.3f, 2.6f}; ///< By FenceKind.
/// One panel, kFencePanelLength along x.
const MeshPtr& FenceMesh(FenceKind kind);

} // namespace vex
