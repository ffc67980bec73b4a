#pragma once

#include "engine/scene/object.h"

namespace vex {

class CarSpawner;
class MPCarSpawner;
class MPGameManager;
class MPUIManager;

/// The shared cars of the sandbox: their templates, registered for the room, and what a driver needs.
struct SharedCars {
    std::vector<Ref<Object>> ordinary;
    Ref<Object> police; ///< Only police may drive it.
    Ref<MPCarSpawner> spawner;
};

/// The car templates, the spawner, the car camera, the driving controls and the drive prompt.
SharedCars AddSharedCars(MPGameManager& hub, MPUIManager& hud);

/// A point that keeps `car` standing there, and makes another ten seconds after each wreck.
CarSpawner& AddSharedCarPoint(const SharedCars& cars, Object& parent, Vec3 at, float yaw, const Ref<Object>& car);

/// The sandbox's car spawn points, at the kerbs round the plaza and outside the police station, listed in the
/// sandbox manager of `city` in the order that every client shares.
void AddSandboxCarPoints(const SharedCars& cars, Object& city);

/// A helicopter to fly at the city's pad, and a biplane at the airfield.
void AddSandboxAircraft();

} // namespace vex
