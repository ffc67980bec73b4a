#include "engine/physics/world/manifold.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace vex::physics {
namespace {

/// The contact points found in one step.
struct Gaps final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override
    {
        Add({distance, normal, point});
    }

    void Add(const Gap& gap)
    {
        if (gap.distance < kContactMargin && count < found.size())
            found[count++] = gap;
    }

    std::span<Gap> Found() { return {found.data(), count}; }

    std::array<Gap, 8> found;
    size_t count = 0;
};

void FindBetweenBoxes(const Piece& a, const Piece& b, Gaps& gaps)
{
    // The detector sees only overlaps. Swelling both boxes makes it find the corners that are about to touch as well.
    constexpr double kSwell = 0.005;
    const btBoxShape first(a.halfSize + btVector3(kSwell, kSwell, kSwell));
    const btBoxShape second(b.halfSize + btVector3(kSwell, kSwell, kSwell));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btBoxBoxDetector(&first, &second).getClosestPoints(input, gaps, nullptr);
    for (Gap& gap : gaps.Found())
        gap = {gap.distance + 2 * kSwell, gap.normal, gap.point - gap.normal * kSwell};
}

/// Takes the edges off a box, so that it too rests on padding and not on its core.
Piece Padded(Piece piece)
{
    constexpr double kPadding = 0.015;
    if (piece.IsBox()) {
        piece.radius = std::min(kPadding, piece.halfSize[piece.halfSize.minAxis()]);
        piece.halfSize -= btVector3(piece.radius, piece.radius, piece.radius);
    }
    return piece;
}

/// One point would let a capsule or a box rock, so those of its corners that lie against the other piece are added.
void FindAtCorners(const Piece& a, const Piece& b, const Gap& nearest, Gaps& gaps)
{
    constexpr double kSameFace = 0.99;
    if (!a.points.empty() || a.halfSize.isZero())
        return;
    for (int signs = 0; signs < 8; ++signs) {
        btVector3 local = a.halfSize;
        bool isRepeat = false;
        for (int axis = 0; axis < 3; ++axis) {
            if (signs >> axis & 1) {
                isRepeat |= local[axis] == 0.0;
                local[axis] = -local[axis];
            }
        }
        const btVector3 corner = a.pose * local;
        if (isRepeat || (corner - nearest.point).dot(nearest.normal) - a.radius > kContactMargin)
            continue;
        if (const Gap gap = MeasureGap(Piece::Ball(corner, a.radius), b); gap.normal.dot(nearest.normal) > kSameFace)
            gaps.Add(gap);
    }
}

/// A body that slides over level scenery dips a little into it, and would trip on the side of the next box or triangle.
/// If it all but clears that piece, it is held up by it and not stopped.
void SmoothSeam(const Piece& moving, const Piece& scenery, Gaps& gaps)
{
    constexpr double kLip = 0.04;
    constexpr double kOnFace = 0.9999;
    btVector3 up = scenery.IsTriangle() ? scenery.FaceNormal() : btVector3(0.0, 1.0, 0.0);
    if (scenery.IsTriangle() && up.dot(moving.pose.getOrigin() - scenery.Point(0)) < 0.0)
        up = -up;
    const double dip = scenery.Extent(up) + moving.Extent(-up);
    if (dip > kLip)
        return;
    for (Gap& gap : gaps.Found()) {
        if (gap.normal.dot(up) < kOnFace)
            gap = {std::max(gap.distance, -dip), up, gap.point};
    }
}

} // namespace

Manifold::Manifold(const btCollisionObject& first, const btCollisionObject& second, int firstPiece, int secondPiece)
    : points(&first, &second, 0, kContactMargin, BT_LARGE_FLOAT), firstPiece(firstPiece), secondPiece(secondPiece)
{
}

void Manifold::Update(const Piece& a, const Piece& b)
{
    Gaps gaps;
    if (a.IsBox() && b.IsBox()) {
        FindBetweenBoxes(a, b, gaps);
    } else {
        const Piece padded = Padded(a);
        const Gap nearest = MeasureGap(padded, b);
        gaps.Add(nearest);
        if (gaps.count > 0)
            FindAtCorners(padded, b, nearest, gaps);
    }
    if (gaps.count > 0 && points.getBody1()->isStaticObject())
        SmoothSeam(a, b, gaps);

    points.refreshContactPoints(points.getBody0()->getWorldTransform(), points.getBody1()->getWorldTransform());
    for (const Gap& gap : gaps.Found())
        Add(gap);
    isCurrent = true;
}

void Manifold::Add(const Gap& gap)
{
    if (gap.distance > kContactMargin)
        return;
    const btVector3 onFirst = gap.point + gap.normal * gap.distance;
    btManifoldPoint point(points.getBody0()->getWorldTransform().invXform(onFirst),
                          points.getBody1()->getWorldTransform().invXform(gap.point), gap.normal, gap.distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = gap.point;
    if (const int same = points.getCacheEntry(point); same >= 0)
        points.replaceContactPoint(point, same);
    else
        points.addManifoldPoint(point);
}

} // namespace vex::physics
