#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/census.h"
#include "engine/math/bounds.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/pixel.h"

namespace vex {

namespace gl {
class MeshBuffers;
}

/// How a face answers to light. It is chosen per vertex so that a whole house or car is one draw.
enum class Finish : uint8_t {
    Matte,
    Glossy, ///< Catches the sky and the sun: glass, paint, water.
    Window, ///< Glossy by day, filled with warm lamplight at night.
    Lamp,   ///< Matte by day, shines in its own colour at night: lamps, signs.
    Unlit,  ///< Always shows its own colour.
};

constexpr int kTintCount = 6; ///< Per-instance colours of a MeshRenderer.
constexpr int kMaxBones = 24;
constexpr int8_t kNoTint = -1;

struct Vertex {
    Vec3 position{};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Pixel color{}; ///< Assign a Color.
    Vec2 uv{};     ///< (0, 0) is the texture's bottom left.
    Finish finish = Finish::Matte;
    int8_t tint = kNoTint; ///< Which of MeshRenderer::tints multiplies the colour.
    uint8_t bone = 0;      ///< Which of MeshRenderer::bones carries the vertex, whose position is then local to it.
    uint8_t sway = 0;      ///< How far a wind shader moves it: 0 not at all, 255 a tree top.
};

/// Triangles on the CPU. They reach the graphics device when first drawn.
class Mesh : public Counted<Mesh> {
public:
    std::vector<Vertex> vertices;
    /// Three to a triangle (a, b, c), clockwise seen from the front: its normal is cross(b - a, c - a).
    std::vector<uint32_t> indices;
    /// Triangles are drawn exactly as listed, and none is dropped for being small: for layers that overlap.
    bool keepsOrder = false;

    /// Call after editing a mesh that is already in use.
    void MarkChanged();
    /// Gives each vertex the mean normal of the triangles that use it.
    void RecalculateNormals();

    const Bounds& LocalBounds() const;
    /// The bounds of each bone's own vertices.
    const std::vector<Bounds>& BoneBounds() const;
    size_t TriangleCount() const { return indices.size() / 3; }
    /// A corner of the triangle nearest to a point, which tells what a hit there struck. Null for an empty mesh.
    const Vertex* SurfaceAt(Vec3 localPoint) const;

private:
    friend class gl::MeshBuffers;

    mutable std::optional<Bounds> bounds;
    mutable std::vector<Bounds> boneBounds;
    mutable GpuCopy<gl::MeshBuffers> gpu;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace vex
