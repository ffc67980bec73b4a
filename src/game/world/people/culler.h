#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace vex {

class ManAI;

/// Beside a person's body mesh: dresses the person, rests them while out of sight, and clears the corpse away.
class Culler : public VisibilityWatcher {
public:
    Ref<ManAI> man;
    Ref<Object> root; ///< The bone that stands for the body, wherever its ragdoll has gone.
    bool pp = false;  ///< Logs each change of visibility.

    void OnCreate() override;
    void OnStart() override;
    void OnVisibilityChanged(bool isVisible) override;

    /// From now on the body is destroyed once the player is far from it.
    void StartRemoval();

private:
    void Dress();
    void CheckNDestroy();
};

} // namespace vex
