#pragma once

#include "engine/render/gl/gl.h"
#include "engine/ui/paint/brush.h"

namespace vex {

class View;

/// Text asked for by DrawLabel.
struct LooseLabel {
    Vec2 topLeft;
    std::string text;
    float fontSize = 0.0f;
};

/// Draws a layout with GL. It needs a context from its construction on.
class UiPainter {
public:
    UiPainter();

    void DrawInWorld(const Layout& layout, const View& view);
    void DrawOnScreen(const Layout& layout, std::span<const LooseLabel> labels);

private:
    void Sketch(const Layout& layout, const PlacedWidget& placed, float pixelsPerUnit);
    void Sketch(const LooseLabel& label);
    /// Draws what `sketch` puts on the brush.
    void Draw(const Mat4& toClip, const std::function<void()>& sketch);
    void BindAtlas();

    Brush brush;
    gl::Program program;
    gl::Handle vertexArray{gl::Kind::VertexArray};
    gl::Handle vertices{gl::Kind::Buffer};
    gl::Handle atlas{gl::Kind::Texture};
};

} // namespace vex
