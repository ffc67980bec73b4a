/*
 * Keeps the simulation's view of each collider current: the body that carries it, its pose, its
 * box in a broad-phase tree and the pairs it forms. Changes are queued through MarkStale;
 * World::Sync then runs Refresh, which joins a body if need be, rereads shape and offset, and goes
 * on to Place. Place sets the pose and box, and Reserve relists the proxy and looks for partners
 * once it outgrows its reserved room. Uproot and Withdraw undo this, taking each pair out of both
 * proxies' lists.
 */
#include "engine/physics/world/proxy.h"

#include "engine/physics/world/world.h"
#include "engine/scene/object.h"

namespace vex::physics {
namespace {

/// The pose of a point of `object` in the unscaled axes of an ancestor. It is worked out from local transforms, which
/// stay exact however far the two are from the world's origin.
btTransform PoseWithin(const Object& ancestor, const Object& object, Vec3 point)
{
    // `ancestor` must be the object itself or above it, since the climb stops nowhere else. Its
    // own scale comes last: a point 1 unit out under an ancestor scaled by 2 ends up 2 away.
    Quat rotation;
    for (const Object* link = &object; link != &ancestor; link = link->Parent().Ptr()) {
        point = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * point);
        rotation = link->LocalRotation() * rotation;
    }
    return btTransform(Precise(rotation), Precise(point * ancestor.WorldScale()));
}

} // namespace

void Release::operator()(Proxy* proxy) const
{
    std::default_delete<Proxy>()(proxy);
}

Proxy::Proxy(Collider& collider)
    : collider(collider), serial(TheWorld().nextSerial++), layer(collider.Owner().Layer()),
      isTrigger(collider.IsTrigger())
{
    MarkStale();
}

Proxy::~Proxy()
{
    // Uproot ends by queuing the proxy again, so the stale seat has to be given up after it.
    Uproot();
    TheWorld().staleProxies.Remove(staleSeat);
}

void Proxy::MarkStale()
{
    TheWorld().staleProxies.Add(*this, staleSeat);
}

void Proxy::Uproot()
{
    Withdraw();
    if (actor)
        actor->Detach(*this);
    actor = nullptr;
    isRooted = false;
    MarkStale();
}

void Proxy::Withdraw()
{
    World& world = TheWorld();
    // The temporary keeps the pairs alive while they are erased from the other side's list. A body
    // that shared manifolds with this proxy is woken, or it could sleep on against something that
    // is gone.
    for (const std::shared_ptr<Pair>& pair : std::exchange(solidPairs, {})) {
        Proxy& other = pair->Other(*this);
        if (other.actor && !pair->manifolds.empty())
            other.actor->Wake();
        std::erase(other.solidPairs, pair);
    }
    for (const std::shared_ptr<Pair>& pair : std::exchange(triggerPairs, {}))
        std::erase(pair->Other(*this).triggerPairs, pair);
    if (leaf != BoundsTree<Proxy*>::kNone)
        Tree().Remove(std::exchange(leaf, BoundsTree<Proxy*>::kNone));
    world.jostled.Remove(jostledSeat);
    world.stirred.Remove(stirredSeat);
}

void Proxy::JoinBody()
{
    const Ref<Body> body = collider.AttachedBody();
    actor = body ? Actor::Of(*body) : nullptr;
    if (actor)
        actor->Attach(*this);
    isRooted = true;
}

void Proxy::Refresh()
{
    const bool isNew = !isRooted;
    if (isNew)
        JoinBody();
    const bool isReshaped = ReadShapeAndOffset();
    if (isReshaped && actor && !collider.IsTrigger())
        actor->MarkReshaped();
    const btTransform newPose = actor ? actor->ObjectPose() * offset : offset;
    // An uprooted proxy has left the tree, so it is placed again even if its shape and pose are
    // the same.
    if (!isNew && !isReshaped && newPose == pose)
        return;
    if (isReshaped)
        ForgetContactPoints();
    Place(newPose);
    Jostle();
}

void Proxy::Jostle()
{
    if (!HasPairs())
        return;
    TheWorld().jostled.Add(*this, jostledSeat);
    TheWorld().stirred.Add(*this, stirredSeat);
}

bool Proxy::ReadShapeAndOffset()
{
    const Object& object = collider.Owner();
    object.WorldMatrix(); // Only an object that has been read reports its next move.
    const ScaledShape newShape = collider.ShapeAt(object.WorldScale());
    const btTransform newOffset =
        actor ? PoseWithin(actor->body.Owner(), object, collider.Center())
              : btTransform(Precise(object.Rotation()), Precise(object.PointToWorld(collider.Center())));
    if (newShape == shape && newOffset == offset)
        return false;
    shape = newShape;
    offset = newOffset;
    return true;
}

void Proxy::Place(const btTransform& newPose, const btVector3& moved)
{
    pose = newPose;
    travel = moved;
    travelledInStep = TheWorld().StepNumber();
    bounds = Grown(Carried(shape.LocalBounds(), pose), kContactMargin);
    const bool isBodiless = shape.halfSize == Vec3{} && shape.radius == 0.0f && !shape.prebuilt;
    if (isBodiless || !IsFinite(bounds.Size()) || (actor && !actor->body.DetectsCollisions())) {
        Withdraw();
        return;
    }
    Reserve();
    if (HasPairs())
        TheWorld().stirred.Add(*this, stirredSeat);
}

void Proxy::Reserve()
{
    constexpr float kElbowRoom = 0.5f;
    constexpr float kStepsAhead = 6.0f;
    // The box is stretched back over the way it came. For a moving box from 0 to 1 on an axis that
    // travelled 0.1, `needed` runs from -0.1 to 1 and `reserved` from -0.6 to 2.1. Until `needed`
    // leaves that room, no tree update or pair search is due.
    const Bounds needed = Smeared(bounds, -Rounded(travel));
    const bool isListed = leaf != BoundsTree<Proxy*>::kNone;
    if (isListed && reserved.Contains(needed.min) && reserved.Contains(needed.max))
        return;

    // This has to precede the change of isInMovingTree, by which Tree() picks the tree.
    if (isListed)
        Tree().Remove(leaf);
    // Scenery is not expected to move until it has done so once.
    isInMovingTree = isListed || !IsScenery();
    reserved = isInMovingTree ? Smeared(Grown(needed, kElbowRoom), Rounded(travel) * kStepsAhead) : needed;
    mayLosePairs = true;
    // The search runs before the insertion, so the proxy does not find itself.
    TheWorld().broadPhase.ForEachIn(reserved, [this](Proxy* other) { PairWith(*other); });
    leaf = Tree().Insert(reserved, this, MaskOf(layer));
}

void Proxy::PairWith(Proxy& other)
{
    if ((IsScenery() && other.IsScenery()) || (actor && actor == other.actor))
        return;
    const bool hasTrigger = isTrigger || other.isTrigger;
    auto& own = PairsOfKind(hasTrigger);
    auto& others = other.PairsOfKind(hasTrigger);
    // Both sides list the pair, so searching the shorter list is enough: between 3 pairs and 200,
    // at most 3 are looked at.
    const bool isLonelier = own.size() < others.size();
    const Proxy& lonelier = isLonelier ? *this : other;
    const Proxy* busier = isLonelier ? &other : this;
    if (std::ranges::any_of(isLonelier ? own : others,
                            [&](const auto& pair) { return &pair->Other(lonelier) == busier; }))
        return;
    // The elder comes first whichever found the other, so that the pair is the same however the tree is built.
    Proxy* first = serial < other.serial ? this : &other;
    Proxy* second = first == this ? &other : this;
    own.push_back(std::make_shared<Pair>(Pair{.first = first, .second = second, .hasTrigger = hasTrigger}));
    others.push_back(own.back());
}

void Proxy::ForgetContactPoints()
{
    // The emptied manifolds stay in the pair, so FindContactsOf still sees that it had some and
    // takes it up, even if the new shape touches nothing.
    for (const std::shared_ptr<Pair>& pair : solidPairs) {
        for (Manifold& manifold : pair->manifolds)
            manifold.points.clearManifold();
    }
}

void Proxy::SetLayer(int newLayer)
{
    layer = newLayer;
    if (leaf != BoundsTree<Proxy*>::kNone)
        Tree().SetKinds(leaf, MaskOf(layer));
    // Pairs formed earlier are kept; the next step puts them to MayMeet with the new layer.
    Jostle();
}

BoundsTree<Proxy*>& Proxy::Tree() const
{
    BroadPhase& broadPhase = TheWorld().broadPhase;
    return isInMovingTree ? broadPhase.moving : broadPhase.settled;
}

btVector3 Proxy::Travel() const
{
    return travelledInStep == TheWorld().StepNumber() ? travel : kZero;
}

bool Proxy::IsDynamic() const
{
    return actor && actor->IsDynamic();
}

Ref<Body> Proxy::AttachedBody() const
{
    return actor ? Ref<Body>(&actor->body) : Ref<Body>();
}

} // namespace vex::physics
