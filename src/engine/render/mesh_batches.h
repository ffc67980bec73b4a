#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"

namespace vex {

/// A run of a mesh's triangles that lie near each other and face the same way, largest pieces first. Without a GPU
/// each triangle costs CPU time even when it ends up unseen, so whole runs and their tails are skipped beforehand.
struct MeshBatch {
    static constexpr int kSizeClasses = 20;

    /// How many indices from `first` make up the pieces that are at least about this wide.
    uint32_t CountDownTo(float pieceSize) const;
    /// Whether any triangle can show its front to an eye here.
    bool Faces(Vec3 eye) const;

    uint32_t first = 0;
    std::array<uint32_t, kSizeClasses> counts{}; ///< Running totals, from the largest class of piece down.
    Bounds bounds{};
    Vec3 facing{}; ///< The axis that all its triangles face along, or zero for a mixed batch.
};

struct BatchedMesh {
    std::vector<Vertex> vertices; ///< Renumbered in the order the indices use them, or empty for the mesh's own.
    std::vector<uint32_t> indices;
    std::vector<MeshBatch> batches;
    std::vector<Occluder> occluders;
};

/// A piece is a set of triangles joined at their corners. Pieces are dropped whole, so nothing ever shows a hole.
BatchedMesh SortIntoBatches(const Mesh& mesh);
BatchedMesh AsOneBatch(const Mesh& mesh);

} // namespace vex
