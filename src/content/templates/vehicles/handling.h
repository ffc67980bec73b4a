#pragma once

#include "content/sounds/vehicle_sounds.h"

namespace vex {

/// How a kind of vehicle should feel. The chassis builder turns these into the settings of springs, tyres and gears
/// that give this feel with the vehicle's own wheels.
struct VehicleHandling {
    float topSpeed = 36.0f; ///< World units a second, without boost.
    float pull = 11.0f;     ///< Acceleration from rest.
    float grip = 19.0f;     ///< The hardest it can corner, as an acceleration.
    float braking = 22.0f;
    float lock = 36.0f;       ///< Degrees of steering at a crawl.
    float driftGrip = 0.35f;  ///< The share of their grip that the rear tyres keep under the hand brake.
    float driftAngle = 48.0f; ///< Degrees. A slide settles somewhat short of it while the key is held.
    float pivot = 0.0f;       ///< From 0 to 1: how firmly steering turns it on the spot. Above 0 it has no drift angle.
    float pivotSpeed = 0.0f;  ///< Radians a second.
    float travel = 0.42f;     ///< Of the suspension; for a hover vehicle, its height.
    float sway = 0.14f;       ///< How far the centre of mass is above the springs. Below them it leans into turns.
    float mass = 60.0f;       ///< From 800 it flattens trees.
    float strength = 0.0f;    ///< From 0 to 1: against dents.
    bool hasBoost = false;    ///< Otherwise the studio sells it.
    sounds::EngineVoice voice = sounds::EngineVoice::Saloon;
};

namespace handling {

using enum sounds::EngineVoice;

// clang-format off
constexpr VehicleHandling kSaloon{};
constexpr VehicleHandling kRunabout{.topSpeed = 31, .pull = 10, .grip = 18, .sway = 0.17f, .mass = 40};
constexpr VehicleHandling kSports{.topSpeed = 46, .pull = 14, .grip = 24, .braking = 27, .travel = 0.3f, .sway = 0.08f,
                           .hasBoost = true, .voice = Sports};
constexpr VehicleHandling kMuscle{.topSpeed = 44, .pull = 15, .grip = 20, .braking = 23, .driftGrip = 0.28f, .driftAngle = 55, .mass = 75,
                           .hasBoost = true, .voice = Muscle};
constexpr VehicleHandling kRacer{.topSpeed = 56, .pull = 17, .grip = 28, .braking = 32, .travel = 0.28f, .sway = 0.04f,
                          .hasBoost = true, .voice = Sports};
constexpr VehicleHandling kOffRoad{.topSpeed = 35, .pull = 12, .grip = 18, .travel = 0.52f, .sway = 0.15f, .mass = 90, .strength = 0.2f,
                            .hasBoost = true, .voice = Muscle};
constexpr VehicleHandling kMonster{.topSpeed = 36, .pull = 13, .grip = 18, .travel = 0.8f, .sway = 0.16f, .mass = 900, .strength = 0.6f,
                            .hasBoost = true, .voice = Muscle};
constexpr VehicleHandling kVan{.topSpeed = 31, .pull = 9, .grip = 16, .braking = 19, .driftAngle = 36, .sway = 0.2f, .mass = 100, .voice = Diesel};
constexpr VehicleHandling kHeavy{.topSpeed = 28, .pull = 8, .grip = 15, .braking = 17, .lock = 42, .driftGrip = 0.5f, .driftAngle = 36,
                          .sway = 0.24f, .mass = 850, .strength = 0.3f, .voice = Diesel};
constexpr VehicleHandling kTank{.topSpeed = 20, .pull = 9, .grip = 22, .lock = 0, .driftGrip = 0.7f, .pivot = 1.0f, .pivotSpeed = 2.7f,
                         .travel = 0.3f, .sway = 0.1f, .mass = 3000, .strength = 1.0f, .voice = Diesel};
constexpr VehicleHandling kKart{.topSpeed = 33, .pull = 14, .grip = 24, .braking = 25, .lock = 30, 
                         .travel = 0.26f, .sway = 0.0f, .mass = 30, .strength = 0.5f, .hasBoost = true, .voice = Kart};
constexpr VehicleHandling kMotorbike{.topSpeed = 42, .pull = 14, .grip = 22, .lock = 32, .driftAngle = 36, .travel = 0.36f, .sway = -0.15f,
                              .mass = 35, .strength = 0.6f, .hasBoost = true, .voice = Bike};
constexpr VehicleHandling kScooter{.topSpeed = 27, .pull = 10, .grip = 19, .lock = 32, .driftAngle = 36, .travel = 0.3f, .sway = -0.15f,
                            .mass = 30, .strength = 0.6f, .voice = Kart};
constexpr VehicleHandling kBicycle{.topSpeed = 22, .pull = 9, .grip = 18, .lock = 32, .driftAngle = 36, .travel = 0.3f, .sway = -0.15f,
                            .mass = 30, .strength = 0.8f, .voice = Electric};
constexpr VehicleHandling kTrike{.topSpeed = 27, .pull = 10, .grip = 17, .travel = 0.32f, .sway = 0.04f, .mass = 35, .strength = 0.3f, .voice = Kart};
constexpr VehicleHandling kToy{.topSpeed = 25, .pull = 11, .grip = 20, .lock = 24, .pivot = 0.12f, .pivotSpeed = 1.2f, .travel = 0.24f,
                        .sway = -0.06f, .mass = 30, .strength = 0.8f, .hasBoost = true, .voice = Electric};
constexpr VehicleHandling kHover{.topSpeed = 45, .pull = 15, .pivot = 0.6f, .pivotSpeed = 1.2f, .travel = 2.0f, .strength = 0.5f,
                          .hasBoost = true, .voice = Hover};
/// It has no engine.
constexpr VehicleHandling kTrailer{.pull = 0, .grip = 20, .braking = 6, .lock = 0, .driftGrip = 1.0f, .sway = 0.05f, .mass = 40, .strength = 0.3f};
// clang-format on

} // namespace handling
} // namespace vex
