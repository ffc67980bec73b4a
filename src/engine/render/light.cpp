/*
 * Keeps a Light listed among the drawables from OnEnable until OnDisable.
 */
#include "engine/render/light.h"

#include "engine/render/drawables.h"

namespace vex {

void Light::OnEnable()
{
    drawables.lights.Add(*this, seat);
}

void Light::OnDisable()
{
    drawables.lights.Remove(seat);
}

} // namespace vex
