/*
 * Each physics step turns the pedals into an rpm and a torque on targetDrive, passes them to the
 * outputs and averages the speed they report back. Rev works from the feedback of the step before,
 * because DriveOutputs runs after it. Each frame derives the sound's pitch from that feedback.
 */
#include "game/vehicles/drivetrain/gas_motor.h"

#include "game/vehicles/drivetrain/drive_force.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"

namespace vex {

void GasMotor::OnStart()
{
    Motor::OnStart();
    targetDrive = Get<DriveForce>();
    GetMaxRPM();
}

void GasMotor::GetMaxRPM()
{
    maxRPM = torqueCurve.EndTime();
    for (const Ref<DriveForce>& output : outputDrives) {
        // A transmission on the output reads this curveEnd once ResetMaxRPM has cleared its own
        // limit, so the two go together.
        output->curveEnd = maxRPM;
        if (const Ref<Transmission> driven = output->Get<Transmission>())
            driven->ResetMaxRPM();
    }
}

void GasMotor::OnPhysicsStep()
{
    Motor::OnPhysicsStep();
    ReadThrottle();
    targetDrive->curveEnd = torqueCurve.EndTime();
    if (ignition)
        Rev();
    else
        targetDrive->rpm = targetDrive->torque = targetDrive->feedbackRPM = 0.0f;
    if (!outputDrives.empty())
        DriveOutputs();
    // True only with a transmission set, which lets ShiftPitchFactor read it without a null test.
    shifting = ignition && transmission && transmission->shiftTime > 0.0f;
}

void GasMotor::ReadThrottle()
{
    const bool isOnBrakePedal = vp->brakeIsReverse && vp->reversing && vp->accelInput <= 0.0f;
    const float pedal = isOnBrakePedal ? vp->brakeInput : vp->accelInput;
    // Burnout 0 gives the pedal itself, and 1 gives at least full throttle whatever the pedal.
    actualAccel = Lerp(pedal, std::max(vp->accelInput, vp->burnout), vp->burnout);
    SetThrottle(canReverse ? actualAccel : Clamp01(actualAccel));
}

void GasMotor::Rev()
{
    DriveForce& drive = *targetDrive;
    const float gain = BoostGain();
    const float response = (1.0f - inertia) * TimeScale();
    drive.rpm = Lerp(drive.rpm, actualInput * maxRPM * kRpmPerCurveUnit * (1.0f + gain), response);
    if (drive.feedbackRPM > drive.rpm) {
        drive.torque = 0.0f;
        return;
    }
    // Boost also moves the curve to the right: at a gain of 0.2, a feedback of 6 curve units reads
    // the torque at 5.8, which then grows by a fifth.
    const float available = health * (1.0f + gain) * torqueCurve.Evaluate(drive.feedbackRPM / kRpmPerCurveUnit - gain);
    drive.torque = available * Lerp(drive.torque, actualInput == 0.0f ? 0.0f : power, response);
}

void GasMotor::DriveOutputs()
{
    const float share = TorqueShare(outputDrives.size(), driveDividePower);
    float feedback = 0.0f;
    for (const Ref<DriveForce>& output : outputDrives) {
        output->SetDrive(*targetDrive, share);
        feedback += output->feedbackRPM;
    }
    if (ignition)
        targetDrive->feedbackRPM = feedback / static_cast<float>(outputDrives.size());
}

void GasMotor::OnFrame()
{
    if (ignition && maxRPM > 0.0f) {
        const bool isGrounded = vp->groundedWheels > 0;
        airPitch = isGrounded || IsPulling() ? 1.0f : Lerp(airPitch, 0.0f, FrameTime() * 0.5f);
        const float pitchFactor = (IsPulling() || !isGrounded ? 1.0f : 0.5f) * ShiftPitchFactor() * airPitch;
        targetPitch = std::abs(targetDrive->feedbackRPM / kRpmPerCurveUnit / maxRPM) * pitchFactor;
    }
    Motor::OnFrame();
}

float GasMotor::ShiftPitchFactor() const
{
    if (!shifting || transmission->shiftDelay <= 0.0f)
        return 1.0f;
    const float left = transmission->shiftTime;
    const float whole = transmission->shiftDelay;
    // The time left runs down to 0. The sine rises and falls over the shift; the other form drops
    // once the square is below the delay: of 20, with 3 left, 9 / 20 = 0.45.
    return pitchIncreaseBetweenShift ? std::sin(left / whole * kPi) : std::min(whole, Square(left)) / whole;
}

} // namespace vex
