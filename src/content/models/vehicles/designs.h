/*
 * Gives the plain cars as constant measurements and declares functions for the vehicles that need
 * drawing code of their own. A CarShape is data that DrawCar turns into a Coachwork, while the
 * functions return a finished Coachwork by value, several of them starting from a shape and adding
 * to it. Fields that a shape leaves out keep the defaults of CarShape, so a change to a default
 * reaches the shapes that do not set it. Lengths run along z about the middle of the vehicle,
 * front axle first, and the four cabin values fall from front to rear.
 */
#pragma once

#include "content/models/vehicles/car_shell.h"

/// The shapes of the cars, and the drawings of every other vehicle.
namespace vex::designs {

// clang-format off
constexpr CarShape kSaloon{};
// Designated initializers must keep the order in which CarShape declares its fields, so a new
// field goes in its place and not at the end.
constexpr CarShape kLuxury{.length = 5.2f, .width = 2.3f, .axles{1.65f, -1.5f}, .wheels = WheelStyle::Alloy, .nose = 1.06f, .roof = 1.85f,
                           .cabin{0.9f, 0.3f, -1.1f, -1.7f}, .face = Fascia::Square};
constexpr CarShape kHatchback{.length = 3.8f, .width = 2.1f, .wheelRadius = 0.42f, .axles{1.15f, -1.15f}, .nose = 0.95f, .tail = 1.2f,
                              .cabin{0.85f, 0.3f, -1.3f, -1.68f}, .bumpers = palette::kCharcoal};
constexpr CarShape kEstate{.length = 4.9f, .axles{1.55f, -1.4f}, .tail = 1.2f, .cabin{1.05f, 0.55f, -2.0f, -2.22f}, .windows = 3,
                           .face = Fascia::Square};
// The wheels reach 0.85 + 0.36 = 1.21 from the middle, and the body ends at 1.45. A shorter length
// needs the axles moved in as well.
constexpr CarShape kBubble{.length = 2.9f, .width = 1.9f, .wheelRadius = 0.36f, .axles{0.85f, -0.85f}, .floor = 0.28f, .nose = 0.92f,
                           .belt = 1.05f, .tail = 1.0f, .roof = 1.92f, .cabin{0.8f, 0.35f, -0.6f, -1.15f}, .windows = 1};
// Takes width, nose, roof and fascia from kLuxury and is 2.4 longer. The inner cabin values are
// 3.9 apart instead of 1.4, which makes room for five windows.
constexpr CarShape kLimousine{.length = 7.6f, .width = 2.3f, .axles{2.8f, -2.6f}, .wheels = WheelStyle::Gold, .nose = 1.06f, .roof = 1.85f,
                              .cabin{2.1f, 1.6f, -2.3f, -2.8f}, .windows = 5, .face = Fascia::Square};
constexpr CarShape kCoupe{.length = 4.4f, .wheelRadius = 0.42f, .axles{1.35f, -1.25f}, .wheels = WheelStyle::Alloy, .floor = 0.26f,
                          .nose = 0.88f, .belt = 1.04f, .tail = 0.92f, .roof = 1.66f, .cabin{0.85f, 0.2f, -0.65f, -1.75f},
                          .bumpers = palette::kCharcoal};
// An open car still sets its roof and cabin values, as kCruiser and kScout do too.
constexpr CarShape kRoadster{.length = 4.2f, .width = 2.1f, .wheelRadius = 0.41f, .axles{1.3f, -1.25f}, .wheels = WheelStyle::Wire,
                             .floor = 0.26f, .nose = 0.88f, .belt = 1.02f, .tail = 0.95f, .roof = 1.6f,
                             .cabin{0.5f, 0.22f, -0.9f, -1.0f}, .isOpen = true};
constexpr CarShape kCruiser{.length = 5.4f, .width = 2.3f, .wheelRadius = 0.42f, .axles{1.75f, -1.45f}, .floor = 0.28f, .nose = 1.02f,
                            .belt = 1.06f, .tail = 1.05f, .roof = 1.65f, .cabin{0.9f, 0.6f, -1.2f, -1.3f}, .isOpen = true};
constexpr CarShape kMuscle{.length = 5.0f, .width = 2.35f, .wheelRadius = 0.46f, .axles{1.6f, -1.4f}, .wheels = WheelStyle::Alloy,
                           .nose = 1.1f, .belt = 1.16f, .tail = 1.18f, .roof = 1.78f, .cabin{0.55f, 0.05f, -0.9f, -1.75f}, .windows = 1};
// The tail at 1.05 is higher than the nose at 0.72, which gives the wedge. The floor at 0.2 lies
// well below the wheel centres at 0.41.
constexpr CarShape kSupercar{.length = 4.8f, .width = 2.4f, .wheelRadius = 0.41f, .axles{1.4f, -1.45f}, .wheels = WheelStyle::Gold,
                             .floor = 0.2f, .nose = 0.72f, .belt = 1.0f, .tail = 1.05f, .roof = 1.54f, .cabin{1.25f, 0.3f, -0.55f, -1.6f},
                             .windows = 1, .panelled = 0.3f, .face = Fascia::Slit, .bumpers = palette::kInk};
// The front is at 2.5 and the cabin starts at 0.5, which leaves 2.0 of bonnet. On kSupercar it is
// 2.4 - 1.25 = 1.15.
constexpr CarShape kGrandTourer{.length = 5.0f, .width = 2.35f, .wheelRadius = 0.43f, .axles{1.6f, -1.45f}, .wheels = WheelStyle::Alloy,
                                .floor = 0.22f, .nose = 0.8f, .belt = 1.05f, .tail = 0.98f, .roof = 1.6f, .cabin{0.5f, -0.2f, -1.0f, -2.0f},
                                .windows = 1, .face = Fascia::Slit, .bumpers = palette::kInk};
// Wheels stand on y = 0, so their centres are at 0.55 and the floor at 0.52 is almost level with
// them.
constexpr CarShape kOffRoader{.length = 4.7f, .width = 2.35f, .wheelRadius = 0.55f, .axles{1.45f, -1.4f}, .wheels = WheelStyle::Steel,
                              .floor = 0.52f, .nose = 1.4f, .belt = 1.48f, .tail = 1.5f, .roof = 2.35f, .cabin{0.9f, 0.55f, -2.0f, -2.13f},
                              .windows = 3, .face = Fascia::Square, .bumpers = palette::kCharcoal};
constexpr CarShape kScout{.length = 3.9f, .width = 2.15f, .wheelRadius = 0.54f, .axles{1.1f, -1.1f}, .wheels = WheelStyle::Steel,
                          .floor = 0.54f, .nose = 1.36f, .belt = 1.38f, .tail = 1.38f, .roof = 2.15f, .cabin{0.6f, 0.48f, -1.5f, -1.7f},
                          .isOpen = true, .bumpers = palette::kCharcoal};
// The cabin ends at -0.52 and the body at -2.65, so about 2.1 is left for the deck. Moving the
// cabin's rear values changes the length of the deck.
constexpr CarShape kPickup{.length = 5.3f, .width = 2.3f, .wheelRadius = 0.5f, .axles{1.7f, -1.55f}, .wheels = WheelStyle::Steel,
                           .floor = 0.45f, .nose = 1.3f, .belt = 1.45f, .tail = 1.2f, .roof = 2.25f, .cabin{1.1f, 0.7f, -0.4f, -0.52f},
                           .windows = 1, .hasDeck = true};
constexpr CarShape kMonster{.length = 4.8f, .width = 2.3f, .wheelRadius = 0.95f, .axles{1.6f, -1.6f}, .wheels = WheelStyle::Toy,
                            .floor = 1.75f, .nose = 2.5f, .belt = 2.6f, .tail = 2.35f, .roof = 3.4f, .cabin{0.9f, 0.5f, -0.6f, -0.72f},
                            .windows = 1, .hasDeck = true};
constexpr CarShape kVan{.length = 5.0f, .width = 2.3f, .wheelRadius = 0.46f, .axles{1.6f, -1.45f}, .wheels = WheelStyle::Steel,
                        .floor = 0.36f, .nose = 1.15f, .belt = 1.42f, .tail = 1.5f, .roof = 2.55f, .cabin{1.75f, 1.2f, -2.25f, -2.3f},
                        .windows = 1, .panelled = 0.65f, .face = Fascia::Square, .bumpers = palette::kCharcoal};
// The cabin runs from 2.08 to -2.08 in a body that ends at 2.3 each way, so 0.22 is left at either
// end. Nose, belt and tail are nearly level, which makes it a box with no bonnet.
constexpr CarShape kCamper{.length = 4.6f, .axles{1.35f, -1.35f}, .nose = 1.42f, .belt = 1.45f, .tail = 1.45f, .roof = 2.4f,
                           .cabin{2.08f, 1.8f, -1.95f, -2.08f}, .windows = 4};
constexpr CarShape kMicroVan{.length = 3.4f, .width = 1.85f, .wheelRadius = 0.34f, .axles{1.05f, -1.05f}, .floor = 0.28f, .nose = 1.05f,
                             .belt = 1.2f, .tail = 1.25f, .roof = 2.2f, .cabin{1.4f, 1.05f, -1.42f, -1.48f}, .windows = 3,
                             .face = Fascia::Square, .bumpers = palette::kCharcoal};
// clang-format on

// Cars with more done to them than trim.
Coachwork PizzaSaloon();
Coachwork IceCreamVan();
Coachwork Ambulance();
Coachwork FoldedPickup();
Coachwork ClockworkCoupe();
Coachwork Vintage();

// Lorries and buses.
Coachwork BoxLorry();
Coachwork Tanker();
Coachwork Tipper();
Coachwork CementMixer();
Coachwork FireEngine();
Coachwork ArmyLorry();
Coachwork TractorUnit();
// Its hitch is as high as that of TractorUnit, 1.42 above the ground, so that the two join level.
Coachwork Trailer();
Coachwork Bus();
Coachwork SchoolBus();
Coachwork DoubleDecker();
Coachwork Tank();
Coachwork FarmTractor();

// Open to the air.
Coachwork Kart();
Coachwork Formula();
Coachwork Quad();
Coachwork DuneBuggy();
Coachwork RampCar();
Coachwork Rickshaw();

// Two wheels.
Coachwork DirtBike();
Coachwork RaceBike();
Coachwork HeavyBike();
Coachwork Scooter();
Coachwork Bicycle();

// No wheels.
Coachwork HoverCar();
Coachwork Saucer();
Coachwork Sleigh();

// Never meant for the road.
Coachwork Skateboard();
Coachwork OfficeChair();
Coachwork StandingScooter();
Coachwork CookingPot();
Coachwork Bathtub();
Coachwork Sofa();
Coachwork Duck();
Coachwork HotDog();

} // namespace vex::designs
