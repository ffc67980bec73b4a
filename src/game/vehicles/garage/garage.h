#pragma once

#include "engine/scene/object.h"

#include <string>

namespace vex {

class VehicleParent;

/// Marks where a garage's car stands. It does nothing itself.
class GaragePoint : public Component {};

/// A garage that keeps one car across restarts of the game, with its paint, tyres, camber and nitro. The car that is
/// standing in it is written down with the rest of the save; a garage that is saved empty keeps its last car.
class Garage : public Component {
public:
    static constexpr int kNoCar = 399;

    int garageId = 0; ///< Garage 0 and any below it share one record.
    int parkedCarID = kNoCar;
    Ref<VehicleParent> carToSave; ///< The car standing inside.
    Ref<Object> spawnedCar;       ///< The stored car, brought out when the city starts.

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// False if the record could not be written.
    bool SaveParkedCar();
    /// Dresses `spawnedCar` in the stored looks, once it has settled in.
    void UpdateCarProps();

    /// The key of the parked car's id; its looks are kept under it followed by the suffixes below.
    static std::string BaseKey(int garageId);
    static constexpr std::string_view kColor = "CLR";
    static constexpr std::string_view kFrontTire = "TSF";
    static constexpr std::string_view kRearTire = "TSR";
    static constexpr std::string_view kCamber = "TR";
    static constexpr std::string_view kNos = "NOS";
    /// What a missing look reads as.
    static constexpr int kAbsent = 99;

private:
    std::string KeyOf(std::string_view suffix) const { return BaseKey(garageId) + std::string(suffix); }
};

} // namespace vex
