#pragma once

#include <cstdint>

namespace vex {

constexpr float kDefaultPhysicsStep = 0.02f;
/// Several amounts in the game are per frame, so frames never come faster than the target rate.
constexpr int kDefaultFrameRate = 60;

/// The engine's clock. Only the frame loop advances it; everything else uses the functions below.
struct Clock {
    double gameTime = 0.0;
    double realTime = 0.0;
    float frameTime = 0.0f;
    float realFrameTime = 0.0f;
    float timeScale = 1.0f;
    float physicsStep = kDefaultPhysicsStep;
    std::uint64_t frame = 0;
    bool inPhysicsStep = false;
    int targetFrameRate = kDefaultFrameRate;
};

inline Clock engineClock;

/// Scaled seconds since the last frame. Within a physics step it reads as the step.
inline float FrameTime()
{
    return engineClock.inPhysicsStep ? engineClock.physicsStep : engineClock.frameTime;
}
inline float RealFrameTime()
{
    return engineClock.realFrameTime;
}

/// Scaled seconds since launch.
inline float GameTime()
{
    return static_cast<float>(engineClock.gameTime);
}
inline float RealTime()
{
    return static_cast<float>(engineClock.realTime);
}
inline std::uint64_t FrameCount()
{
    return engineClock.frame;
}

/// At 0 there are no physics steps or timers, but frames go on. Like the step, it outlives scenes.
inline float TimeScale()
{
    return engineClock.timeScale;
}
inline void SetTimeScale(float scale)
{
    engineClock.timeScale = scale > 0.0f ? scale : 0.0f;
}

/// Scaled seconds between physics steps.
inline float PhysicsStep()
{
    return engineClock.physicsStep;
}
inline void SetPhysicsStep(float seconds)
{
    constexpr float kShortest = 0.0001f;
    engineClock.physicsStep = seconds > kShortest ? seconds : kShortest;
}
/// The most frames a second that the main loop runs.
inline int TargetFrameRate()
{
    return engineClock.targetFrameRate;
}
inline void SetTargetFrameRate(int perSecond)
{
    engineClock.targetFrameRate = perSecond > 1 ? perSecond : 1;
}

inline bool InPhysicsStep()
{
    return engineClock.inPhysicsStep;
}

} // namespace vex
