/*
 * Turns the drive in targetDrive into newDrive by a ratio, shares that among the active outputs
 * and returns their mean speed as feedback. Transmit has to come before SetOutputDrives in a step,
 * or the outputs get the drive of the step before.
 */
#include "game/vehicles/drivetrain/transmission.h"

#include "game/vehicles/drivetrain/drive_force.h"

namespace vex {

void Transmission::OnStart()
{
    // Fetched before the second DriveForce is added, so that Get cannot return the new one.
    targetDrive = Get<DriveForce>();
    newDrive = Owner().Add<DriveForce>();
}

void Transmission::Transmit(float engineRpm, float ratio)
{
    newDrive->curveEnd = targetDrive->curveEnd;
    // Ratio 4 turns 4000 rpm and a torque of 0.5 into 1000 and 2. A negative ratio flips the rpm
    // but not the torque.
    newDrive->rpm = ratio == 0.0f ? 0.0f : engineRpm / ratio;
    newDrive->torque = std::abs(ratio) * targetDrive->torque;
}

void Transmission::SetOutputDrives(float ratio)
{
    const auto count = std::ranges::count_if(outputDrives, [](const Ref<DriveForce>& drive) { return drive->active; });
    if (count == 0) {
        targetDrive->feedbackRPM = 0.0f;
        return;
    }
    const float share = TorqueShare(count, driveDividePower);
    float feedback = 0.0f;
    for (const Ref<DriveForce>& output : outputDrives) {
        if (!output->active)
            continue;
        output->SetDrive(*newDrive, share);
        // Skid steering at 300 and -300 would otherwise average 0.
        feedback += skidSteerDrive ? std::abs(output->feedbackRPM) : output->feedbackRPM;
    }
    targetDrive->feedbackRPM = feedback / static_cast<float>(count) * ratio;
}

void ContinuousTransmission::OnPhysicsStep()
{
    health = Clamp01(health);
    if (maxRPM == kUnknownRpm)
        maxRPM = targetDrive->curveEnd * kRpmPerCurveUnit;
    if (health > 0.0f)
        ChooseRatio();
    reversing = canReverse && vp->burnout == 0.0f && vp->localVelocity.z < 1.0f &&
                (vp->accelInput < 0.0f || IsBrakingToReverse());
    currentRatio = (reversing ? -1.0f : 1.0f) * Lerp(minRatio, maxRatio, targetRatio);
    Transmit(targetDrive->rpm, currentRatio);
    SetOutputDrives(currentRatio);
}

void ContinuousTransmission::ChooseRatio()
{
    if (!automatic) {
        targetRatio = Clamp01(targetRatio + (vp->upshiftHold - vp->downshiftHold) * manualShiftRate * FrameTime());
    } else if (vp->groundedWheels > 0) {
        const float limit = std::max(maxRPM * std::abs(currentRatio), 0.01f);
        // Feedback and limit both contain the last step's ratio, which cancels: outputs at 2000 of
        // 8000 rpm give 0.25.
        targetRatio = (1.0f - vp->burnout) * Clamp01(std::abs(targetDrive->feedbackRPM) / limit);
    }
}

} // namespace vex
