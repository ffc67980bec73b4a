#include "engine/physics/character_mover.h"

#include "engine/physics/world/world.h"

namespace vex {

using namespace physics;

namespace {

/// The capsule that is swept is this much thinner than the collider and is held this far off everything. So the soles
/// rest exactly on the ground, and yet no sweep starts in contact.
constexpr double kSkin = 0.02;
constexpr double kNegligible = 1e-5;
constexpr int kMostSlides = 5;
const btVector3 kSkyward{0.0, 1.0, 0.0};

btVector3 Level(const btVector3& v)
{
    return {v.x(), 0.0, v.z()};
}

struct Obstacle {
    const Proxy* proxy;
    Piece piece;
    Bounds bounds;
};

struct Touch {
    const Obstacle* obstacle;
    btVector3 point;
    btVector3 normal;
};

/// The capsule part of the way through a move. Copying it tries a way out.
struct Progress {
    btVector3 center;
    MoveFlags flags;
    std::vector<Touch> touches;
    double groundHeight; ///< Of the point it last stood on.
};

/// Works out one move among the obstacles near it.
class Walk {
public:
    Walk(const Proxy& proxy, const CharacterMover& mover, double distance)
        : capsule{.halfSize = Precise(proxy.shape.halfSize), .radius = std::max(proxy.shape.radius - kSkin, kSkin)},
          halfHeight(capsule.halfSize.y() + capsule.radius + kSkin),
          stepHeight(mover.stepHeight * std::abs(mover.Owner().WorldScale().y)),
          leastUpness(std::cos(Radians(mover.slopeLimit)))
    {
        const double reach = 2.0 * (distance + stepHeight) + capsule.radius;
        const Bounds region = Grown(Placed(proxy.pose.getOrigin()).Enclosure(), static_cast<float>(reach));
        TheWorld().ForEachSolidPiece(proxy, region, [&](const Proxy& other, const Piece& piece) {
            if (!other.collider.Owner().IsWithin(mover.Owner()))
                obstacles.push_back({&other, piece, piece.Enclosure()});
        });
    }

    double Soles(const Progress& at) const { return at.center.y() - halfHeight; }

    /// Leaves whatever it has been put inside. Loose bodies are left for the solver to push away.
    void Emerge(Progress& at) const
    {
        constexpr double kTolerance = 0.002; // Above the rounding of a position far from the origin.
        for (int i = 0; i < kMostSlides; ++i) {
            const Piece placed = Placed(at.center);
            const Bounds region = Grown(placed.Enclosure(), kSkin);
            Gap deepest{kSkin - kTolerance, kZero};
            for (const Obstacle& obstacle : obstacles) {
                if (obstacle.proxy->IsDynamic() || !obstacle.bounds.Overlaps(region))
                    continue;
                if (const Gap gap = WayOut(placed, obstacle.piece); gap.distance < deepest.distance)
                    deepest = gap;
            }
            if (deepest.normal.isZero())
                return;
            at.center += deepest.normal * (kSkin - deepest.distance);
        }
    }

    /// Goes straight on if it can, and otherwise over the obstacle if that gets it farther.
    void Cross(Progress& at, const btVector3& motion, bool mayStep) const
    {
        Progress stepped = at;
        Slide(at, motion);
        if (mayStep && at.flags.sides && StepOver(stepped, motion) &&
            (stepped.center - at.center).dot(motion.normalized()) > kNegligible)
            at = std::move(stepped);
    }

    void Rise(Progress& at, double height) const
    {
        if (const std::optional<Touch> touch = Advance(at, kSkyward * height)) {
            at.touches.push_back(*touch);
            at.flags.above = true;
        }
    }

    /// Stops on anything it can stand on, and slides down the rest.
    void Sink(Progress& at, double depth) const
    {
        btVector3 left = -kSkyward * depth;
        const double bottom = at.center.y() - depth;
        std::optional<btVector3> lastNormal;
        for (int i = 0; i < kMostSlides; ++i) {
            const std::optional<Touch> touch = Advance(at, left);
            if (!touch)
                return;
            left = -kSkyward * (at.center.y() - bottom);
            left -= touch->normal * left.dot(touch->normal);
            // Wedged between two steep faces, it must count as standing, or it could never jump out.
            if (IsFooting(*touch) || (lastNormal && left.dot(*lastNormal) < -kNegligible)) {
                Stand(at, *touch);
                return;
            }
            at.touches.push_back(*touch);
            at.flags.sides = true;
            lastNormal = touch->normal;
        }
    }

    /// Follows ground that falls away by no more than a stair or a walkable slope does.
    void KeepToGround(Progress& at, double stride) const
    {
        const double drop = stepHeight + stride;
        const double reach = at.center.y() - at.groundHeight + drop + stepHeight;
        const Ray down{Rounded(at.center), -kUp};
        const auto isBelow = [&](const Obstacle& obstacle) { return Trace(down, reach, obstacle.piece).has_value(); };
        if (std::ranges::none_of(obstacles, isBelow))
            return;
        Progress lowered = at;
        if (const std::optional<Touch> touch = Advance(lowered, -kSkyward * drop); touch && IsFooting(*touch)) {
            at = std::move(lowered);
            Stand(at, *touch);
        }
    }

private:
    Piece Placed(const btVector3& center) const
    {
        Piece placed = capsule;
        placed.pose.setOrigin(center);
        return placed;
    }

    /// Out of a floor the way is up, even when down or sideways would be shorter.
    Gap WayOut(const Piece& placed, const Piece& obstacle) const
    {
        const Gap gap = MeasureGap(placed, obstacle);
        const double sunk = obstacle.Extent(kSkyward) + placed.Extent(-kSkyward);
        const bool isThroughFloor = gap.distance < -capsule.radius && sunk < halfHeight + capsule.radius;
        return isThroughFloor && gap.normal.y() < leastUpness ? Gap{-sunk, kSkyward} : gap;
    }

    /// Moves in a straight line as far as it can.
    std::optional<Touch> Advance(Progress& at, const btVector3& motion) const
    {
        double reach = motion.length();
        if (reach < kNegligible)
            return std::nullopt;
        const btVector3 direction = motion / reach;
        const Piece placed = Placed(at.center);
        const Bounds region = Smeared(Grown(placed.Enclosure(), 2 * kSkin), Rounded(motion));
        std::optional<Touch> touch;
        double free = reach;
        for (const Obstacle& obstacle : obstacles) {
            if (!obstacle.bounds.Overlaps(region))
                continue;
            const std::optional<Impact> impact = Sweep(placed, direction, reach, obstacle.piece, kSkin);
            if (!impact)
                continue;
            // Of two met at once, as in the corner of a floor and a wall, the one that it meets more squarely counts.
            const bool isSquarer = touch && impact->normal.dot(direction) < touch->normal.dot(direction);
            if (!touch || impact->distance < free + (isSquarer ? kNegligible : -kNegligible))
                touch = {&obstacle, impact->point, impact->normal};
            free = std::min(free, impact->distance);
        }
        at.center += direction * free;
        return touch;
    }

    /// Level motion. Slopes lift it without slowing it, and anything steeper is an upright wall.
    void Slide(Progress& at, const btVector3& motion) const
    {
        btVector3 left = motion;
        btVector3 lastWall = kZero;
        for (int i = 0; i < kMostSlides; ++i) {
            const btVector3 from = at.center;
            const std::optional<Touch> touch = Advance(at, left);
            if (!touch)
                return;
            at.touches.push_back(*touch);
            left = Level(left - (at.center - from));
            if (touch->normal.y() >= leastUpness && IsWithinStep(at, *touch)) {
                left.setY(-left.dot(touch->normal) / touch->normal.y());
                continue;
            }
            at.flags.sides = true;
            const btVector3 wall = Level(touch->normal).safeNormalize();
            left -= wall * std::min(left.dot(wall), 0.0);
            // In a corner, each wall would turn it back into the other.
            if (left.dot(lastWall) < -kNegligible || left.dot(motion) <= 0.0)
                return;
            lastWall = wall;
        }
    }

    bool StepOver(Progress& at, const btVector3& motion) const
    {
        const double start = at.center.y();
        Advance(at, kSkyward * (at.groundHeight - Soles(at) + stepHeight + kSkin));
        Slide(at, motion);
        const std::optional<Touch> touch = Advance(at, -kSkyward * (at.center.y() - start));
        if (!touch)
            return true;
        if (!IsFooting(*touch) || !IsWithinStep(at, *touch))
            return false;
        Stand(at, *touch);
        return true;
    }

    /// A wide capsule could roll over a ledge that is too high for it. A slope has no such limit.
    bool IsWithinStep(const Progress& at, const Touch& touch) const
    {
        constexpr double kSameFace = 0.999;
        return touch.point.y() - at.groundHeight <= stepHeight + kSkin || FaceAt(touch).dot(touch.normal) > kSameFace;
    }

    /// On the edge of a kerb the contact leans, so it is the top of the kerb that tells whether it can stand there.
    bool IsFooting(const Touch& touch) const
    {
        constexpr double kLeastHold = 0.02;
        return touch.normal.y() >= leastUpness || (touch.normal.y() > kLeastHold && FaceAt(touch).y() >= leastUpness);
    }

    /// The normal of the touched collider's top, just beyond the touch; zero if there is none.
    btVector3 FaceAt(const Touch& touch) const
    {
        constexpr double kInset = 0.01;
        constexpr double kAbove = 0.05;
        const btVector3 origin = touch.point - Level(touch.normal).safeNormalize() * kInset + kSkyward * kAbove;
        const Proxy& proxy = *touch.obstacle->proxy;
        const std::optional<Impact> top = Trace({Rounded(origin), -kUp}, 2 * kAbove, proxy.shape, proxy.pose);
        return top ? top->normal : kZero;
    }

    static void Stand(Progress& at, const Touch& touch)
    {
        at.touches.push_back(touch);
        at.flags.below = true;
        at.groundHeight = touch.point.y();
    }

    Piece capsule;
    double halfHeight;
    double stepHeight;
    double leastUpness; ///< Of the normal of a walkable face.
    std::vector<Obstacle> obstacles;
};

} // namespace

MoveFlags CharacterMover::Move(Vec3 motion)
{
    Proxy* proxy = Proxy::Of(*this);
    if (!proxy || !IsFinite(motion))
        return {};
    TheWorld().Sync();

    // The capsule stays upright however its object leans.
    const Vec3 start = Position();
    const btVector3 center = Precise(start) + Precise(Center() * Owner().WorldScale());
    const btVector3 level = Level(Precise(motion));
    const bool isWalking = last->isGrounded && motion.y <= 0.0f;
    const Walk walk(*proxy, *this, Length(motion));
    Progress at{center};
    walk.Emerge(at);
    const btVector3 emerged = at.center;
    at.groundHeight = walk.Soles(at) + last->groundDepth;

    walk.Rise(at, std::max(motion.y, 0.0f));
    walk.Cross(at, level, isWalking);
    if (motion.y < 0.0f && !at.flags.below)
        walk.Sink(at, -motion.y);
    if (isWalking && !at.flags.below)
        walk.KeepToGround(at, level.length());

    *last = {.isGrounded = at.flags.below,
             .groundDepth = at.flags.below ? static_cast<float>(at.groundHeight - walk.Soles(at)) : 0.0f,
             .velocity = FrameTime() > 0.0f ? Rounded(at.center - emerged) / FrameTime() : Vec3{}};
    for (const Touch& touch : at.touches) {
        const Proxy& other = *touch.obstacle->proxy;
        if (std::ranges::none_of(last->hits, [&](const MoverHit& hit) { return hit.collider == other.collider; }))
            last->hits.push_back({other.collider, other.AttachedBody(), Rounded(touch.point), Rounded(touch.normal)});
    }
    if (at.center != center) {
        Owner().SetPosition(Rounded(Precise(start) + (at.center - center)));
        TheWorld().Sync();
        proxy->Place(proxy->pose, at.center - emerged);
    }
    return at.flags;
}

} // namespace vex
