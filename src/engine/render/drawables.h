#pragma once

#include "engine/base/roster.h"

namespace vex {

class Camera;
class Light;
class MeshRenderer;
class ModelSource;
class VisibilityWatcher;

/// The drawing components that are running now.
struct Drawables {
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<MeshRenderer> meshes;
    Roster<ModelSource> sources;
    Roster<VisibilityWatcher> watchers;
};

inline Drawables drawables;

} // namespace vex
