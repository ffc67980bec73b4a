#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/mesh_batches.h"

namespace vex::gl {

/// A Mesh's copy on the graphics device.
class MeshBuffers {
public:
    /// Binds the mesh for drawing, first uploading it if need be.
    static const MeshBuffers& Bind(const Mesh& mesh);

    MeshBuffers();

    std::vector<MeshBatch> batches;
    std::vector<Occluder> occluders;

private:
    void Upload(const Mesh& mesh, bool isFirstTime);

    Handle vertexArray{Kind::VertexArray};
    Handle vertexBuffer{Kind::Buffer};
    Handle indexBuffer{Kind::Buffer};
};

} // namespace vex::gl
