/*
 * Turns changes in whether pairs touch into callbacks on game objects, in two stages. During a
 * step, Note picks the callback and, if either side listens, has Describe copy what the callback
 * will need, so that delivery does not depend on the pair or its manifolds. Deliver then sorts the
 * events by serials, tells the first side, mirrors the contact and tells the second. The events
 * share one list of points and refer to it by index, because the list may move as it grows.
 */
#include "engine/physics/world/reports.h"

#include "engine/physics/world/actor.h"

namespace vex::physics {
namespace {

Callback CallbackFor(const Pair& pair, bool wasTouching)
{
    if (!pair.isTouching)
        return pair.HasTrigger() ? Callback::TriggerExit : Callback::ContactExit;
    if (wasTouching)
        return pair.HasTrigger() ? Callback::TriggerStay : Callback::ContactStay;
    return pair.HasTrigger() ? Callback::TriggerEnter : Callback::ContactEnter;
}

bool Listens(const Proxy& proxy, Callback callback)
{
    return proxy.collider.Owner().Handles(callback) || (proxy.actor && proxy.actor->body.Owner().Handles(callback));
}

Vec3 VelocityOf(const Proxy& proxy)
{
    return proxy.actor ? proxy.actor->body.Velocity() : Vec3{};
}

void Tell(Object& object, Callback callback, const Contact& contact)
{
    if (!object.IsActive() || !object.Handles(callback))
        return;
    object.Notify([&](Component& component) {
        switch (callback) {
        case Callback::ContactEnter: return component.OnContactEnter(contact);
        case Callback::ContactStay: return component.OnContactStay(contact);
        case Callback::ContactExit: return component.OnContactExit(contact);
        case Callback::TriggerEnter: return component.OnTriggerEnter(*contact.other);
        case Callback::TriggerStay: return component.OnTriggerStay(*contact.other);
        default: return component.OnTriggerExit(*contact.other);
        }
    });
}

void TellSide(Ref<Body> body, Callback callback, const Contact& contact)
{
    Object& object = contact.own->Owner();
    Tell(object, callback, contact);
    // An object that holds both the collider and the body hears of the event once.
    if (body && &body->Owner() != &object)
        Tell(body->Owner(), callback, contact);
}

} // namespace

void Reports::Note(const Pair& pair, bool wasTouching)
{
    const Callback callback = CallbackFor(pair, wasTouching);
    // CallbackFor names an exit for a pair that was apart and still is, so that case is turned
    // away here.
    if ((!wasTouching && !pair.isTouching) || (!Listens(*pair.first, callback) && !Listens(*pair.second, callback)))
        return;
    Describe(pair, events.emplace_back(Event{callback}));
}

void Reports::Describe(const Pair& pair, Event& event)
{
    Contact& contact = event.contact;
    event.pair = {pair.first->serial, pair.second->serial};
    contact.own = pair.first->collider;
    contact.other = pair.second->collider;
    event.ownBody = pair.first->AttachedBody();
    contact.otherBody = pair.second->AttachedBody();
    contact.relativeVelocity = VelocityOf(*pair.second) - VelocityOf(*pair.first);

    event.firstPoint = points.size();
    // The deepest point is swapped to the front as the list grows, to stand for the whole contact.
    // Distances of -0.01, -0.03 and -0.02 end up as -0.03, -0.01, -0.02. The impulse sums the push
    // along the normals and leaves out friction.
    double deepest = BT_LARGE_FLOAT;
    for (const Manifold& manifold : pair.manifolds) {
        for (int i = 0; i < manifold.points.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.points.getContactPoint(i);
            points.push_back({Rounded(point.getPositionWorldOnB()), Rounded(point.m_normalWorldOnB)});
            contact.impulse += Rounded(point.m_normalWorldOnB * point.getAppliedImpulse());
            if (point.getDistance() < deepest) {
                deepest = point.getDistance();
                std::swap(points[event.firstPoint], points.back());
            }
        }
    }
    event.pointCount = points.size() - event.firstPoint;
    // Without points, as for a trigger, the point and normal keep their defaults.
    if (event.pointCount > 0) {
        contact.point = points[event.firstPoint].point;
        contact.normal = points[event.firstPoint].normal;
    }
}

void Reports::Deliver()
{
    // Triggers are tested in the order in which their pairs were found, which follows the tree's shape.
    std::ranges::stable_sort(events, {}, &Event::pair);
    for (Event& event : events) {
        // An earlier callback may have switched either off. Past this test both sides hear, whatever the first does.
        Contact& contact = event.contact;
        if (!contact.own || !contact.other || !contact.own->IsRunning() || !contact.other->IsRunning())
            continue;
        // The span is taken only now, when the list has stopped growing for this step's events.
        const std::span ownPoints = std::span(points).subspan(event.firstPoint, event.pointCount);
        contact.points = ownPoints;
        TellSide(event.ownBody, event.callback, contact);

        // The normals are turned in place, after the first side has been told. A callback that
        // kept its span would see them flip, and the points go once all events are delivered.
        for (ContactPoint& point : ownPoints)
            point.normal = -point.normal;
        // Each side sees itself as `own`: a normal of (0, 1, 0) for the first is (0, -1, 0) for
        // the second, and the impulse and relative velocity turn likewise.
        const Contact mirrored{contact.other,
                               contact.own,
                               event.ownBody,
                               contact.point,
                               -contact.normal,
                               -contact.impulse,
                               -contact.relativeVelocity,
                               ownPoints};
        TellSide(contact.otherBody, event.callback, mirrored);
    }
    events.clear();
    points.clear();
}

} // namespace vex::physics
