#pragma once

#include "content/sounds/vehicle_sounds.h"

namespace vex {

/// How a kind of vehicle should feel. The chassis builder turns these into the settings of springs, tyres and gears
/// that give this feel with the vehicle's own wheels.
struct Handling {
    float topSpeed = 36.0f; ///< World units a second, without boost.
    float pull = 11.0f;     ///< Acceleration from rest.
    float grip = 19.0f;     ///< The hardest it can corner, as an acceleration.
    float braking = 22.0f;
    float lock = 36.0f;      ///< Degrees of steering at a crawl.
    float driftGrip = 0.35f; ///< The share of their grip that the rear tyres keep under the hand brake.
    float driftSpin = 1.5f;  ///< Radians a second that steering asks for in a slide.
    float pivot = 0.0f;      ///< From 0 to 1: how much of that spin it gets without sliding, even at rest.
    float travel = 0.42f;    ///< Of the suspension; for a hover vehicle, its height.
    float sway = 0.14f;      ///< How far the centre of mass is above the springs. Below them it leans into turns.
    float mass = 60.0f;      ///< From 800 it flattens trees.
    float strength = 0.0f;   ///< From 0 to 1: against dents.
    bool hasBoost = false;   ///< Otherwise the studio sells it.
    sounds::EngineVoice voice = sounds::EngineVoice::Saloon;
};

namespace handling {

using enum sounds::EngineVoice;

// clang-format off
constexpr Handling kSaloon{};
constexpr Handling kRunabout{.topSpeed = 31, .pull = 10, .grip = 18, .sway = 0.17f, .mass = 40};
constexpr Handling kSports{.topSpeed = 46, .pull = 14, .grip = 24, .braking = 27, .driftSpin = 1.7f, .travel = 0.3f, .sway = 0.08f,
                           .hasBoost = true, .voice = Sports};
constexpr Handling kMuscle{.topSpeed = 44, .pull = 15, .grip = 20, .braking = 23, .driftGrip = 0.28f, .driftSpin = 1.8f, .mass = 75,
                           .hasBoost = true, .voice = Muscle};
constexpr Handling kRacer{.topSpeed = 56, .pull = 17, .grip = 28, .braking = 32, .driftSpin = 1.7f, .travel = 0.28f, .sway = 0.04f,
                          .hasBoost = true, .voice = Sports};
constexpr Handling kOffRoad{.topSpeed = 35, .pull = 12, .grip = 18, .travel = 0.52f, .sway = 0.15f, .mass = 90, .strength = 0.2f,
                            .hasBoost = true, .voice = Muscle};
constexpr Handling kMonster{.topSpeed = 36, .pull = 13, .grip = 18, .travel = 0.8f, .sway = 0.16f, .mass = 900, .strength = 0.6f,
                            .hasBoost = true, .voice = Muscle};
constexpr Handling kVan{.topSpeed = 31, .pull = 9, .grip = 16, .braking = 19, .driftSpin = 1.3f, .sway = 0.2f, .mass = 100, .voice = Diesel};
constexpr Handling kHeavy{.topSpeed = 28, .pull = 8, .grip = 15, .braking = 17, .lock = 42, .driftGrip = 0.5f, .driftSpin = 1.0f,
                          .sway = 0.24f, .mass = 850, .strength = 0.3f, .voice = Diesel};
constexpr Handling kTank{.topSpeed = 20, .pull = 9, .grip = 22, .lock = 0, .driftGrip = 0.7f, .driftSpin = 1.8f, .pivot = 1.0f,
                         .travel = 0.3f, .sway = 0.1f, .mass = 3000, .strength = 1.0f, .voice = Diesel};
constexpr Handling kKart{.topSpeed = 33, .pull = 14, .grip = 24, .braking = 25, .lock = 30, .driftSpin = 2.0f, .pivot = 0.05f,
                         .travel = 0.26f, .sway = 0.0f, .mass = 30, .strength = 0.5f, .hasBoost = true, .voice = Kart};
constexpr Handling kMotorbike{.topSpeed = 42, .pull = 14, .grip = 22, .lock = 32, .driftSpin = 1.3f, .travel = 0.36f, .sway = -0.15f,
                              .mass = 35, .strength = 0.6f, .hasBoost = true, .voice = Bike};
constexpr Handling kScooter{.topSpeed = 27, .pull = 10, .grip = 19, .lock = 32, .driftSpin = 1.3f, .travel = 0.3f, .sway = -0.15f,
                            .mass = 30, .strength = 0.6f, .voice = Kart};
constexpr Handling kBicycle{.topSpeed = 22, .pull = 9, .grip = 18, .lock = 32, .driftSpin = 1.3f, .travel = 0.3f, .sway = -0.15f,
                            .mass = 30, .strength = 0.8f, .voice = Electric};
constexpr Handling kTrike{.topSpeed = 27, .pull = 10, .grip = 17, .travel = 0.32f, .sway = 0.04f, .mass = 35, .strength = 0.3f, .voice = Kart};
constexpr Handling kToy{.topSpeed = 25, .pull = 11, .grip = 20, .lock = 24, .driftSpin = 1.8f, .pivot = 0.25f, .travel = 0.24f,
                        .sway = -0.06f, .mass = 30, .strength = 0.8f, .hasBoost = true, .voice = Electric};
constexpr Handling kHover{.topSpeed = 45, .pull = 15, .driftSpin = 1.6f, .pivot = 0.6f, .travel = 2.0f, .strength = 0.5f,
                          .hasBoost = true, .voice = Hover};
/// It has no engine.
constexpr Handling kTrailer{.pull = 0, .grip = 20, .braking = 6, .lock = 0, .driftGrip = 1.0f, .sway = 0.05f, .mass = 40, .strength = 0.3f};
// clang-format on

} // namespace handling
} // namespace vex
