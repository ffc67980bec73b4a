#include "scenario.h"

#include "engine/input/input_event.h"
#include "game/core/state/scene_index.h"

namespace vex {
namespace {

/// Turning about in the test yard, with the shadow map on.
void PlayYard(Bench& bench)
{
    bench.Launch(kYardScene);
    bench.Measure(15, [](float) { QueueInput({.type = InputEvent::Type::MouseMove, .delta = {2, 0}}); });
}

const Scenario kYard("yard", Bench::Drawing::On, PlayYard);

} // namespace
} // namespace vex
