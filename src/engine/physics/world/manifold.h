#pragma once

#include "engine/physics/world/piece.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace vex::physics {

/// Pieces nearer than this have contact points, which lets the solver stop them before they overlap.
constexpr float kContactMargin = 0.03f;

/// The contact points between two pieces. They are kept from step to step, so that a resting body gathers a footprint
/// and the solver starts from its last answer.
class Manifold {
public:
    /// `first` is the one that moves, if only one does.
    Manifold(const btCollisionObject& first, const btCollisionObject& second, int firstPiece, int secondPiece);

    bool IsFor(const Piece& a, const Piece& b) const { return firstPiece == a.index && secondPiece == b.index; }
    void Update(const Piece& a, const Piece& b);

    btPersistentManifold points;
    bool isCurrent = false;

private:
    void Add(const Gap& gap);

    int firstPiece;
    int secondPiece;
};

} // namespace vex::physics
