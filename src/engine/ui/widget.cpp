/*
 * Turns anchors, pivots and sizes into rectangles, and carries points between a widget, its canvas
 * and the screen. Areas pass downwards, each worked out within its parent's, while a point goes up
 * through the placements to the canvas's plane and from there to the screen. Nothing is kept
 * between calls, so each question walks up the tree again. Stack and Grid go the other way: they
 * place their children by the children's sizes and then set their own, and so must run after the
 * children are arranged.
 */
#include "engine/ui/widget.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/layout.h"

#include <cstdlib>

namespace vex {
namespace {

// Objects without a widget are passed over. With no widget above, the area is empty, so only
// `size` counts.
Rect AreaOfParent(const Object& object)
{
    const Ref<Widget> above = object.Parent() ? object.Parent()->GetInParents<Widget>() : nullptr;
    return above ? above->Area() : Rect{};
}

/// Where an object lies in its canvas, and the area of the nearest widget at or above it: the area that a child widget
/// is laid out within.
struct InCanvas {
    Affine placement;
    Rect area;
    const Canvas* canvas = nullptr; ///< Null when there is none above.
};

/// One walk up to the canvas. Asking each level for its parent's area instead would walk the rest of the way again.
InCanvas PlaceInCanvas(const Object& object)
{
    const Widget* widget = WidgetOf(object);
    // A canvas ends the walk, whatever lies above it. Its area needs no parent: on the screen it
    // ignores the argument, and in the world an empty parent leaves just its `size`.
    if (widget && widget->IsCanvas())
        return {static_cast<const Canvas*>(widget)->Placement(), widget->AreaWithin({}),
                static_cast<const Canvas*>(widget)};
    const InCanvas above = object.Parent() ? PlaceInCanvas(*object.Parent()) : InCanvas{};
    // A plain group moves what is below it but hands on the area it was given.
    if (!widget)
        return {above.placement * PlacementOf(object), above.area, above.canvas};
    return {above.placement * widget->PlacementWithin(above.area), widget->AreaWithin(above.area), above.canvas};
}

/// From an object's own space to that of its canvas.
Affine ToCanvas(const Object& object)
{
    return PlaceInCanvas(object).placement;
}

} // namespace

Widget* WidgetOf(const Object& object)
{
    return object.Get<Widget>().Ptr();
}

Rect Widget::Area() const
{
    return AreaWithin(AreaOfParent(Owner()));
}

Rect Widget::AreaWithin(const Rect& parentArea) const
{
    // In a parent 400 wide, anchors 0 and 1 with a size of -20 give a width of 380. A size of -500
    // would give less than nothing, so it stops at 0.
    const Vec2 extent = glm::max(parentArea.Size() * (anchorMax - anchorMin) + size, Vec2{});
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-extent * pivot, extent * (1.0f - pivot)};
}

Affine Widget::PlacementWithin(const Rect& parentArea) const
{
    Affine placement = PlacementOf(Owner());
    // The anchor point lies between the two anchors at the pivot's fraction: for anchors 0 and 1
    // and a pivot of 0.5, the middle of the parent. The local position is counted from there.
    placement.origin += parentArea.At(glm::mix(anchorMin, anchorMax, pivot));
    return placement;
}

// With anchors 0 and 1, offsets of 10 and -10 give a size of -20 and, for a pivot of 0.5, a
// position of 0. The pivot must be set beforehand, as the position depends on it.
void Widget::SetEdgeOffsets(const Rect& offsets)
{
    size = offsets.Size();
    SetAnchoredPosition(offsets.At(pivot));
}

Rect Widget::EdgeOffsets() const
{
    return Rect{-size * pivot, size * (1.0f - pivot)}.Moved(AnchoredPosition());
}

Vec2 Widget::LocalToScreen(Vec2 point) const
{
    return GetInParents<Canvas>()->ToScreen(ToCanvas(Owner())(point));
}

Vec2 Widget::ScreenToLocal(Vec2 point) const
{
    return ToCanvas(Owner()).Undo(GetInParents<Canvas>()->FromScreen(point));
}

void Widget::SetScreenPosition(Vec2 point)
{
    // The point is brought into the parent's space, so the widget needs a parent as well as a
    // canvas above it. The position then moves by the distance from the present origin, which
    // leaves the anchor's share as it is.
    const Vec2 inParent = ToCanvas(*Owner().Parent()).Undo(GetInParents<Canvas>()->FromScreen(point));
    SetAnchoredPosition(AnchoredPosition() + inParent - PlacementWithin(AreaOfParent(Owner())).origin);
}

Rect Widget::ScreenRect() const
{
    const InCanvas inCanvas = PlaceInCanvas(Owner());
    // The search only reports that there is no canvas: the walk up has found it already.
    const Canvas& canvas = inCanvas.canvas ? *inCanvas.canvas : *GetInParents<Canvas>();
    const auto toScreen = [&](Vec2 point) { return canvas.ToScreen(inCanvas.placement(point)); };
    const Vec2 center = toScreen(inCanvas.area.Center());
    // Grows from the centre to take in each corner, so a turned widget gets the upright box around
    // it.
    Rect around{center, center};
    for (const Vec2 corner : inCanvas.area.Corners()) {
        const Vec2 point = toScreen(corner);
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

float Canvas::ScreenScale()
{
    // The smaller ratio keeps both sides at least kLayoutSize: 1600 by 1200 gives 1.25 and so an
    // area of 1280 by 960.
    const Vec2 ratio = ScreenSize() / kLayoutSize;
    return std::min(ratio.x, ratio.y);
}

Roster<Canvas>& Canvas::Shown()
{
    // Made at first use, so it is there however early a canvas is enabled.
    static Roster<Canvas> shown;
    return shown;
}

Rect Canvas::AreaWithin(const Rect&) const
{
    return isInWorld ? Widget::AreaWithin({}) : Rect::Around({}, ScreenSize() / ScreenScale());
}

Affine Canvas::Placement() const
{
    // The area is centred on zero, so the origin goes to the middle of the window. At 1920 by
    // 1080, the corner (640, 360) lands on pixel (1920, 1080).
    return isInWorld ? Affine{} : Affine{{ScreenScale(), 0}, {0, ScreenScale()}, ScreenSize() * 0.5f};
}

Vec2 Canvas::ToScreen(Vec2 point) const
{
    const Camera* camera = isInWorld ? Camera::Main() : nullptr;
    // A canvas on the screen already has pixels for its plane. One in the world gives the point
    // back unchanged while there is no main camera.
    return camera ? Vec2(camera->WorldToScreen(Owner().PointToWorld({point, 0.0f}))) : point;
}

Vec2 Canvas::FromScreen(Vec2 point) const
{
    const Camera* camera = isInWorld ? Camera::Main() : nullptr;
    if (!camera)
        return point;
    const Ray ray = camera->ScreenToRay(point);
    // Where the ray through the pixel meets the plane of the canvas, whose normal is its forward
    // axis.
    const float distance = Dot(Position() - ray.origin, Forward()) / Dot(ray.direction, Forward());
    return Owner().PointToLocal(ray.At(distance));
}

void Stack::Arrange()
{
    const bool isRow = flow == Flow::Right;
    const int axis = isRow ? 0 : 1;
    float length = padding;
    for (const Object* child : Owner().Children()) {
        Widget* item = child->IsActiveSelf() ? WidgetOf(*child) : nullptr;
        if (!item)
            continue;
        // Children are anchored at the left or the top, where `length` starts. Only this axis is
        // set; the other keeps its anchors and position.
        item->anchorMin[axis] = item->anchorMax[axis] = isRow ? 0.0f : 1.0f;
        Vec2 position = item->AnchoredPosition();
        // In a column with a padding of 4, a first item 20 high with a pivot of 0.5 goes to -14,
        // which puts its top at -4.
        position[axis] = isRow ? length + item->size.x * item->pivot.x : item->size.y * (item->pivot.y - 1) - length;
        item->SetAnchoredPosition(position);
        length += item->size[axis] + spacing;
    }
    // Takes off the spacing after the last child. Without children that would fall below the
    // padding, so the maximum leaves just the padding at both ends.
    size[axis] = std::max(length - spacing, padding) + padding;
}

void Grid::Arrange()
{
    int index = 0;
    for (const Object* child : Owner().Children()) {
        Widget* item = child->IsActiveSelf() ? WidgetOf(*child) : nullptr;
        if (!item)
            continue;
        // With 4 columns, index 5 is row 1, column 1. `columns` must not be 0.
        const auto [rowIndex, columnIndex] = std::div(index, columns);
        const float column = static_cast<float>(columnIndex);
        const float row = static_cast<float>(rowIndex);
        item->anchorMin = item->anchorMax = {0, 1};
        // Centres the item in its cell whatever its pivot; y is negative because rows go down from
        // the top.
        item->SetAnchoredPosition({(cell.x + spacing) * column + cell.x * 0.5f + item->size.x * (item->pivot.x - 0.5f),
                                   -(cell.y + spacing) * row - cell.y * 0.5f + item->size.y * (item->pivot.y - 0.5f)});
        ++index;
    }
    // Rounds up, so 5 children in 4 columns take 2 rows; with cells of 96 and a spacing of 8 that
    // is a height of 200.
    const int rows = (index + columns - 1) / columns;
    size.y = rows > 0 ? (cell.y + spacing) * static_cast<float>(rows) - spacing : 0.0f;
}

} // namespace vex
