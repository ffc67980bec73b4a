#pragma once

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace vex {

class Brush;

/// What a panel takes for itself while it is shown. Each includes those before it.
enum class Claim {
    Nothing,
    Pointer,  ///< Pointer capture is suspended, so that there is a cursor to click with.
    Controls, ///< The controls drawn beneath the panel get neither clicks nor keys.
    Keyboard, ///< Game code reads no keys either.
};

/// A rectangle in a Canvas, and the base of all that is drawn there. An object has at most one.
///
/// The object's local position is the offset of the pivot from the anchor; its scale and its rotation about z
/// (anticlockwise) work about the pivot. Later siblings are drawn over earlier ones. An object without a widget is a
/// plain group that has its parent's area and pivot.
class Widget : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    enum class Mask { None, Box, Round };

    /// Fractions of the parent. Where the two differ the widget stretches, and `size` adds to the stretch.
    Vec2 anchorMin = side::kCenter;
    Vec2 anchorMax = side::kCenter;
    Vec2 pivot = side::kCenter;
    Vec2 size;

    // These four hold for everything below the widget too.
    float alpha = 1.0f;       ///< At 0 the widget counts as hidden.
    bool interactable = true; ///< Whether controls work.
    Mask mask = Mask::None;
    Claim claim = Claim::Nothing;

    /// Keeps the pointer from what lies beneath, as any widget with a Control does.
    bool blocksPointer = false;

    Vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0.0f}); }

    /// In the widget's own space, whose origin is the pivot.
    Rect Area() const;
    virtual Rect AreaWithin(const Rect& parentArea) const;
    /// From the widget's own space to its parent's.
    Affine PlacementWithin(const Rect& parentArea) const;

    /// Moves the edges to these offsets from `anchorMin` and `anchorMax`.
    void SetEdgeOffsets(const Rect& offsets);
    Rect EdgeOffsets() const;

    /// Screen points are pixels from the bottom left.
    Vec2 LocalToScreen(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    Vec2 ScreenPosition() const { return LocalToScreen({}); }
    void SetScreenPosition(Vec2 point);
    Rect ScreenRect() const;

    /// The root of its tree of widgets. Asked of every widget each frame, where a cast would cost more.
    virtual bool IsCanvas() const { return false; }

    /// Runs before each use of the layout, after the children's. It may change the widget's own size and the places
    /// and anchors of its children, and nothing else.
    virtual void Arrange() {}
    /// Whether Arrange does anything now. A widget whose Arrange does nothing is placed before those below it are
    /// arranged, while it is at hand.
    virtual bool Arranges() const { return false; }
    virtual void Paint(Brush&, const Rect& /*area*/) const {}
};

/// The root of a tree of widgets.
///
/// On the screen it covers the window, and is at least kLayoutSize units in size whatever the window's shape.
/// In the world it is `size` units large in its object's x-y plane, and reads from behind, looking along +Z.
class Canvas : public Widget {
public:
    static constexpr Vec2 kLayoutSize{1280, 720};

    int order = 0; ///< Higher is in front.
    bool isInWorld = false;
    float drawDistance = 120.0f; ///< World units.
    /// In the world, drawn only from its front (the side its object's forward axis points away from), so that two signs
    /// back to back read the right way round from either side.
    bool isOneSided = false;

    /// Pixels for each unit of a canvas on the screen.
    static float ScreenScale();
    static Roster<Canvas>& Shown();

    /// To the plane that the canvas is drawn in: the screen's pixels, or its object's x-y plane.
    Affine Placement() const;
    /// Between that plane and the screen.
    Vec2 ToScreen(Vec2 point) const;
    Vec2 FromScreen(Vec2 point) const;

    Rect AreaWithin(const Rect& parentArea) const override;
    bool IsCanvas() const override { return true; }
    void OnEnable() override { Shown().Add(*this, seat); }
    void OnDisable() override { Shown().Remove(seat); }

private:
    RosterSeat seat;
};

/// Sets its active children side by side or one under another, and takes their total length as its own.
class Stack : public Widget {
public:
    enum class Flow { Right, Down };

    Flow flow = Flow::Down;
    float spacing = 8.0f;
    float padding = 0.0f; ///< At both ends.

    void Arrange() override;
    bool Arranges() const override { return true; }
};

/// Sets its active children in rows of equal cells, from the top left, and takes the rows' height as its own.
class Grid : public Widget {
public:
    int columns = 4;
    Vec2 cell{96, 96};
    float spacing = 8.0f;

    void Arrange() override;
    bool Arranges() const override { return true; }
};

/// The object's own widget, or null.
Widget* WidgetOf(const Object& object);

} // namespace vex
