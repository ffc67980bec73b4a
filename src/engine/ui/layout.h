#pragma once

#include "engine/ui/widget.h"

namespace vex {

/// A shown widget, with what it inherits from those above it.
struct PlacedWidget {
    Widget* widget = nullptr;
    Canvas* canvas = nullptr;
    Affine placement; ///< To the plane that the canvas is drawn in.
    Rect area;
    float alpha = 1.0f;
    float glow = 0.0f; ///< Towards white, or below 0 towards black.
    bool isInteractable = true;
    bool hasControl = false;
    Claim claim = Claim::Nothing; ///< The widget's own, as it was laid out.
    std::size_t firstCut = 0;
    std::size_t cutCount = 0;
};

/// Where the mouse is, for the look of buttons.
struct Hover {
    Ref<Object> object;
    bool isPressed = false;
};

/// All that is shown, back to front. It is good until the end of the frame.
class Layout {
public:
    void Rebuild(const Hover& hover = {});

    std::span<const PlacedWidget> Widgets() const { return widgets; }
    /// The widgets from the frontmost panel that claims the controls onwards, or else all.
    std::span<const PlacedWidget> Reachable() const;
    /// The edges of the masks above a widget.
    std::span<const Cut> CutsOf(const PlacedWidget& placed) const;
    Claim StrongestClaim() const;

    /// The frontmost widget that takes or blocks the pointer there. May be null.
    const PlacedWidget* HitBy(Vec2 screenPoint) const;
    /// Whether its masks hide all of a widget.
    bool IsMaskedOut(const PlacedWidget& placed) const;

private:
    /// `isArranged`: the widget and all below it have been arranged already.
    void Place(Widget& widget, PlacedWidget placed, const Hover& hover, bool isArranged);
    void PlaceChildren(const Object& parent, const PlacedWidget& inherited, const Hover& hover, bool isArranged);
    void AddMask(PlacedWidget& placed);

    std::vector<PlacedWidget> widgets;
    std::vector<Cut> cuts;
};

/// An object's local transform, seen along z.
Affine PlacementOf(const Object& object);

} // namespace vex
