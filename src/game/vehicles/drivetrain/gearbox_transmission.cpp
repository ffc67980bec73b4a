/*
 * Passes the engine's rpm and torque through the ratio of currentGear and, when automatic, picks
 * that gear from the wheel speed. Manual shifts come from OnFrame and automatic ones from
 * OnPhysicsStep, and both go through ShiftToGear, which starts shiftTime; while that runs, no
 * drive is passed on. The automatic choice rests on overlapping rpm ranges, which
 * CalculateRpmRanges can fill in.
 */
#include "game/vehicles/drivetrain/gearbox_transmission.h"

#include "engine/base/log.h"
#include "game/vehicles/drivetrain/drive_force.h"
#include "game/vehicles/drivetrain/gas_motor.h"

namespace vex {
namespace {

constexpr float kShiftPoint = 0.55f;             ///< The share of the engine's limit at which a gear's range ends.
constexpr float kTurnAboutSpeedPerRatio = 10.0f; ///< Below this speed a gear may be swapped for one of the other sign.

} // namespace

void GearboxTransmission::OnStart()
{
    Transmission::OnStart();
    // The list needs at least one gear: LastGear() is -1 for an empty one, and currentGear indexes
    // gears unchecked.
    currentGear = std::clamp(startGear, 0, LastGear());
    GetFirstGear();
}

void GearboxTransmission::GetFirstGear()
{
    const auto neutral = std::ranges::find(gears, 0.0f, &Gear::ratio);
    if (neutral != gears.end())
        firstGear = static_cast<int>(neutral - gears.begin()) + 1;
}

void GearboxTransmission::CalculateRpmRanges()
{
    if (maxRPM == kUnknownRpm) {
        const Ref<GasMotor> motor = Owner().Root().GetInChildren<GasMotor>();
        if (!motor)
            return LogError("There is no <GasMotor> in the vehicle to get RPM info from.");
        maxRPM = motor->torqueCurve.EndTime();
    }
    const float limit = maxRPM * kRpmPerCurveUnit * kShiftPoint;
    for (int i = 0; i <= LastGear(); ++i) {
        Gear& gear = gears[i];
        const float far = gear.ratio == 0.0f ? 0.0f : limit / gear.ratio;
        // Towards neutral, a range reaches half a step into its neighbour's.
        const float inner = gears[std::clamp(gear.ratio < 0.0f ? i + 1 : i - 1, 0, LastGear())].ratio;
        // With a limit of 4400 and ratios 4 and 2, the ranges end at 1100 and 2200, and the second
        // begins at 1100 + 0.5 * (1100 - 2200) = 550.
        const float near = inner == 0.0f || gear.ratio == 0.0f ? 0.0f : limit / inner + 0.5f * (limit / inner - far);
        gear.minRPM = gear.ratio < 0.0f ? far : near;
        gear.maxRPM = gear.ratio < 0.0f ? near : far;
    }
}

int GearboxTransmission::GearBeside(int dir) const
{
    int gear = std::clamp(currentGear + dir, 0, LastGear());
    // Stops at either end of the list, so a neutral there is still returned.
    while ((skipNeutral || automatic) && dir != 0 && gears[gear].ratio == 0.0f && gear != 0 && gear != LastGear())
        gear += dir > 0 ? 1 : -1;
    return gear;
}

void GearboxTransmission::Shift(int dir)
{
    ShiftToGear(GearBeside(dir));
}

void GearboxTransmission::ShiftToGear(int gear)
{
    if (health <= 0.0f)
        return;
    // Even a shift to the gear already engaged restarts the delay, so ShiftAutomatically tests for
    // that before it asks for firstGear.
    shiftTime = shiftDelay;
    currentGear = std::clamp(gear, 0, LastGear());
}

void GearboxTransmission::OnFrame()
{
    if (automatic)
        return;
    if (vp->upshiftPressed && currentGear < LastGear())
        Shift(1);
    if (vp->downshiftPressed && currentGear > 0)
        Shift(-1);
}

void GearboxTransmission::OnPhysicsStep()
{
    health = Clamp01(health);
    shiftTime = std::max(shiftTime - ReferenceSteps(), 0.0f);
    curGearRatio = gears[currentGear].ratio;
    upperGear = gears[GearBeside(1)];
    lowerGear = gears[GearBeside(-1)];
    if (maxRPM == kUnknownRpm) {
        maxRPM = targetDrive->curveEnd;
        if (autoCalculateRpmRanges)
            CalculateRpmRanges();
    }
    // During a shift nothing goes out, yet SetOutputDrives below still uses the gear's ratio, so
    // the engine's feedback keeps following the wheels.
    Transmit(EngineRpm(), shiftTime > 0.0f ? 0.0f : curGearRatio);
    upshiftDifference = gears[currentGear].maxRPM - upperGear.minRPM;
    downshiftDifference = lowerGear.maxRPM - gears[currentGear].minRPM;
    if (automatic && shiftTime == 0.0f && vp->groundedWheels > 0)
        ShiftAutomatically();
    SetOutputDrives(curGearRatio);
}

float GearboxTransmission::EngineRpm() const
{
    if (!automatic || !skidSteerDrive)
        return targetDrive->rpm;
    // Automatic skid steering holds firstGear, so the sign of throttle less brake sets the
    // direction instead of a reverse gear.
    const float throttle = vp->accelInput - (vp->brakeIsReverse ? vp->brakeInput * (1.0f - vp->burnout) : 0.0f);
    return std::abs(targetDrive->rpm) * Sign(throttle);
}

void GearboxTransmission::ShiftAutomatically()
{
    if (skidSteerDrive || vp->burnout > 0.0f) {
        if (currentGear != firstGear)
            ShiftToGear(firstGear);
        return;
    }
    if (std::abs(vp->localVelocity.z) <= 1.0f && vp->accelInput <= 0.0f && !IsBrakingToReverse())
        return;
    // SetOutputDrives multiplied the feedback by the ratio. This takes its size out again, to
    // compare with the ranges, and neutral must not divide by 0.
    const float wheelRpm = curGearRatio == 0.0f ? 0.0f : targetDrive->feedbackRPM / std::abs(curGearRatio);
    if (currentGear < LastGear() && WantsUpshift(wheelRpm))
        Shift(1);
    else if (currentGear > 0 && WantsDownshift(wheelRpm))
        Shift(-1);
}

bool GearboxTransmission::WantsUpshift(float wheelRpm) const
{
    const Gear& upper = upperGear;
    const float speed = vp->localVelocity.z;
    const float threshold = curGearRatio < 0.0f ? std::min(shiftThreshold, 1.0f) : shiftThreshold;
    // For gears spanning 0 to 1100 and 550 to 2200, a threshold of 0.8 shifts up at 990 and, in
    // WantsDownshift, down at 660; the gap between keeps it from hunting.
    const bool isRevving = wheelRpm >= upper.minRPM + upshiftDifference * threshold;
    // While reversing at a ratio of -3, it may turn to a forward gear under throttle once the
    // speed is above -30.
    const bool isPullingAway =
        curGearRatio <= 0.0f && upper.ratio > 0.0f &&
        (!vp->reversing || (speed > curGearRatio * kTurnAboutSpeedPerRatio && vp->accelInput > 0.0f));
    if (IsBrakingToReverse() && upper.ratio >= 0.0f)
        return false;
    return (isRevving || isPullingAway) && (speed >= 0.0f || vp->accelInput != 0.0f);
}

bool GearboxTransmission::WantsDownshift(float wheelRpm) const
{
    const Gear& lower = lowerGear;
    const float speed = vp->localVelocity.z;
    const bool isLabouring = wheelRpm <= lower.maxRPM - downshiftDifference * shiftThreshold;
    const bool isAskedBack = vp->accelInput < 0.0f || IsBrakingToReverse();
    const bool isBackingUp = curGearRatio >= 0.0f && lower.ratio < 0.0f &&
                             (vp->reversing || (isAskedBack && speed < curGearRatio * kTurnAboutSpeedPerRatio));
    // Throttle refuses neutral and reverse, whatever the rpm says.
    if (vp->accelInput > 0.0f && lower.ratio <= 0.0f)
        return false;
    return (isLabouring || isBackingUp) && (speed < 1.0f || lower.ratio > 0.0f);
}

} // namespace vex
