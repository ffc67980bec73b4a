#pragma once

#include "engine/scene/component.h"

namespace vex {

/// Runs components' timers and sequences. Only the frame loop and the scene call it.
class Scheduler {
public:
    enum class Moment { AfterPhysicsStep, AfterFrameCallbacks, EndOfFrame };

    /// Makes the calls that were due when the pass began, earliest first.
    static void RunTimers();
    static void ResumeSequences(Moment moment);
    static void Reset();
};

} // namespace vex
