#include "engine/render/model_source.h"

#include "engine/render/drawables.h"

namespace vex {

void ModelSource::OnEnable()
{
    drawables.sources.Add(*this, seat);
}

void ModelSource::OnDisable()
{
    drawables.sources.Remove(seat);
}

} // namespace vex
