/*
 * Picks the main camera from the roster of enabled ones and converts points between world,
 * viewport and screen. Conversions to and from the world pass through the viewport and build a new
 * view from the present pose and screen size, so there is no stored view to refresh.
 */
#include "engine/render/camera.h"

#include "engine/render/display.h"
#include "engine/render/drawables.h"

namespace vex {

Camera* Camera::Main()
{
    Camera* main = nullptr;
    drawables.cameras.ForEach([&](Camera& camera) {
        // Accepting equals lets the later one visited win a tie.
        if (!main || camera.priority >= main->priority)
            main = &camera;
    });
    return main;
}

View Camera::CurrentView() const
{
    const Vec2 screen = ScreenSize();
    return {Position(), Rotation(), {fieldOfView, orthoHeight, nearClip, farClip}, screen.x / screen.y};
}

bool Camera::Shows(int layer, float distance) const
{
    const float limit = cullDistances[layer];
    return (layerMask & MaskOf(layer)) != 0 && (limit <= 0.0f || distance <= limit);
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return ViewportToScreen(CurrentView().WorldToViewport(point));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    return CurrentView().ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::ScreenToViewport(Vec3 point) const
{
    // Dividing z by 1 keeps it a distance.
    return point / Vec3{ScreenSize(), 1.0f};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const
{
    return point * Vec3{ScreenSize(), 1.0f};
}

Ray Camera::ScreenToRay(Vec2 point) const
{
    const Vec3 start = ScreenToWorld({point, nearClip});
    // The direction comes from two points under the same pixel, so it also holds without
    // perspective.
    return {start, Normalized(ScreenToWorld({point, farClip}) - start)};
}

void Camera::OnEnable()
{
    drawables.cameras.Add(*this, seat);
}

void Camera::OnDisable()
{
    drawables.cameras.Remove(seat);
}

} // namespace vex
