/*
 * Cuts a mesh's triangles into batches that can be skipped or drawn in part. Classify finds each
 * triangle's grid cell, facing and size class; SortIntoBatches sorts by these, starts a batch
 * wherever cell or facing changes, and totals the indices per size class. NumberInOrderOfUse must
 * come last, because the steps before it look vertices up by the mesh's own numbers. CountDownTo
 * and Faces then answer from a batch's totals and bounds, in the mesh's own space.
 */
#include "engine/render/mesh_batches.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace vex {
namespace {

constexpr float kLargestPiece = 16.0f; ///< Class 0 is this and up; each two classes down halve the size.
constexpr float kCellSize = 48.0f;
constexpr float kLeastWallArea = 6.0f;
constexpr size_t kLeastToSplit = 200; ///< Triangles. Under this, more draws cost more than they save.
constexpr float kGlowWeight = 4.0f;   ///< A lit window shows from farther off than its area suggests.
// Face::facing is an index into this. The zero entry must stay at kMixedFacing: its dot product
// with a normal is 0, so FacingOf never matches it, and Faces accepts it from anywhere.
constexpr Vec3 kFacings[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, 0, 0}, {0, 1, 0}};
constexpr uint8_t kMixedFacing = 5;

// Rounds towards the smaller class. A size of 10 gives 2 * log2(1.6) = 1.36 and so class 2, which
// reaches down to 8. A size of 0 gives infinity, which the minimum turns into the last class, 19.
uint8_t SizeClass(float size)
{
    const float halvings = std::log2(kLargestPiece / size);
    return halvings > 0 ? static_cast<uint8_t>(std::min(std::ceil(2 * halvings), MeshBatch::kSizeClasses - 1.0f)) : 0;
}

uint8_t FacingOf(Vec3 normal)
{
    // Scaling the limit by the length spares normalizing. A triangle without area has a zero
    // normal, fails the strict comparison and counts as mixed.
    const float nearlyAll = 0.99999f * glm::length(normal);
    for (std::size_t i = 0; i < std::size(kFacings); ++i) {
        if (glm::dot(normal, kFacings[i]) > nearlyAll)
            return static_cast<uint8_t>(i);
    }
    return kMixedFacing;
}

/// Groups vertices into pieces: those that share a triangle or a place.
class Pieces {
public:
    explicit Pieces(const Mesh& mesh) : parents(mesh.vertices.size())
    {
        std::iota(parents.begin(), parents.end(), 0u);
        JoinCoincident(mesh.vertices);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Join(mesh.indices[i], mesh.indices[i + 1]);
            Join(mesh.indices[i], mesh.indices[i + 2]);
        }
    }

    uint32_t Of(uint32_t vertex)
    {
        // Each step also points the vertex at its grandparent, which shortens later lookups, so
        // even a lookup writes to `parents`.
        while (parents[vertex] != vertex)
            vertex = parents[vertex] = parents[parents[vertex]];
        return vertex;
    }

private:
    void Join(uint32_t a, uint32_t b) { parents[Of(b)] = Of(a); }

    void JoinCoincident(const std::vector<Vertex>& vertices)
    {
        constexpr uint32_t kFree = ~0u;
        // At least half of the slots stay free, so the probing below is sure to end.
        std::vector<uint32_t> table(std::bit_ceil(vertices.size() * 2), kFree);
        for (uint32_t i = 0; i < vertices.size(); ++i) {
            const Vec3 position = vertices[i].position;
            size_t slot = Hash(position) & (table.size() - 1);
            while (table[slot] != kFree && vertices[table[slot]].position != position)
                slot = (slot + 1) & (table.size() - 1);
            if (table[slot] == kFree)
                table[slot] = i;
            else
                Join(table[slot], i);
        }
    }

    static size_t Hash(Vec3 position)
    {
        // Adding 0.0f turns -0 into +0, since the two compare equal and so must hash alike.
        uint64_t hash = 0;
        for (int axis = 0; axis < 3; ++axis)
            hash = (hash + std::bit_cast<uint32_t>(position[axis] + 0.0f)) * 0x9e3779b97f4a7c15u;
        return hash >> 36;
    }

    std::vector<uint32_t> parents;
};

struct Face {
    uint32_t firstIndex;
    int16_t cellX = 0;
    int16_t cellZ = 0;
    uint8_t facing = kMixedFacing;
    uint8_t sizeClass = 0;

    // Cell 1, 2 with facing 6 gives 0x1000206. Order appends the size class as the lowest byte, so
    // a batch stays together with its largest pieces first.
    uint64_t Batch() const { return uint64_t{uint16_t(cellX)} << 24 | uint64_t{uint16_t(cellZ)} << 8 | facing; }
    uint64_t Order() const { return Batch() << 8 | sizeClass; }
};

std::vector<Face> Classify(const Mesh& mesh)
{
    const bool hasBones = std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return vertex.bone != 0; });
    // Bones move vertices away from the places and directions measured here, so such a mesh stays
    // one mixed batch, still sorted by size.
    const bool isSplit = !hasBones && mesh.TriangleCount() >= kLeastToSplit;
    const Bounds& bounds = mesh.LocalBounds();
    // The extra 0.1% keeps a centre on the far edge inside the last cell, and the least span of 1
    // keeps a flat mesh from dividing by zero.
    const Vec3 span = glm::max(bounds.max - bounds.min, Vec3{1.0f}) * 1.001f;
    const Vec3 cellSize = span / glm::max(glm::round(span / kCellSize), Vec3{1.0f});

    Pieces pieces(mesh);
    std::vector<float> areas(mesh.vertices.size());
    std::vector<Face> triangles;
    triangles.reserve(mesh.TriangleCount());
    for (uint32_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vec3 normal = glm::cross(b - a.position, c - a.position);
        const bool glows = a.finish == Finish::Window || a.finish == Finish::Lamp;
        // Areas add up at the piece's root and are complete only after this loop, so size classes
        // need a second one. A piece of area 50 comes to sqrt(25) = 5, class 4; if it all glows,
        // to 10, class 2.
        areas[pieces.Of(mesh.indices[i])] += glm::length(normal) / 2 * (glows ? kGlowWeight : 1.0f);

        const Vec3 cell = ((a.position + b + c) / 3.0f - bounds.min) / cellSize;
        triangles.push_back(isSplit ? Face{i, int16_t(cell.x), int16_t(cell.z), FacingOf(normal)} : Face{i});
    }
    // About half of a piece's surface faces away.
    for (Face& triangle : triangles)
        triangle.sizeClass = SizeClass(std::sqrt(areas[pieces.Of(mesh.indices[triangle.firstIndex])] / 2));
    return triangles;
}

std::vector<Occluder> WallsOf(const Mesh& mesh)
{
    std::vector<Occluder> walls;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
        const Vec3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
        if (Length(Flat(normal)) / 2 >= kLeastWallArea)
            walls.push_back({corner(0), corner(1), corner(2)});
    }
    return walls;
}

/// A software driver shades a draw's vertices fastest when its indices cover a short unbroken range, so each batch,
/// and each run of its largest pieces, gets vertices of its own that lie together.
void NumberInOrderOfUse(const Mesh& mesh, BatchedMesh& batched)
{
    constexpr uint32_t kUnused = ~0u;
    std::vector<uint32_t> numbers(mesh.vertices.size(), kUnused);
    batched.vertices.reserve(mesh.vertices.size());
    for (uint32_t& index : batched.indices) {
        // Indices 7, 3, 7, 9 become 0, 1, 0, 2. A vertex that no triangle uses is left out.
        if (numbers[index] == kUnused) {
            numbers[index] = static_cast<uint32_t>(batched.vertices.size());
            batched.vertices.push_back(mesh.vertices[index]);
        }
        index = numbers[index];
    }
}

} // namespace

uint32_t MeshBatch::CountDownTo(float pieceSize) const
{
    return counts[SizeClass(pieceSize)];
}

bool MeshBatch::Faces(Vec3 eye) const
{
    // The batch's lowest plane along its facing decides, and the minimum finds it for negative
    // axes too. Facing -x with x from 10 to 14, the limit is -14: an eye at x = 12 passes, one at
    // 20 does not.
    return glm::dot(eye, facing) >= std::min(glm::dot(bounds.min, facing), glm::dot(bounds.max, facing));
}

BatchedMesh SortIntoBatches(const Mesh& mesh)
{
    std::vector<Face> triangles = Classify(mesh);
    std::ranges::stable_sort(triangles, {}, &Face::Order);

    BatchedMesh result{.occluders = WallsOf(mesh)};
    result.indices.reserve(mesh.indices.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Face& triangle = triangles[i];
        if (i == 0 || triangle.Batch() != triangles[i - 1].Batch()) {
            result.batches.push_back(
                {.first = static_cast<uint32_t>(result.indices.size()), .facing = kFacings[triangle.facing]});
        }
        MeshBatch& batch = result.batches.back();
        batch.counts[triangle.sizeClass] += 3;
        for (uint32_t corner = 0; corner < 3; ++corner) {
            result.indices.push_back(mesh.indices[triangle.firstIndex + corner]);
            batch.bounds.Include(mesh.vertices[result.indices.back()].position);
        }
    }
    // Counts of 6, 0 and 9 become 6, 6 and 15, so one lookup tells how much of the batch to draw.
    for (MeshBatch& batch : result.batches)
        std::partial_sum(batch.counts.begin(), batch.counts.end(), batch.counts.begin());
    NumberInOrderOfUse(mesh, result);
    return result;
}

BatchedMesh AsOneBatch(const Mesh& mesh)
{
    MeshBatch batch{.bounds = mesh.LocalBounds()};
    // With the full count in every class and a zero facing, CountDownTo and Faces leave nothing
    // out.
    batch.counts.fill(static_cast<uint32_t>(mesh.indices.size()));
    return {.indices = mesh.indices, .batches = {batch}};
}

} // namespace vex
