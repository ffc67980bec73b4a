#pragma once

#include <vector>

#include "engine/render/model.h"
#include "engine/scene/object.h"

namespace vex {

class Camera;

/// Draws a mesh at its object.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material; ///< Null for plain vertex colours.
    Tints tints{};        ///< This instance's colours, picked by each vertex's `tint`.
    /// At most kMaxBones, picked by each vertex's `bone`. With none, the mesh is placed by this object.
    std::vector<Ref<Object>> bones;
    /// Above 0, IsVisible looks only at a cube that reaches this far from the first bone, before its scale, which
    /// spares working out where all the others are.
    float boneReach = 0.0f;
    bool castsShadow = true;
    /// It is drawn while the camera's distance from its bounds is within these, each times Quality::lodBias. Two
    /// renderers that meet at one distance are two levels of detail.
    float minDistance = 0.0f;
    float maxDistance = 1e9f;

    /// Gives this renderer a mesh or a material that no other shares, so that it can be changed.
    Mesh& OwnMesh();
    Material& OwnMaterial();

    Bounds WorldBounds() const;
    /// At least as large, and found without posing the bones.
    Bounds RoughBounds() const;
    /// Whether the main camera would draw it now. Walls in between do not count.
    bool IsVisible() const;
    /// The colour of the surface nearest to a point in the world, before lighting.
    Color ColorAt(Vec3 point) const;
    Model ToModel() const;
    /// Whether its layer and its own distances let a camera draw it from this far away.
    bool IsInRange(const Camera& camera, float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSeat seat;
};

/// Base for a component that wants to know when the MeshRenderer of its object enters or leaves the main camera's
/// view. It starts out of view.
class VisibilityWatcher : public Component {
public:
    virtual void OnVisibilityChanged(bool isVisible) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void UpdateVisibility();

    RosterSeat seat;
    Transient<bool> wasVisible;
};

/// Tells each VisibilityWatcher of a change. Once a frame, drawn or not.
void UpdateVisibility();

} // namespace vex
