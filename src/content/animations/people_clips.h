#pragma once

#include "content/animations/stance.h"

/// Stances for Strike, BakeFigure and Hold.
namespace vex::stances {

Stance Standing();
Stance HandsOnHips();
Stance ArmsFolded();
Stance HandsUp();
Stance Selfie();

/// Seated stances have the hips at the origin: put the figure's root on the seat.
Stance Sitting();
Stance Driving();
Stance Riding();

/// Upright with both hands on a handlebar.
Stance Scooting();
Stance Crouching();
Stance Prone();
Stance Lying();
Stance Guard();
Stance AimingPistol();
Stance AimingRifle();
Stance CarryingRifle();

} // namespace vex::stances

/// Clips for any figure, without events. Each is named after its function.
namespace vex::clips {

// Getting about. All loop.

constexpr float kWalkPace = 2.0f; ///< Units a second at which the walks' feet do not slide.
constexpr float kRunPace = 7.0f;

Clip Idle();
Clip Walk();
Clip Skip();
Clip Strut();
Clip Sidestep(bool toTheRight);
Clip Run();
Clip Charge();
Clip Flee();
Clip Scurry();

/// With the arms trailing behind.
Clip Dash();
Clip Shamble();
Clip CrouchWalk();
Clip Crawl();

// Everyday life. These loop.

Clip Talk();
Clip Rant();
Clip UsePhone();
Clip Cheer();
Clip Cower();
Clip Spar();

/// A zombie at rest.
Clip Sway();

/// On the ground, taking aim with a finger.
Clip SitAndAim();

// These play once.

constexpr int kGreetingCount = 6;
Clip Greeting(int index);
Clip Jump();
Clip Stumble();
Clip Flinch();
Clip GetUpFromBack();
Clip GetUpFromFront();

/// Only the mouth.
Clip Speak();

// Dances, by number from 1. All loop.

constexpr int kDanceCount = 16;
Clip Dance(int number);

// Fighting. Each plays once, and its blow, shot or release comes at kImpactTime.

constexpr float kImpactTime = 0.35f;

Clip Punch();
Clip Slap();
Clip Claw();
Clip SwingBat();
Clip Kick();
Clip Throw();
Clip FirePistol();
Clip FireRifle();
Clip Reload();

/// The same clip, going round.
Clip Looping(Clip clip);

} // namespace vex::clips
