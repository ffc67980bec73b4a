#pragma once

#include "engine/physics/collider.h"

namespace vex {

/// The parts of the capsule that met something during a move.
struct MoveFlags {
    bool sides = false;
    bool above = false;
    bool below = false;

    bool IsOnlyBelow() const { return below && !sides && !above; }
};

struct MoverHit {
    Ref<Collider> collider;
    Ref<Body> body; ///< Empty for scenery.
    Vec3 point;
    Vec3 normal;
};

/// An upright capsule, soles at its object's origin, that goes where it is told as far as the world lets it: it slides
/// along walls, walks up slopes, kerbs and stairs, and keeps to the ground on the way down. It needs no Body. To
/// others it is a solid collider that they cannot push, and it sets off triggers.
class CharacterMover : public CapsuleCollider {
public:
    float stepHeight = 0.4f;  ///< The tallest ledge it walks onto. Follows the object's scale.
    float slopeLimit = 50.0f; ///< Degrees. It cannot climb a steeper face, and slides down it.

    explicit CharacterMover(float radius = 0.4f, float height = 2.0f)
        : CapsuleCollider(radius, height, {0.0f, height * 0.5f, 0.0f})
    {
    }

    /// Gravity is the caller's to add: the mover is grounded only by a move that presses down.
    MoveFlags Move(Vec3 motion);

    /// These three tell of the last move.
    bool IsGrounded() const { return last->isGrounded; }
    Vec3 Velocity() const { return last->velocity; }
    std::vector<MoverHit> Hits() const { return last->hits; }

private:
    struct Outcome {
        bool isGrounded = false;
        float groundDepth = 0.0f; ///< How far above the soles the ground holds it: on an edge, more than 0.
        Vec3 velocity;
        std::vector<MoverHit> hits;
    };

    bool IsCharacter() const override { return true; }

    Transient<Outcome> last;
};

} // namespace vex
