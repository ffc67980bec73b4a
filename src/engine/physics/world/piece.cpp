/*
 * Measures gaps, overlaps, sweeps and rays between convex pieces, each a core of box or points
 * padded by a radius. MeasureGap searches for the distance between cores, falls back on a depth
 * solver when they meet, and then takes off the radii. Sweep repeats that measurement as it
 * advances a piece. Trace has direct answers for boxes and triangles, sweeps a point against other
 * pieces, and walks the tree of prebuilt scenery for its nearest hit.
 */
#include "engine/physics/world/piece.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace vex::physics {
namespace {

/// A hull rests on this padding, where distances are cheap, and not on its core, where depths are dear.
constexpr double kHullPadding = 0.015;
constexpr int kMaxIterations = 40;

/// Shows a piece's core to the library's depth solver.
class CoreShape final : public btConvexInternalShape {
public:
    explicit CoreShape(const Piece& piece) : piece(piece) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
    {
        // Support works in the world's space, which is why DepthOfCores passes the identity as
        // both transforms.
        return piece.Support(direction);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* in, btVector3* out, int n) const override
    {
        std::transform(in, in + n, out, [&](const btVector3& direction) { return piece.Support(direction); });
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia = kZero; }
    const char* getName() const override { return "Core"; }

private:
    // Held by reference, so the piece must outlive the shape.
    const Piece& piece;
};

Gap WithRadii(const Piece& a, const Piece& b, const Gap& cores)
{
    // Cores 0.5 apart with radii of 0.2 and 0.1 are 0.2 apart. The normal points from b to a, so
    // the point moves from b's core out to its surface.
    return {cores.distance - a.radius - b.radius, cores.normal, cores.point + cores.normal * b.radius};
}

/// Nothing when the cores meet.
std::optional<Gap> GapBetweenCores(const Piece& a, const Piece& b)
{
    constexpr double kMeeting = 1e-14;   // Squared distance.
    constexpr double kConverged = 1e-10; // Relative.
    btVoronoiSimplexSolver simplex;
    simplex.reset();
    btVector3 apart = a.pose.getOrigin() - b.pose.getOrigin();
    btVector3 nearestOnA;
    btVector3 nearestOnB;
    double squared = BT_LARGE_FLOAT;
    for (int i = 0; i < kMaxIterations; ++i) {
        // These are the corner of a farthest towards b and that of b farthest towards a. Their
        // difference is the corner of a - b that lies farthest towards the origin, and the
        // distance sought is that from the origin to a - b.
        const btVector3 onA = a.Support(-apart);
        const btVector3 onB = b.Support(apart);
        const btVector3 corner = onA - onB;
        // The left side bounds what another corner could still gain. A corner already in the
        // simplex would bring nothing new.
        if (i > 0 && (squared - apart.dot(corner) <= squared * kConverged || simplex.inSimplex(corner)))
            break;
        simplex.addVertex(corner, onA, onB);
        btVector3 nearer;
        if (!simplex.closest(nearer) || nearer.length2() >= squared)
            break;
        apart = nearer;
        squared = apart.length2();
        // The origin lies on the simplex or inside a full tetrahedron, so the cores share a point
        // and have no distance.
        if (squared < kMeeting || simplex.fullSimplex())
            return std::nullopt;
        // Computed only for an accepted simplex, so that the point stays in keeping with `apart`
        // when a later round gives up.
        simplex.compute_points(nearestOnA, nearestOnB);
    }
    const double distance = std::sqrt(squared);
    return Gap{distance, apart / distance, nearestOnB};
}

Gap DepthOfCores(const Piece& a, const Piece& b)
{
    const CoreShape first(a);
    const CoreShape second(b);
    const btTransform& world = btTransform::getIdentity();
    // Serves the solver as a first guess, and as the normal when there is no better one.
    const btVector3 sideways(1.0, 0.0, 0.0);
    btGjkEpaSolver2::sResults found;
    if (btGjkEpaSolver2::Penetration(&first, world, &second, world, sideways, found, false) && found.distance < 0.0)
        return {found.distance, found.normal, found.witnesses[1]};
    // The cores only graze, or have no volume between them, as with two capsules on one spot.
    return {0.0, b.IsTriangle() ? b.FaceNormal() : sideways, a.pose.getOrigin()};
}

std::optional<Impact> TraceBox(const btVector3& origin, const btVector3& direction, double reach, const Piece& box)
{
    const btVector3 from = box.pose.invXform(origin);
    // Multiplying from the left applies the transposed basis, which turns a world direction into
    // the box's frame.
    const btVector3 along = direction * box.pose.getBasis();
    double entry = -BT_LARGE_FLOAT;
    double exit = reach;
    btVector3 normal = kZero;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces either misses the box or is not limited by them;
        // dividing by zero could not tell.
        if (along[axis] == 0.0) {
            if (std::abs(from[axis]) > box.halfSize[axis])
                return std::nullopt;
            continue;
        }
        const double side = along[axis] > 0.0 ? -1.0 : 1.0;
        exit = std::min(exit, (-side * box.halfSize[axis] - from[axis]) / along[axis]);
        // The ray is inside once it has passed the last entry face and before the first exit. From
        // x = -3 towards a box of half size 1, entry is 2 and exit is 4; a reach of 1.5 cuts the
        // exit to 1.5, which is a miss.
        if (const double distance = (side * box.halfSize[axis] - from[axis]) / along[axis]; distance > entry) {
            entry = distance;
            normal = box.pose.getBasis().getColumn(axis) * side;
        }
    }
    // A ray that starts inside the box has a negative entry and hits nothing.
    if (entry < 0.0 || entry > exit)
        return std::nullopt;
    return Impact{entry, normal, origin + direction * entry};
}

std::optional<Impact> TraceTriangle(const btVector3& origin, const btVector3& direction, double reach,
                                    const Piece& triangle)
{
    constexpr double kSeam = 1e-9; // No ray slips between two triangles.
    const btVector3 corners[] = {triangle.Point(0), triangle.Point(1), triangle.Point(2)};
    const btVector3 normal = triangle.FaceNormal();
    const double facing = direction.dot(normal);
    const double distance = (corners[0] - origin).dot(normal) / facing;
    // Written as a negation so that the NaN from a ray lying in the triangle's plane is turned
    // away too.
    if (!(distance >= 0.0 && distance <= reach))
        return std::nullopt;
    const btVector3 point = origin + direction * distance;
    for (int i = 0; i < 3; ++i) {
        // The point must lie on the inner side of all three edges, give or take the seam.
        if (normal.triple(corners[(i + 1) % 3] - corners[i], point - corners[i]) < -kSeam)
            return std::nullopt;
    }
    // Both faces can be hit; the normal is turned against the ray.
    return Impact{distance, facing < 0.0 ? normal : -normal, point};
}

} // namespace

Piece Piece::Ball(const btVector3& center, double radius)
{
    return {.pose = btTransform(btMatrix3x3::getIdentity(), center), .radius = radius};
}

Piece Piece::Whole(const ScaledShape& shape, const btTransform& pose)
{
    // A prebuilt shape is taken by its hull's corners, so one without any has to be visited
    // through OfScenery.
    if (shape.prebuilt)
        return {.pose = pose, .points = shape.prebuilt->corners, .scale = Precise(shape.scale), .radius = kHullPadding};
    return {.pose = pose, .halfSize = Precise(shape.halfSize), .radius = shape.radius};
}

Piece Piece::OfScenery(const ScaledShape& shape, const btTransform& pose, int index)
{
    const CollisionShape& scenery = *shape.prebuilt;
    const btVector3 scale = Precise(shape.scale);
    // Indices run through the boxes first and then the triangles: with 3 boxes, index 4 is
    // triangle 1.
    if (const int boxCount = static_cast<int>(scenery.boxes.size()); index >= boxCount)
        return {.pose = pose, .points = scenery.triangles[index - boxCount], .scale = scale, .index = index};
    const OrientedBox& box = scenery.boxes[index];
    return {.pose = pose * btTransform(Precise(box.rotation), Precise(box.center) * scale),
            .halfSize = (Precise(box.size) * scale).absolute() * 0.5,
            .index = index};
}

btVector3 Piece::Support(const btVector3& direction) const
{
    const btVector3 local = direction * pose.getBasis();
    if (points.empty()) {
        return pose * btVector3(std::copysign(halfSize.x(), local.x()), std::copysign(halfSize.y(), local.y()),
                                std::copysign(halfSize.z(), local.z()));
    }
    // Scaling the direction once ranks the points just as scaling each of them would. The
    // direction need not be of unit length.
    const btVector3 unscaled = local * scale;
    size_t farthest = 0;
    double most = -BT_LARGE_FLOAT;
    for (size_t i = 0; i < points.size(); ++i) {
        if (const double along = Precise(points[i]).dot(unscaled); along > most) {
            most = along;
            farthest = i;
        }
    }
    return Point(farthest);
}

Bounds Piece::Enclosure() const
{
    Bounds core{-Rounded(halfSize), Rounded(halfSize)};
    if (!points.empty())
        core = {};
    for (const Vec3 point : points)
        core.Include(point * Rounded(scale));
    // The radius is added after the pose, since it reaches equally far in all directions.
    return Grown(Carried(core, pose), static_cast<float>(radius));
}

Gap MeasureGap(const Piece& a, const Piece& b)
{
    const std::optional<Gap> apart = GapBetweenCores(a, b);
    // While only the paddings overlap, the cores are still apart and the depth solver is not
    // needed; the distance just comes out negative.
    return WithRadii(a, b, apart ? *apart : DepthOfCores(a, b));
}

bool Overlap(const Piece& a, const Piece& b)
{
    const std::optional<Gap> apart = GapBetweenCores(a, b);
    // Touching counts as overlapping.
    return !apart || apart->distance <= a.radius + b.radius;
}

std::optional<Impact> Sweep(Piece moving, const btVector3& direction, double reach, const Piece& obstacle,
                            double clearance)
{
    constexpr double kArrived = 1e-5;
    constexpr double kGraze = 1e-4; // A move that would sink no deeper than this is a slide along the surface.
    double travelled = 0.0;
    for (int i = 0;; ++i) {
        // Both are convex, so nothing can be hit before the plane between them is reached.
        const Gap gap = MeasureGap(moving, obstacle);
        const double room = std::max(gap.distance - clearance, 0.0);
        const double closing = -direction.dot(gap.normal);
        // Compares how far the rest of the move goes into the plane with the room before it. Past
        // this test `closing` is above zero, so it can be divided by. A piece that starts in
        // contact may therefore leave freely, but is stopped at 0 if it presses in.
        if (closing * (reach - travelled) <= room + kGraze)
            return std::nullopt;
        if (room < kArrived || i == kMaxIterations)
            return Impact{travelled, gap.normal, gap.point};
        // Stops half the tolerance short, so a head-on approach arrives on the next round: a room
        // of 1 gives an advance of 0.999995 and leaves 0.000005.
        const double advance = (room - kArrived / 2) / closing;
        travelled += advance;
        moving.pose.getOrigin() += direction * advance;
    }
}

std::optional<Impact> Trace(const Ray& ray, double reach, const Piece& piece)
{
    const btVector3 origin = Precise(ray.origin);
    const btVector3 direction = Precise(ray.direction);
    if (piece.IsBox())
        return TraceBox(origin, direction, reach, piece);
    if (piece.IsTriangle())
        return TraceTriangle(origin, direction, reach, piece);
    const Piece point = Piece::Ball(origin, 0.0);
    // A start inside the piece hits nothing, as with a box.
    return Overlap(point, piece) ? std::nullopt : Sweep(point, direction, reach, piece);
}

std::optional<Impact> Trace(const Ray& ray, double reach, const ScaledShape& shape, const btTransform& pose)
{
    if (!shape.prebuilt || !shape.prebuilt->corners.empty())
        return Trace(ray, reach, Piece::Whole(shape, pose));

    // The local direction is not normalised, so that distances along it stay the world's.
    const Ray local{Rounded(pose.invXform(Precise(ray.origin))) / shape.scale,
                    Rounded(Precise(ray.direction) * pose.getBasis()) / shape.scale};
    std::optional<Impact> nearest;
    float limit = static_cast<float>(reach);
    // The tree is walked in the shape's own space, but the pieces are tested with the world's ray.
    // Each hit shortens `limit`, so the walk and the later tests look only for something nearer.
    shape.prebuilt->pieces.ForEachAlong(local, limit, [&](int index) {
        if (const std::optional<Impact> impact = Trace(ray, limit, Piece::OfScenery(shape, pose, index))) {
            nearest = impact;
            limit = static_cast<float>(impact->distance);
        }
    });
    return nearest;
}

Bounds Carried(const Bounds& bounds, const btTransform& pose)
{
    // The absolute basis gives the smallest upright box around the turned one: a size of 2 by 1
    // turned a quarter about z becomes 1 by 2.
    return Bounds::Around(Rounded(pose * Precise(bounds.Center())),
                          Rounded(pose.getBasis().absolute() * Precise(bounds.Size())));
}

} // namespace vex::physics
