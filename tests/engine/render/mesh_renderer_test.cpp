/*
 * Checks that the colour a renderer reports for a point on its mesh respects the repeat of the
 * texture.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace vex {
namespace {

using MeshRendererTest = EngineTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

TEST_F(MeshRendererTest, TheColourAtAPointWrapsRoundATiledTexture)
{
    // A ground tile with its texture repeated four times each way.
    auto tile = std::make_shared<Mesh>();
    // The uv of each corner equals its x and z, which makes the expected texture position easy to
    // work out.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        tile->vertices.push_back({.position = {corner.x, 0, corner.y}, .color = kWhite, .uv = corner});
    tile->indices = {0, 1, 2, 0, 2, 3};
    Bitmap checks(2, 2, kBlack);
    checks.At(0, 0) = kRed;
    checks.At(1, 1) = kBlue;
    auto material = std::make_shared<Material>();
    material->texture = std::make_shared<Texture>(checks);
    material->textureScale = {4, 4};

    MeshRenderer& ground = NewObject("Ground").Add<MeshRenderer>();
    ground.mesh = tile;
    ground.material = material;
    EXPECT_EQ(ground.ColorAt({0.05f, 0, 0.05f}), kRed);
    // At the far corner the uv of 1 times the scale of 4 gives 4, which wraps to 0 and so to the
    // red pixel. Clamping to the edge would give the blue one at (1, 1).
    EXPECT_EQ(ground.ColorAt({0.95f, 0, 0.95f}), kRed) << "the far corner is four whole repeats along";
}

} // namespace
} // namespace vex
