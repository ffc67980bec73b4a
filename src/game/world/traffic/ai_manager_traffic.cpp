#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/figure.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/ai_manager.h"

namespace vex {

Object& AIManager::GetTimothy()
{
    Object& driver = Clone(*timothy);
    if (!timothyClothes.empty())
        driver.Child(Figure::kBodyChild)->Get<MeshRenderer>()->OwnMaterial().texture = Random().Pick(timothyClothes);
    return driver;
}

Object& AIManager::GetDavid()
{
    return Clone(*david);
}

void AIManager::ExplodeAIandPOPOCars()
{
    // A copy: each blast sets other cars on fire, which takes them off the list.
    for (const Ref<Object>& car : std::vector(aiCars)) {
        if (!car || !car->IsActive() || car->Get<VehicleParent>()->IsWrecked())
            continue;
        car->Get<VehicleParent>()->ExplodeCar();
        LogInfo("{} exploded", car->name);
    }
}

} // namespace vex
