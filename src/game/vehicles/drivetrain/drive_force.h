#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Torque curves are keyed in thousands of revolutions a minute.
constexpr float kRpmPerCurveUnit = 1000.0f;

/// One link of the chain from the engine to a wheel. Speed and torque pass down it, and the speed reached comes back.
class DriveForce : public Component {
public:
    float rpm = 0.0f; ///< The speed asked for.
    float torque = 0.0f;
    float curveEnd = 0.0f; ///< Where the engine's torque curve ends, in thousands of revolutions a minute.
    float feedbackRPM = 0.0f;
    bool active = true;

    void SetDrive(const DriveForce& from, float mult = 1.0f)
    {
        rpm = from.rpm;
        torque = from.torque * mult;
        curveEnd = from.curveEnd;
    }
};

/// The share of the torque that each of `count` outputs gets.
inline float TorqueShare(std::size_t count, float dividePower)
{
    return std::pow(1.0f / static_cast<float>(count), dividePower);
}

} // namespace vex
