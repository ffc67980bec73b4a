/*
 * Uploads a mesh to the graphics device when it is first bound, when its context has been
 * replaced, or when it has been marked stale. A first upload may sort the triangles into batches;
 * later ones send them as a single batch. The batches and occluders kept here describe the
 * uploaded indices, so they are replaced together with them.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <cstddef>

namespace vex::gl {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    GLboolean isNormalized;
    size_t offset;
};

/// In the order of the vertex shader's locations.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},       {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},   {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, finish)}, // With the tint, bone and sway that follow it.
};

template <class T>
void Fill(GLenum target, const std::vector<T>& data, GLenum usage)
{
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

} // namespace

MeshBuffers::MeshBuffers()
{
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // The vertex array records this binding, so binding the vertex array alone is enough to draw.
    // The vertex buffer is recorded by each attribute pointer instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    for (GLuint location = 0; location < std::size(kAttributes); ++location) {
        const Attribute& attribute = kAttributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.isNormalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

const MeshBuffers& MeshBuffers::Bind(const Mesh& mesh)
{
    GpuCopy<MeshBuffers>& gpu = mesh.gpu;
    const bool isFirstTime = !gpu.data || !gpu.data->vertexArray.IsAlive();
    if (isFirstTime)
        gpu.data = std::make_shared<MeshBuffers>();
    // Must come before the upload, which binds no index buffer and fills the one belonging to the
    // bound vertex array.
    glBindVertexArray(gpu.data->vertexArray.Id());
    // The exchange stands first so that the flag is cleared on a first upload too. Otherwise the
    // next bind would upload again and replace the sorted batches with one.
    if (std::exchange(gpu.isStale, false) || isFirstTime)
        gpu.data->Upload(mesh, isFirstTime);
    return *gpu.data;
}

void MeshBuffers::Upload(const Mesh& mesh, bool isFirstTime)
{
    // A mesh that has changed once will change again: sorting it each time would cost more than it saves.
    BatchedMesh batched = isFirstTime && !mesh.keepsOrder ? SortIntoBatches(mesh) : AsOneBatch(mesh);
    const GLenum usage = isFirstTime ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // No vertices in the batched mesh means that its indices refer to the mesh's own.
    Fill(GL_ARRAY_BUFFER, batched.vertices.empty() ? mesh.vertices : batched.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, batched.indices, usage);
    batches = std::move(batched.batches);
    occluders = std::move(batched.occluders);
}

} // namespace vex::gl
