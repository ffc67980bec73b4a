/*
 * Turns a laid-out UI into textured triangles and draws them with GL, blending with premultiplied
 * alpha. Both public draws end in Draw, which runs a callback that fills the shared brush with
 * points and batches, uploads the points and issues one draw call for each batch. A batch without
 * a picture of its own samples the glyph atlas, whose pixels are kept in the brush and copied to
 * the GL texture when it is bound. A callback may run twice in one draw, so it must do nothing but
 * put things on the brush.
 */
#include "engine/ui/paint/ui_painter.h"

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vex {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;
void main()
{
    uv = texel;
    color = tint;
    gl_Position = toClip * vec4(position, 0.0, 1.0);
})";

// The picture's colour is multiplied by its alpha here to suit the blend function in Draw. The
// tint is not, so it has to arrive premultiplied already.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main()
{
    vec4 texel = texture(picture, uv);
    result = color * vec4(texel.rgb * texel.a, texel.a);
})";

constexpr Ink kLooseInk{kWhite, 1.5f, kBlack};

/// In steps of a factor of two, so that a sign is not lettered anew each time the camera moves.
float PixelsPerUnit(const Canvas& canvas, const View& view)
{
    // The clamp keeps the depth from falling to zero or below for a canvas beside or behind the
    // camera.
    const float depth = std::max(view.DepthOf(canvas.Position()), view.lens.nearClip);
    // The second column of the world matrix is as long as one canvas unit is high in the world.
    // With 0.01 for that, a screen 1080 pixels high and a half height of 2.7 in view, a unit
    // covers 0.01 * 1080 / 5.4 = 2 pixels.
    const float pixels =
        Length(Vec3(canvas.Owner().WorldMatrix()[1])) * ScreenSize().y / (2 * view.HalfSizeAt(depth).y);
    // Rounds up to a power of two: 3 becomes 4, and 0.3 becomes 0.5.
    return std::exp2(std::ceil(std::log2(pixels)));
}

} // namespace

UiPainter::UiPainter() : program(kVertexShader, kFragmentShader)
{
    using Point = Brush::Point;
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    const auto describe = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        // Whatever is not a float is normalized, so colour bytes of 0 to 255 reach the shader as 0
        // to 1.
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Point), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Point, position));
    describe(1, 2, GL_FLOAT, offsetof(Point, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));
    glBindVertexArray(0);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kWidth, GlyphAtlas::kHeight);
    gl::SetSampling(GL_LINEAR, GL_LINEAR);
    // The texture has one channel, the coverage. Sampling it yields white with the coverage as
    // alpha, so glyphs and pictures can share one shader.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void UiPainter::DrawInWorld(const Layout& layout, const View& view)
{
    // Relies on the order of the widgets: those in the world come first, and those of one canvas
    // stand together. The loop stops at the first widget that is not in the world.
    for (auto rest = layout.Widgets(); !rest.empty() && rest.front().canvas->isInWorld;) {
        const Canvas& canvas = *rest.front().canvas;
        const auto end = std::ranges::find_if(rest, [&](const PlacedWidget& next) { return next.canvas != &canvas; });
        const std::span own(rest.begin(), end);
        rest = {end, rest.end()};
        // The matrix is a uniform that holds for a whole draw, so each canvas needs a draw of its
        // own.
        Draw(view.worldToClip * canvas.Owner().WorldMatrix(), [&] {
            for (const PlacedWidget& placed : own)
                Sketch(layout, placed, PixelsPerUnit(canvas, view));
        });
    }
}

void UiPainter::DrawOnScreen(const Layout& layout, std::span<const LooseLabel> labels)
{
    // One unit is one pixel, with the origin at the bottom left and y up.
    Draw(glm::ortho(0.0f, ScreenSize().x, 0.0f, ScreenSize().y), [&] {
        for (const PlacedWidget& placed : layout.Widgets()) {
            if (!placed.canvas->isInWorld)
                Sketch(layout, placed, 1.0f);
        }
        // Sketched last, so they lie over the widgets.
        for (const LooseLabel& label : labels)
            Sketch(label);
    });
}

void UiPainter::Sketch(const Layout& layout, const PlacedWidget& placed, float pixelsPerUnit)
{
    if (layout.IsMaskedOut(placed))
        return;
    brush.Begin(placed, layout.CutsOf(placed), pixelsPerUnit);
    placed.widget->Paint(brush, placed.area);
}

void UiPainter::Sketch(const LooseLabel& label)
{
    const float scale = Canvas::ScreenScale();
    // A label's position counts down from the top, but the projection has y up. At scale 2 on a
    // screen 1080 high, (10, 20) becomes (20, 1040).
    const Vec2 corner{label.topLeft.x * scale, ScreenSize().y - label.topLeft.y * scale};
    brush.Begin({.placement = {{scale, 0}, {0, scale}, corner}}, {}, 1.0f);
    brush.Text({}, LayOutText(label.text, {}), label.fontSize, side::kTopLeft, kLooseInk);
}

void UiPainter::Draw(const Mat4& toClip, const std::function<void()>& sketch)
{
    brush.Clear();
    sketch();
    // Clearing the atlas makes the places of its glyphs void, and points sketched so far refer to
    // them. Hence both are emptied and everything is sketched again.
    if (brush.atlas.IsFull()) {
        brush.atlas.Clear();
        brush.Clear();
        sketch();
    }
    if (brush.points.empty())
        return;

    // A picture that is painted on first sight uses GL itself, so that comes first.
    for (const Brush::Batch& batch : brush.batches) {
        if (batch.texture)
            batch.texture->Pixels();
    }
    program.Use();
    program.Set("toClip", toClip);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(brush.points).size_bytes(), brush.points.data(), GL_STREAM_DRAW);
    for (auto batch = brush.batches.begin(); batch != brush.batches.end(); ++batch) {
        // A batch stores only its first point and ends where the next begins. With 18 points and
        // batches starting at 0 and 6, the counts are 6 and 12.
        const int end = batch + 1 == brush.batches.end() ? static_cast<int>(brush.points.size()) : batch[1].first;
        if (batch->texture)
            gl::Bind(*batch->texture);
        else
            BindAtlas();
        glDrawArrays(GL_TRIANGLES, batch->first, end - batch->first);
    }
    glBindVertexArray(0);
}

void UiPainter::BindAtlas()
{
    // The upload goes to whichever texture is bound, so binding comes first. Only the changed rows
    // are sent, in full width.
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    if (const auto [first, count] = brush.atlas.TakeChangedRows(); count > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kWidth, count, GL_RED, GL_UNSIGNED_BYTE,
                        brush.atlas.Row(first));
}

} // namespace vex
