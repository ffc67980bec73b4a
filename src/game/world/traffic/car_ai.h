#pragma once

#include "engine/scene/object.h"

namespace vex {

class NavAgent;

/// A car without physics, which its navigation agent takes round AIManager::carTargets. A trigger at each of those
/// points sends it on to the next.
class Car_AI : public Component {
public:
    Ref<NavAgent> agent;
    std::vector<Ref<Object>> wheels;
    int currTarId = -1;

    void OnStart() override { HeadForNextTarget(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void HeadForNextTarget();
    void ResetSpeed();
};

} // namespace vex
