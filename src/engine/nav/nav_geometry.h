#pragma once

#include "engine/physics/collision_shape.h"
#include "engine/scene/object.h"

#include <cstdint>

namespace vex {

/// Each has a mesh of its own: cars keep farther from walls. It is areas that keep them off the pavement.
enum class NavKind { Person, Car };

/// Areas are numbered 0 to 15, and the game gives them their meanings. Bit n of a mask allows area n.
using AreaMask = std::uint16_t;
constexpr AreaMask kAllAreas = 0xFFFF;
constexpr AreaMask AreaBit(int area)
{
    return static_cast<AreaMask>(1 << area);
}

/// In place of an area: no agent may stand there.
constexpr int kBlockedArea = -1;

/// The ground and obstacles that agents know of while this component is enabled, in world space. It is apart from the
/// colliders so that it can hold the whole city while scenery streams in and out. Adding is cheap, because meshes are
/// built a tile at a time where agents need them; but any change discards the tiles built so far.
class NavGeometry : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// Whatever is flat enough to stand on becomes `area`, and the rest is in the way.
    void Add(CollisionShapePtr scenery, int area = 0, Pose pose = {});
    void Add(const OrientedBox& box, int area = 0);

    /// Gives an area to all ground within an upright box: a road, a crossing, a pond. Later paint covers earlier.
    void Paint(const OrientedBox& region, int area);

    void OnEnable() override;
    void OnDisable() override;

    struct Solid {
        CollisionShapePtr shape;
        int area = 0;
        Pose pose;
    };

    struct Patch {
        OrientedBox region;
        int area = 0;
    };

    const std::vector<Solid>& Solids() const { return solids; }
    const std::vector<Patch>& Patches() const { return patches; }

private:
    std::vector<Solid> solids;
    std::vector<Patch> patches;
};

} // namespace vex
