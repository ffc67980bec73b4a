#pragma once

#include "engine/scene/object.h"

namespace vex {

class CameraControl;
class ContinuousTransmission;
class GearboxTransmission;
class Label;
class MobileInput;
class Motor;
class PropertyToggleSetter;
class Slider;
class StuntDetect;
class Toggle;
class Transmission;
class VehicleParent;

/// A test bench for the vehicles: puts a fresh one on the spawn point for the camera to follow, with the switches of
/// its panel, sends computer drivers after it, and reads out its speed, gear, engine, boost, steering and stunts.
class VehicleMenu : public Component {
public:
    static constexpr float kMphPerUnitASecond = 2.23694f;
    static constexpr float kChaseCarPeriod = 1.0f; ///< Seconds: the fewest between two chase cars.
    static constexpr float kStuntTextLinger = 2.0f;

    Ref<CameraControl> cam;
    Vec3 spawnPoint;
    Vec3 spawnRot = kForward; ///< The way a new vehicle faces.
    std::vector<Ref<Object>> vehicles;
    Ref<Object> chaseVehicle;
    Ref<Object> chaseVehicleDamage;             ///< Dents in crashes, where the other does not.
    float chaseCarSpawnTime = -kChaseCarPeriod; ///< When the last chase car came.
    Ref<Object> newVehicle;
    Ref<MobileInput> controls; ///< The player's pedals and wheel, handed on to each new vehicle.

    // Mirrored from their toggles in each frame, and read by the next spawn.
    bool autoShift = true;
    bool assist = true;
    bool stuntMode = false;
    Ref<Toggle> autoShiftToggle;
    Ref<Toggle> assistToggle;
    Ref<Toggle> stuntModeToggle;
    Ref<Toggle> camToggle; ///< The camera's `stayFlat`.

    Ref<Label> speedText;
    Ref<Label> gearText;
    Ref<Slider> rpmMeter;
    Ref<Slider> boostMeter;
    Ref<Label> propertySetterText;
    Ref<Label> stuntText;
    Ref<Label> scoreText;

    // Of the new vehicle.
    Ref<VehicleParent> vp;
    Ref<Motor> engine;
    Ref<Transmission> trans;
    Ref<GearboxTransmission> gearbox;
    Ref<ContinuousTransmission> varTrans;
    Ref<StuntDetect> stunter;
    float stuntEndTime = 0.0f; ///< When the stunt text is cleared, once the detector has none.
    Ref<PropertyToggleSetter> propertySetter;

    void OnFrame() override;

    void SpawnVehicle(int vehicle);
    void SpawnChaseVehicle();
    void SpawnChaseVehicleDamage();

    /// "Gear: 3", "Gear: R", or "Ratio: 0.42".
    std::string GearText() const;
    /// Whole, with a comma between each three digits.
    static std::string GroupDigits(float score);

private:
    void MirrorToggles();
    void ShowStunts();
    void SpawnChaser(const Object& original);
    /// Those that something put out now would land in.
    std::vector<Ref<VehicleParent>> VehiclesOnSpawnPoint() const;
};

} // namespace vex
