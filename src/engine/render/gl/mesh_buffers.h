#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/mesh_batches.h"

namespace vex::gl {

/// A Mesh's copy on the graphics device.
class MeshBuffers {
public:
    /// Binds the mesh for drawing, first uploading it if need be, and gives its batches.
    static const std::vector<MeshBatch>& Bind(const Mesh& mesh);

    MeshBuffers();

private:
    void Upload(const Mesh& mesh, bool isFirstTime);

    Handle vertexArray{Kind::VertexArray};
    Handle vertexBuffer{Kind::Buffer};
    Handle indexBuffer{Kind::Buffer};
    std::vector<MeshBatch> batches;
};

} // namespace vex::gl
