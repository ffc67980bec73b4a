/*
 * Keeps riders waiting at spawn points, hands one to a taxi that stops close by, and picks
 * destinations. `currentRiders` holds the figures and `activatedPoints` the points they take, so
 * spawning and removal change the two together. A pick-up dresses the taxi's passenger and starts
 * its film, which disables this component; `TaxiFx` enables it again and asks for one new rider
 * after the ride. Spawning one rider or bringing riders near needs `taxiRB` to be set.
 */
#include "game/vehicles/taxi/crazy_taxi.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/vehicles/taxi/rider_randomiser.h"
#include "game/vehicles/taxi/taxi_fx.h"

namespace vex {
namespace {

// Share of the remaining turn made per second: a frame of 0.02 s closes 0.1 of it, so 90 degrees
// off becomes 81.
constexpr float kTurnRate = 5.0f;

/// The rider's figure, which turns to face the taxi, and the mesh that wears its looks.
Object& FigureOf(const Object& rider)
{
    return *rider.Child(0);
}

RiderRandomiser& LooksOf(const Object& figure)
{
    return *figure.Child(0)->Get<RiderRandomiser>();
}

} // namespace

void CrazyTaxi::OnFrame()
{
    if (!taxiRB)
        return;
    const Vec3 taxi = taxiRB->Position();
    const bool isStopped = taxiRB->Speed() < kPickUpBelowSpeed;
    for (size_t i = 0; i < currentRiders.size(); ++i) {
        // The one that moves up into the freed place waits for the next frame.
        if (isStopped && Distance(currentRiders[i]->Position(), taxi) < kPickUpReach) {
            // `PickUp` leaves `currentRiders` alone, so `i` still names this rider when it is
            // erased below.
            PickUp(*currentRiders[i]);
            currentRiders.erase(currentRiders.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const Ref<Object>& waiting : currentRiders) {
        if (Distance(waiting->Position(), taxi) >= kLookReach)
            continue;
        Object& figure = FigureOf(*waiting);
        const Vec3 toTaxi = Flat(taxi - figure.Position());
        // With no flat distance to the taxi there is no direction to face, so the figure keeps its
        // rotation.
        if (LengthSquared(toTaxi) > 0.0f)
            figure.SetRotation(Slerp(figure.Rotation(), LookRotation(toTaxi), FrameTime() * kTurnRate));
    }
}

void CrazyTaxi::PickUp(Object& waiting)
{
    std::erase(activatedPoints, waiting.Parent());
    TaxiFx& fx = *taxiRB->Get<TaxiFx>();
    const RiderRandomiser& looks = LooksOf(FigureOf(waiting));
    // The looks are read from the waiting rider's own component, so this has to come before
    // `Destroy`.
    LooksOf(fx.passenger->Owner()).SetVisuals(looks.headId, looks.eyeId, looks.moustId, looks.beardId, looks.cloths);
    Destroy(waiting);
    fx.PlaySittingAnimation();
}

void CrazyTaxi::SpawnRiders()
{
    // A copy, from which each chosen point is struck off so that it is not drawn again. With 6
    // points, 6 riders appear instead of 10.
    std::vector<Ref<Object>> free = RiderSpawnPoints;
    for (int i = 0; i < kRidersAtStart && !free.empty(); ++i) {
        const auto chosen = free.begin() + Random().Int(0, static_cast<int>(free.size()));
        Object& point = **chosen;
        currentRiders.emplace_back(NewRider(point));
        activatedPoints.emplace_back(point);
        free.erase(chosen);
    }
}

void CrazyTaxi::RemoveRiders()
{
    for (const Ref<Object>& waiting : currentRiders) {
        // Its point is free again, for the next shift.
        std::erase(activatedPoints, waiting->Parent());
        Destroy(waiting);
    }
    currentRiders.clear();
    streak = 0;
    AudioManager::Instance->crazyTaxiMusic->Stop();
}

void CrazyTaxi::SpawnOneRider()
{
    const Vec3 taxi = taxiRB->Position();
    // Draws can repeat, and a taken point or one within 10 units of the taxi counts as a failure.
    // The 16th failure ends the search.
    for (int failures = 0; failures <= kMostFailedTries;) {
        Object& point = *Random().Pick(RiderSpawnPoints);
        if (IsActivated(point)) {
            LogInfo("Try: {}", ++failures);
        } else if (Distance(point.Position(), taxi) <= kNearTaxi) {
            ++failures;
            LogInfo("Point was same {}", point.name);
        } else {
            currentRiders.emplace_back(NewRider(point));
            activatedPoints.emplace_back(point);
            LogInfo("Rider Spawned");
            return BringRidersNear();
        }
    }
    LogInfo("Could not spawn");
    BringRidersNear();
}

void CrazyTaxi::BringRidersNear()
{
    const GameManager& hub = *GameManager::Instance;
    const Vec3 taxi = taxiRB->Position();
    for (const Ref<Object>& waiting : currentRiders) {
        if (hub.DistanceFromPlayer(waiting->Position()) <= kRiderRange)
            continue;
        // The first match in list order wins, not the nearest. A rider 450 from the player moves
        // to a free point within 400; if none fits, it stays where it is.
        const auto near = std::ranges::find_if(RiderSpawnPoints, [&](const Ref<Object>& point) {
            return hub.DistanceFromPlayer(point->Position()) <= kRiderRange && !IsActivated(*point) &&
                   Distance(point->Position(), taxi) > kNearTaxi;
        });
        if (near == RiderSpawnPoints.end())
            continue;
        // It stays a child of its first point, which is the one that its pick-up frees.
        waiting->SetPosition((*near)->Position());
        // Marked at once, so that a later rider in this loop is not put on the same point.
        activatedPoints.push_back(*near);
        LogInfo("Moved : {}", waiting->name);
    }
}

Vec3 CrazyTaxi::ShowTaxiDestination()
{
    GameManager& hub = *GameManager::Instance;
    hub.worldMarker->SetPosition(Random().Pick(RiderSpawnPoints)->Position());
    hub.ActivateMarker(true);
    return hub.worldMarker->Position();
}

bool CrazyTaxi::IsActivated(const Object& point) const
{
    return std::ranges::any_of(activatedPoints, [&](const Ref<Object>& taken) { return taken == point; });
}

Object& CrazyTaxi::NewRider(Object& point)
{
    // The point becomes the parent, which is how `PickUp` and `RemoveRiders` know what to free in
    // `activatedPoints`.
    return Clone(*rider, point.Position(), Quat{}, point);
}

} // namespace vex
