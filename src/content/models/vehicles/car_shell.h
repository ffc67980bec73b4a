#pragma once

#include "content/models/vehicles/coachwork.h"

namespace vex {

enum class Fascia { Round, Square, Slit };

/// The proportions of anything with a bonnet and a cabin, from a bubble car to a bus. Heights are above the ground,
/// and lengths run along z from the vehicle's middle.
struct CarShape {
    float length = 4.6f;
    float width = 2.2f;
    float wheelRadius = 0.44f;
    std::array<float, 3> axles{1.4f, -1.35f}; ///< From the front. A third at 0 is none.
    WheelStyle wheels = WheelStyle::Hubcap;

    float floor = 0.32f;
    float nose = 0.98f;
    float belt = 1.14f; ///< Where the windows start.
    float tail = 1.1f;
    float roof = 1.9f;

    /// The foot and top of the windscreen, then the top and foot of the rear window.
    std::array<float, 4> cabin{0.95f, 0.45f, -0.95f, -1.45f};
    int windows = 2;       ///< Along each side.
    float panelled = 0.0f; ///< The share of the cabin, from its back, that has no windows.
    bool hasDeck = false;  ///< Behind the cabin it is flat, at the height of `tail`.
    bool isOpen = false;   ///< A windscreen, and no roof.
    Fascia face = Fascia::Round;
    Color bumpers = palette::kSilver;

    float Front() const { return length / 2; }
    float Side() const { return width / 2; }
    float RoofMiddle() const { return (cabin[1] + cabin[2]) / 2; }
    float RoofLength() const { return cabin[1] - cabin[2]; }
    float RoofSide() const { return Side() - 0.26f; }
    /// The height of the bonnet, window sill or boot.
    float TopAt(float z) const;
};

Coachwork DrawCar(const CarShape& shape);

/// Things bolted to or painted on a car. Combine them with |.
enum Trim : unsigned {
    kNoTrim = 0,
    kStripes = 1U << 0,
    kWing = 1U << 1,
    kScoop = 1U << 2,
    kRoofRack = 1U << 3,
    kSurfboard = 1U << 4,
    kBullBar = 1U << 5,
    kSpareWheel = 1U << 6,
    kWhiteRoof = 1U << 7,
    kRaceNumber = 1U << 8,
    kLoadBed = 1U << 9,
    kTaxiSign = 1U << 10,
    kPoliceLivery = 1U << 11,
    kBeacons = 1U << 12,
    kFlames = 1U << 13,
};

void AddTrim(Coachwork& work, const CarShape& shape, unsigned trim);

} // namespace vex
