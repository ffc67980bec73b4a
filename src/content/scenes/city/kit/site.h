#pragma once

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/trees.h"
#include "content/scenes/city/places.h"
#include "engine/math/random.h"
#include "engine/physics/collision_shape.h"

namespace vex {

enum class FenceKind { Picket, Rail, Wire };
constexpr float kFencePanelLength = 4.0f;

/// What a site holds besides its meshes, in world space.
struct SiteFittings {
    struct Tree {
        TreeKind kind;
        Spot spot;
        float scale = 1;
    };
    struct FencePanel {
        FenceKind kind;
        Spot spot; ///< It runs along the spot's x axis.
        float length = kFencePanelLength;
    };
    struct Rotor {
        MeshPtr mesh;
        Spot spot;
        Vec3 axis;
        float degreesPerSecond = 0;
    };
    struct Clock {
        Spot spot;
        float radius = 1;
    };

    std::vector<OrientedBox> solids;
    std::vector<OrientedBox> rooms;
    std::vector<Tree> trees;
    std::vector<FencePanel> fences;
    std::vector<Rotor> rotors;
    std::vector<Clock> clocks;
};

/// One piece of the city under construction. Its builders and fittings share a frame, in which y = 0 is usually the
/// street and a building's front is the plane z = 0, facing +Z.
///
/// Detail is laid over `skyline` and never replaces it, so a distant building is simply one whose detail is culled.
class Site {
public:
    /// Keeps a frame entered while it lives.
    class [[nodiscard]] Scope {
    public:
        Scope(Site& site, const Spot& spot);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Site& site;
        Spot outer;
    };

    explicit Site(std::uint64_t seed) : rng(seed) {}

    MeshBuilder ground;    ///< Always drawn; casts no shadow.
    MeshBuilder skyline;   ///< Always drawn: walls, roofs, window panes.
    MeshBuilder large;     ///< Streamed, like all below: signs, awnings, lamps.
    MeshBuilder medium;    ///< Window frames, fittings, markings.
    MeshBuilder small;     ///< Sills, flowers, goods.
    MeshBuilder lightPool; ///< Added to the scene by night.
    MeshBuilder shade;     ///< Soft darkness on the ground, which seats trees and walls in it.
    MeshBuilder tallGrass; ///< For the highest quality only.
    MeshBuilder water;
    MeshBuilder hull; ///< Never drawn: collision for what is not a box.
    SiteFittings fittings;
    Rng rng;

    /// Enters a frame within the current one.
    Scope Enter(Vec3 position, float yaw = 0) { return {*this, {position, yaw}}; }
    Scope Enter(const Spot& spot) { return {*this, spot}; }
    /// Enters a place's own frame, whatever the current one is.
    Scope Visit(Place place);
    Spot ToWorld(const Spot& local) const { return frame.Moved(local.position, local.yaw); }

    /// Paints the ground. Where covers overlap, give the upper one a higher `coat`.
    void Cover(Color color, Vec2 center, Vec2 size, int coat = 0);
    /// Covers a wide area with slabs of about `slab` across, each in its own tone.
    void Pave(Color color, Vec2 center, Vec2 size, float slab = 5, int coat = 0);
    /// Covers a wide area with uneven facets: sand, dirt, rough grass.
    void Mottle(Color color, Vec2 center, Vec2 size);
    /// The height at which to draw a coat of paint on the ground.
    static constexpr float CoatHeight(int coat) { return 0.012f * static_cast<float>(coat); }

    // Boxes here stand on `base`.

    void Solid(Vec3 base, Vec3 size);
    /// A solid box in the skyline.
    void Structure(Color color, Vec3 base, Vec3 size);
    /// A solid box that is drawn only from nearby.
    void Fitting(Color color, Vec3 base, Vec3 size);
    /// A solid slope that rises toward +Z.
    void Ramp(Color color, Vec3 base, Vec3 size);
    /// Marks a box as indoors.
    void Indoors(Vec3 base, Vec3 size);

    void Tree(TreeKind kind, Vec3 position, float scale = 1);
    /// Breakable panels from one point to another.
    void Fence(FenceKind kind, Vec3 from, Vec3 to);

private:
    std::array<MeshBuilder*, 10> Builders();
    OrientedBox BoxOn(Vec3 base, Vec3 size) const;
    void ShadeRound(Vec3 base, Vec3 size);

    Spot frame;
};

/// The middle of the `index`th of `count` equal shares of a `length` that is centred on 0.
constexpr float Share(int index, int count, float length)
{
    return length * ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f);
}

/// How many things `spacing` apart fit in a length; at least one.
constexpr int CountIn(float length, float spacing)
{
    return std::max(1, static_cast<int>(length / spacing));
}

/// The `index`th of `count` points round a level circle.
Vec3 OnCircle(int index, int count, float radius);

/// A level disc of radius 1 that fades from one colour at its centre to another at its rim.
MeshPtr SoftDisc(Color centre, Color rim);

/// The four walls of a box about the origin, front first.
std::array<Frontage, 4> WallsOf(float width, float depth, Vec3 center = {});

} // namespace vex
