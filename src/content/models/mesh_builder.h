#pragma once

#include "engine/render/mesh.h"

#include <span>
#include <string_view>
#include <vector>

namespace vex {

/// The direction along which a round or extruded shape runs.
enum class Along { X, Y, Z };

/// Makes flat-shaded meshes out of primitives. Each shape takes the current brush (colour, finish, tint, bone, sway)
/// and the current frame. Shapes are placed by their centres unless they say otherwise; sizes are full sizes.
class MeshBuilder {
public:
    using Points = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    // The brush.

    /// Also ends any tint.
    MeshBuilder& Paint(Color color, Finish finish = Finish::Matte);
    /// Paints with one of MeshRenderer::tints, times `shade`.
    MeshBuilder& Tint(int slot, Color shade = kWhite, Finish finish = Finish::Matte);
    /// Paint that shines at night.
    MeshBuilder& Glow(Color color) { return Paint(color, Finish::Lamp); }
    MeshBuilder& Bone(int bone);
    /// From 0, still, to 1, a tree top in the wind.
    MeshBuilder& Sway(float amount);

    // The frame.

    /// Enters a frame within the current one, until Pop. A negative scale mirrors.
    MeshBuilder& Push(Vec3 position, Vec3 angles = {}, Vec3 scale = kOne);
    MeshBuilder& Push(const Mat4& transform);
    MeshBuilder& Pop();

    /// Calls `draw()` twice: as it is, and mirrored in x.
    template <class Draw>
    MeshBuilder& Mirrored(Draw&& draw)
    {
        draw();
        Push({}, {}, {-1, 1, 1});
        draw();
        return Pop();
    }

    // Flat shapes, seen from one side.

    /// A convex polygon, clockwise seen from the front.
    MeshBuilder& Face(std::span<const Vec3> corners);
    MeshBuilder& Tri(Vec3 a, Vec3 b, Vec3 c);
    /// A texture lies on it with (0, 0) at `a`, (0, 1) at `b` and (1, 1) at `c`.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// An upright rectangle facing +Z.
    MeshBuilder& Panel(Vec3 center, Vec2 size);
    /// A level rectangle facing up; `size` is along x and z.
    MeshBuilder& Tile(Vec3 center, Vec2 size);
    /// Faces the positive side of `axis`. With a `hole` radius it is a ring.
    MeshBuilder& Disc(Vec3 center, float radius, Along axis = Along::Y, int sides = 12, float hole = 0.0f);

    // Solids.

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box standing on `base`, without an underside.
    MeshBuilder& Block(Vec3 base, Vec3 size);
    /// A box with every edge cut back by `bevel`.
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    /// A box whose top measures `topSize` in x and z and is moved by `topShift`. A top of no width is a ridge.
    MeshBuilder& TaperBox(Vec3 center, Vec3 size, Vec2 topSize, Vec2 topShift = {});
    /// A ramp that rises toward +Z.
    MeshBuilder& Wedge(Vec3 center, Vec3 size);
    MeshBuilder& Cylinder(Vec3 center, float radius, float length, Along axis = Along::Y, int sides = 10);
    /// Narrows toward the positive side of `axis`, to `tipRadius`.
    MeshBuilder& Cone(Vec3 center, float radius, float length, float tipRadius = 0.0f, Along axis = Along::Y,
                      int sides = 10);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
    /// The upper half of an ellipsoid, open below.
    MeshBuilder& Dome(Vec3 base, Vec3 radii, int sides = 10);
    /// `from` and `to` are the centres of its round ends.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, Along axis = Along::Y, int sides = 12,
                       int tubeSides = 6);
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
    MeshBuilder& TaperRod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// Spins (radius, height) points about `axis`. List them up the outside; a radius of 0 closes an end.
    MeshBuilder& Lathe(Vec3 origin, const Outline& profile, Along axis = Along::Y, int sides = 10);
    /// Thickens an outline, which may be concave and run either way round. Its points are (z, y) along X, a side
    /// view; (x, z) along Y, a plan; and (x, y) along Z.
    MeshBuilder& Extrude(Vec3 center, const Outline& outline, float thickness, Along axis = Along::Z);
    /// Skins cross-sections with the same number of points, and closes both ends. They may run either way round.
    MeshBuilder& Loft(const std::vector<Points>& sections);

    /// Sign lettering in capitals, centred, read from +Z. It shrinks to fit `maxWidth`.
    MeshBuilder& Text(std::string_view text, Vec3 center, float height, float maxWidth = 1e9f);
    /// Adds another mesh in the current frame, in its own paint.
    MeshBuilder& Append(const Mesh& other);

    bool IsEmpty() const { return mesh.indices.empty(); }
    /// Hands over what has been drawn, and starts an empty mesh.
    MeshPtr Build();

private:
    struct Frame {
        Mat4 matrix;
        bool isMirrored = false;
    };

    MeshBuilder& PushAxis(Vec3 origin, Along axis);
    MeshBuilder& PushBetween(Vec3 from, Vec3 to);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void Cap(Points outline, bool isReversed);

    Mesh mesh;
    Vertex brush;
    Frame frame;
    std::vector<Frame> outerFrames;
};

} // namespace vex
