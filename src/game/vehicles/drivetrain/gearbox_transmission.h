#pragma once

#include "game/vehicles/drivetrain/transmission.h"

namespace vex {

/// A transmission with gears, listed from reverse through neutral to top.
class GearboxTransmission : public Transmission {
public:
    struct Gear {
        float ratio = 0.0f;  ///< 0 is neutral, and a negative one reverses.
        float minRPM = 0.0f; ///< The wheel speeds between which an automatic stays in it.
        float maxRPM = 0.0f;
    };

    std::vector<Gear> gears;
    int startGear = 0;
    bool skipNeutral = false;
    bool autoCalculateRpmRanges = true;
    float shiftDelay = 0.0f;     ///< Hundredths of a second without drive after a shift.
    float shiftThreshold = 0.0f; ///< How far into the next gear's range it waits. Below 0.5 it hunts between gears.

    int currentGear = 0;
    int firstGear = 0;
    float curGearRatio = 0.0f;
    float shiftTime = 0.0f; ///< What is left of `shiftDelay`.
    Gear upperGear;         ///< The gears that a shift up or down would reach.
    Gear lowerGear;
    float upshiftDifference = 0.0f; ///< How far this gear's range and the one above overlap.
    float downshiftDifference = 0.0f;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// One gear up (1) or down (-1).
    void Shift(int dir);
    void ShiftToGear(int gear);
    void GetFirstGear();
    void CalculateRpmRanges();

private:
    int LastGear() const { return static_cast<int>(gears.size()) - 1; }
    /// The gear that Shift would reach.
    int GearBeside(int dir) const;
    float EngineRpm() const;
    void ShiftAutomatically();
    bool WantsUpshift(float wheelRpm) const;
    bool WantsDownshift(float wheelRpm) const;
};

} // namespace vex
