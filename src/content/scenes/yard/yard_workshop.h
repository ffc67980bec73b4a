#pragma once

namespace vex {

class Object;

/// The developers' workbenches round the yard, each with a tool to try, and the panel that works them.
/// `walker` is the yard's first view; V moves on to the others.
void AddWorkshop(Object& walker);

} // namespace vex
