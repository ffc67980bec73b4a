#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/figure.h"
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

} // namespace vex
