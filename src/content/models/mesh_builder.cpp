/*
 * Keeps the brush and the frame, and turns polygons into vertices and triangles. Flat shapes end
 * in Face, which moves the corners through the current frame, stamps each with a copy of the brush
 * and gives the whole polygon one normal. Push and Pop nest frames but leave the brush alone, so
 * paint set inside a frame lasts after it. Build empties the mesh and keeps the brush and frame.
 */
#include "content/models/mesh_builder.h"

#include <array>
#include <utility>

namespace vex {

MeshBuilder& MeshBuilder::Paint(Color color, Finish finish)
{
    return Tint(kNoTint, color, finish);
}

MeshBuilder& MeshBuilder::Tint(int slot, Color shade, Finish finish)
{
    brush.tint = static_cast<int8_t>(slot);
    brush.color = shade;
    brush.finish = finish;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone)
{
    brush.bone = static_cast<uint8_t>(bone);
    return *this;
}

MeshBuilder& MeshBuilder::Sway(float amount)
{
    brush.sway = Pixel::ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 angles, Vec3 scale)
{
    return Push(Compose(position, Euler(angles), scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& transform)
{
    outerFrames.push_back(frame);
    frame.matrix *= transform;
    // Taken from the whole matrix, so a mirror within a mirror counts as none: -1 times -1 is 1.
    frame.isMirrored = glm::determinant(Mat3(frame.matrix)) < 0.0f;
    return *this;
}

MeshBuilder& MeshBuilder::Pop()
{
    // Needs a Push to match it, as an empty stack has no back().
    frame = outerFrames.back();
    outerFrames.pop_back();
    return *this;
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    mesh.indices.push_back(a);
    // A mirror turns the winding round; swapping two corners turns it back, so the face still
    // shows its front.
    mesh.indices.push_back(frame.isMirrored ? c : b);
    mesh.indices.push_back(frame.isMirrored ? b : c);
}

MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners)
{
    constexpr std::array<Vec2, 4> kCornerUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    constexpr float kLeastAreaSquared = 1e-18f;

    auto& vertices = mesh.vertices;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Tips and ridges arrive as quads with repeated corners.
        if (corners[i] == corners[(i + 1) % corners.size()])
            continue;
        Vertex& vertex = vertices.emplace_back(brush);
        vertex.position = TransformPoint(frame.matrix, corners[i]);
        // Goes by the corner's place in the list as given, not as kept: when `b` and `c` of a quad
        // are equal, `b` is dropped and `c` still gets (1, 1).
        vertex.uv = kCornerUvs[i % kCornerUvs.size()];
    }

    const auto end = static_cast<uint32_t>(vertices.size());
    Vec3 area{};
    for (uint32_t i = first + 2; i < end; ++i) {
        const Vec3 origin = vertices[first].position;
        area += Cross(vertices[i - 1].position - origin, vertices[i].position - origin);
    }
    // Slivers must go before the division by Length(area) below, which could otherwise be by zero.
    if (LengthSquared(area) < kLeastAreaSquared) {
        vertices.resize(first);
        return *this;
    }

    // In a mirrored frame the cross product points out of the back, hence the negative length.
    const Vec3 normal = area / (frame.isMirrored ? -Length(area) : Length(area));
    for (uint32_t i = first; i < end; ++i)
        vertices[i].normal = normal;
    for (uint32_t i = first + 2; i < end; ++i)
        AddTriangle(first, i - 1, i);
    return *this;
}

MeshBuilder& MeshBuilder::Tri(Vec3 a, Vec3 b, Vec3 c)
{
    return Face(std::array{a, b, c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    return Face(std::array{a, b, c, d});
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size)
{
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 y{0, size.y / 2, 0};
    return Quad(center + x - y, center + x + y, center - x + y, center - x - y);
}

MeshBuilder& MeshBuilder::Tile(Vec3 center, Vec2 size)
{
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 z{0, 0, size.y / 2};
    return Quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

MeshBuilder& MeshBuilder::Append(const Mesh& other)
{
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The inverse transpose keeps normals square to their faces under uneven scale; it needs a
    // frame without a scale of 0.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(frame.matrix)));
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(frame.matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        mesh.vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3)
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    return *this;
}

MeshPtr MeshBuilder::Build()
{
    auto built = std::make_shared<Mesh>();
    built->vertices = std::exchange(mesh.vertices, {});
    built->indices = std::exchange(mesh.indices, {});
    built->vertices.shrink_to_fit();
    built->indices.shrink_to_fit();
    return built;
}

} // namespace vex
