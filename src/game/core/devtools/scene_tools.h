#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;

/// Welds the meshes below its object into one mesh of its own, to see what batching saves.
class MeshCombineTester : public Component {
public:
    void CombineMeshes();
};

/// Keeps a list of vehicles in order: their names, their catalogue ids, and the names of a ragdoll's bones.
class NameCars : public Component {
public:
    std::vector<Ref<Object>> cars;

    /// Logs, for each car named "maker_model", the model and where its "_" is.
    void SetNamesandIds();
    /// Gives each car the catalogue id of its place in the list.
    void SetID();
    /// Renames each bone "a_b" under the object "a:b".
    void RenameRagdoll();
};

/// A figure of a staged scene.
struct CSZorp {
    Ref<Object> root;
    float speed = 0.0f;
};

/// Walks a crowd of figures forward for a staged scene; Space makes one of them fire.
class CutSceneActions : public Component {
public:
    bool startActing = false;
    std::vector<CSZorp> cSZorps;

    void OnFrame() override;
};

} // namespace vex
