#pragma once

#include "engine/math/color.h"
#include "engine/ui/control.h"

namespace vex {

class Image;
class Slider;

/// On the full map's picture: a tap that is not a drag places the world marker.
class PlaceMarker : public Control {
public:
    bool placeMarker = false;
    Vec2 mousePos;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent&) override { placeMarker = false; }
};

/// Scales its object with the mouse wheel.
class PinchToZoom : public Component {
public:
    float _minimumScale = 1.0f;
    float _initialScale = 1.0f;
    float _maximumScale = 3.0f;
    float _scaleIncrement = 0.5f; ///< For each frame in which the wheel turns.

    void OnCreate() override { Owner().SetLocalScale({_initialScale, _initialScale, 1.0f}); }
    void OnFrame() override;
};

/// On the full map's picture: a drag moves it, and whatever zooms it, the middle of the view stays put.
class MapPanner : public Control {
public:
    Rect limits; ///< The part of the picture, in its own space, that can be brought to the middle.
    Ref<Slider> zoomSlider;

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnLateFrame() override;

private:
    Vec2 lastPosition;
    float lastScale = 1.0f;
};

/// Keeps an icon upright and of one size on a map that turns and zooms.
class MapPin : public Component {
public:
    /// After the map has been zoomed.
    static constexpr int kOrder = 1;

    bool keepsUpright = true;
    bool isLandmark = false;  ///< Its first child is a badge that MapCaptions keeps clear of the others.
    Ref<Object> caption;      ///< Optional.
    float captionZoom = 5.0f; ///< Below it captions would run into each other, and are hidden.
    /// How far, in interface units, MapCaptions has moved the pin's badge and caption aside from its place, so that
    /// the badge does not cover another.
    Vec2 aside;

    void OnLateFrame() override;
};

/// On the layer of a map's pins, after they have been zoomed: moves each landmark's badge that would cover one placed
/// before it aside to the right, with its caption if it has one, then hides each caption that would run into one shown
/// before it or into another pin's badge, so that every badge and every caption shown can be read. Pins are taken in
/// the layer's order.
class MapCaptions : public Component {
public:
    static constexpr int kOrder = MapPin::kOrder + 1;

    void OnLateFrame() override;
};

/// On a police car: keeps its icon on the minimap.
class PoliceLocatorUI : public Component {
public:
    Ref<Object> uiCar;

    void OnLateFrame() override;
    void OnDestroy() override { Destroy(uiCar); }
};

/// Flashes its image red and blue.
class Blinker : public Component {
public:
    Ref<Image> img;
    Color currColor;

    void OnStart() override;
    void BlinkColor();
};

/// Makes its widget take the pointer's hits, which only a widget whose object is active ever gets.
class IgnoreUiRaycastWhenInactive : public Control {};

/// A developer's tool: Space saves the screen, much enlarged, among the game's files.
class ScreenShot : public Component {
public:
    int qualityFactor = 4;
    int i = 0;

    void OnFrame() override;
};

} // namespace vex
