#include "engine/render/mesh_batches.h"

#include <gtest/gtest.h>

#include "panels.h"

namespace vex {
namespace {

using Corners = std::array<std::array<float, 3>, 3>;

std::vector<Corners> TrianglesOf(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices)
{
    std::vector<Corners> triangles;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Corners& corners = triangles.emplace_back();
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec3 position = vertices.at(indices[i + corner]).position;
            corners[corner] = {position.x, position.y, position.z};
        }
    }
    std::ranges::sort(triangles);
    return triangles;
}

// Panels of two sizes in two clusters a cell apart, listed so that neighbours fall into different batches and sizes.
TEST(MeshBatchesTest, EachRunOfABatchDrawsVerticesThatLieTogether)
{
    Mesh mesh;
    for (int i = 0; i < 120; ++i) {
        const int pair = i / 2; // the two of a pair lie at one offset, each in its cluster
        AddPanel(mesh, {i % 2 * 80 + pair * 0.3f, 0, 0}, i % 3 == 0 ? 1.5f : 0.1f);
    }

    const BatchedMesh batched = SortIntoBatches(mesh);
    ASSERT_GT(batched.batches.size(), 1u);
    EXPECT_EQ(TrianglesOf(batched.vertices, batched.indices), TrianglesOf(mesh.vertices, mesh.indices));
    for (const MeshBatch& batch : batched.batches) {
        for (const uint32_t count : batch.counts) {
            if (count == 0)
                continue;
            const auto run = std::span(batched.indices).subspan(batch.first, count);
            std::vector<uint32_t> used(run.begin(), run.end());
            std::ranges::sort(used);
            used.erase(std::unique(used.begin(), used.end()), used.end());
            EXPECT_EQ(used.back() - used.front() + 1, used.size()) << "from index " << batch.first << ", " << count;
        }
    }
}

} // namespace
} // namespace vex
