#pragma once

#include "engine/nav/nav_agent.h"

namespace vex::nav {

/// The running agents. It shares out each frame's allowance of building and planning by counts and never by the clock,
/// so that a run can be repeated exactly.
class Crowd {
public:
    static void Join(NavAgent& agent) { agents.Add(agent, agent.seat); }
    static void Leave(NavAgent& agent) { agents.Remove(agent.seat); }
    static void Update(float elapsed);

private:
    static inline Roster<NavAgent> agents;
};

} // namespace vex::nav
