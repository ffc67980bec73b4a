/*
 * Supplies the scenery, loose bodies and event counter that the physics tests share. Block, Ground
 * and TiledFloor make colliders without a body, which stay put, while Loose adds a Body so that
 * physics moves the object. An Ear on an object counts contacts and triggers in the same fields,
 * and tests read them after advancing time.
 */
#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace vex {

class PhysicsTest : public EngineTest {
public:
    /// Far from the origin, where floats are coarse, as at the edge of the map.
    static constexpr Vec3 kFarAway{80.0f, 0.0f, -2500.0f};

    static BoxCollider& Block(Vec3 center, Vec3 size, Quat rotation = {})
    {
        return NewObject("Block", center, rotation).Add<BoxCollider>(size);
    }

    /// Its top is at y = 0.
    static BoxCollider& Ground() { return Block({0, -1, 0}, {6000, 2, 6000}); }

    /// A level floor of small tiles at y = 0, full of seams.
    static MeshCollider& TiledFloor(bool ofTriangles, Vec3 center = {})
    {
        std::vector<OrientedBox> boxes;
        std::vector<Triangle> triangles;
        for (int row = -30; row < 30; ++row) {
            for (int column = -30; column < 30; ++column) {
                const Vec3 corner(column, 0, row);
                if (ofTriangles) {
                    triangles.push_back({corner, corner + kForward, corner + kRight});
                    // The two triangles share the diagonal from corner + kForward to corner +
                    // kRight, so a tile has a seam inside it as well as at its edges.
                    triangles.push_back({corner + kRight, corner + kForward, corner + kRight + kForward});
                } else {
                    // The center lies half a unit down, which brings the top of a unit box to y =
                    // 0, level with the triangles.
                    boxes.push_back({corner - kUp * 0.5f});
                }
            }
        }
        return NewObject("Floor", center).Add<MeshCollider>(CollisionShape::Scenery(boxes, triangles));
    }

    // The extra arguments go to the collider, which is added before the body.
    template <class Shape = BoxCollider, class... Args>
    static Body& Loose(Vec3 position, Args... args)
    {
        Object& object = NewObject("Loose", position);
        object.Add<Shape>(args...);
        return object.Add<Body>();
    }
};

/// Counts what its object hears.
class Ear : public Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    std::optional<Contact> first;

    void OnContactEnter(const Contact& contact) override
    {
        // The old count is compared, so only the first contact is kept, and only if no trigger was
        // entered before it.
        if (enters++ == 0)
            first = contact;
    }

    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact&) override { ++exits; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

} // namespace vex

// A failure evaluates actual again to print it, so an argument that builds or moves something does
// so again then.
#define EXPECT_VEC_NEAR(actual, expected, tolerance)                                                                   \
    EXPECT_LE(Distance(actual, expected), tolerance) << (actual).x << ", " << (actual).y << ", " << (actual).z
