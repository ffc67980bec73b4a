#pragma once

#include "engine/render/mesh.h"
#include "game/core/figure.h"

/// Where each part of the body lies on a suit. The painter and the meshes both go by this.
namespace vex::suit {

struct Patch {
    int x;
    int y;
    int width;
    int height;
};

constexpr Patch Whole(Band band)
{
    return {0, band.firstRow, kWidth, band.rows};
}

constexpr int kTorsoSize = 16;
constexpr Patch kFront{0, kShirt.firstRow, kTorsoSize, kTorsoSize};
constexpr Patch kBack{kTorsoSize, kShirt.firstRow, kTorsoSize, kTorsoSize};
constexpr Patch kForearm{0, kShirt.firstRow + kTorsoSize, 6, 8};
constexpr Patch kUpperArm{0, kForearm.y + kForearm.height, 6, 8};
constexpr Patch kShin{0, kTrousers.firstRow, 6, 6};
constexpr Patch kThigh{0, kShin.y + kShin.height, 6, 6};
constexpr Patch kSeat{0, kThigh.y + kThigh.height, kTorsoSize, 4};

/// Stretches `front` over the mesh as seen from the front, and `back` over the faces that look backward.
MeshPtr Wrapped(MeshPtr mesh, Patch front, Patch back);

inline MeshPtr Wrapped(MeshPtr mesh, Patch patch)
{
    return Wrapped(std::move(mesh), patch, patch);
}

} // namespace vex::suit
