#pragma once

#include <array>

#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace vex {

/// Looks along its object's forward axis. Of those enabled, only the main one is drawn.
class Camera : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    float fieldOfView = 60.0f; ///< Degrees, bottom to top.
    float orthoHeight = 0.0f;  ///< Above 0 there is no perspective, and the view is this many world units high.
    float nearClip = 0.1f;
    float farClip = 600.0f; ///< The fog closes in here.
    int priority = 0;
    LayerMask layerMask = kAllLayers;
    LayerMask foregroundLayers = 0; ///< Drawn over everything else, so that a held weapon never sinks into a wall.
    std::array<float, kLayerCount> cullDistances{}; ///< By layer; 0 leaves it to `farClip`.
    float blur = 0.0f;                              ///< 0 sharp to 1 fully blurred.

    /// The enabled camera of highest priority, and of those the one enabled last. May be null.
    static Camera* Main();

    View CurrentView() const;
    /// Whether the layer is drawn at this distance.
    bool Shows(int layer, float distance) const;

    /// Screen points are pixels, and viewport points fractions, from the bottom left. Their z is the distance ahead
    /// of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSeat seat;
};

/// While enabled beside a Camera, blurs what lies nearer or farther than the focus.
class DepthOfField : public Component {
public:
    Ref<Object> focus;
    float focusDistance = 2.0f; ///< Used while there is no `focus`.
    float strength = 1.2f;      ///< At 1, only what is infinitely far is fully blurred.
};

} // namespace vex
