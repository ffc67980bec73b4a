#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace vex {

class MeshRenderer;

/// A body part that changes with its vehicle's variant. Each list is empty, or has one entry for every variant.
class MeshRandomizer : public Component {
public:
    static constexpr int kPaintTint = 0;

    std::vector<MeshPtr> meshes;
    std::vector<Color> paints; ///< For the vertices of tint `kPaintTint`: variants that share one mesh.

    void OnStart() override;

    void ApplyMesh();
    /// An authoring aid: tells the vehicle how many variants there are.
    void Validate();
};

/// Sets of matching body parts, parallel by index.
struct CarMeshes {
    std::vector<Ref<MeshRenderer>> bodies;
    std::vector<Ref<MeshRenderer>> carLODs;
    std::vector<Ref<MeshRenderer>> rightDoors;
    std::vector<Ref<MeshRenderer>> leftDoors;
};

/// Picks one set of body parts when it starts.
class CarRandomizer : public Component {
public:
    Ref<MeshRenderer> carBody;
    Ref<MeshRenderer> rightdoor;
    Ref<MeshRenderer> leftDoor;
    CarMeshes meshes;

    void OnStart() override;
};

} // namespace vex
