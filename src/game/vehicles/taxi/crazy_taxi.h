#pragma once

#include "engine/scene/object.h"

namespace vex {

class Body;

/// The riders who wait for the taxi at the kerb. It runs while the player drives a taxi and no fare is aboard.
class CrazyTaxi : public Component {
public:
    static constexpr int kRidersAtStart = 10;
    static constexpr float kPickUpReach = 7.0f;
    static constexpr float kPickUpBelowSpeed = 1.0f;
    static constexpr float kLookReach = 40.0f;
    static constexpr float kNearTaxi = 10.0f;    ///< No rider appears this close to the taxi.
    static constexpr float kRiderRange = 400.0f; ///< Riders farther from the player are brought nearer.
    static constexpr int kMostFailedTries = 15;

    std::vector<Ref<Object>> RiderSpawnPoints;
    std::vector<Ref<Object>> currentRiders;
    std::vector<Ref<Object>> activatedPoints; ///< Those that hold a rider.
    Ref<Object> rider;                        ///< The template.
    Ref<Body> taxiRB;                         ///< Of the taxi being driven.
    /// Rides in a row that arrived in time: each paid fare adds one, and a missed fare or leaving the taxi starts
    /// again from 0. A goal of so many fares in a row reads it once `TaxiFx::TakeBill` has paid.
    int streak = 0;

    void OnFrame() override;

    void SpawnRiders();
    void RemoveRiders();
    void SpawnOneRider();
    void BringRidersNear();
    /// Puts the world marker at one of the points, and gives where.
    Vec3 ShowTaxiDestination();

private:
    bool IsActivated(const Object& point) const;
    Object& NewRider(Object& point);
    void PickUp(Object& waiting);
};

} // namespace vex
