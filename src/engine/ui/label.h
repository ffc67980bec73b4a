#pragma once

#include "engine/input/key.h"
#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace vex {

struct TextLayout;

/// Text, which may hold `<color=red>…</color>` (a name or #RRGGBB) and `<icon=car>`. Pass whatever a player has typed
/// through Literal.
class Label : public Widget {
public:
    /// What gives way when the text and the area differ in size.
    enum class Fit {
        Shrink,     ///< Lines break only at line feeds; the text is made smaller if it is too wide.
        Wrap,       ///< Lines break to the width; the text is made smaller if it is too tall.
        GrowWidth,  ///< The widget becomes as wide as the text.
        GrowHeight, ///< Lines break to the width, and the widget becomes as tall as the text.
    };

    std::string text;
    float fontSize = 24.0f;
    Color color;
    Vec2 alignment = side::kCenter;
    Fit fit = Fit::Shrink;
    float maxWidth = 1080.0f; ///< For GrowWidth: a longer text is made smaller.
    float outline = 0.0f;     ///< Its width.
    Color outlineColor = kBlack;
    float shadow = 0.0f; ///< How far below a shadow shows.

    /// The text as it reads, without markup.
    std::string PlainText() const;
    Vec2 TextSize() const;

    void Arrange() override;
    bool Arranges() const override { return fit == Fit::GrowWidth || fit == Fit::GrowHeight; }
    void Paint(Brush& brush, const Rect& area) const override;

private:
    const TextLayout& LayoutFor(Vec2 room) const;

    mutable std::shared_ptr<const TextLayout> layout;
};

/// Markup that reads exactly as `text`, whatever that holds.
std::string Literal(std::string_view text);

/// The picture of a key or mouse button. It is as wide as the name needs, and lights up while the key is held.
class KeyCap : public Widget {
public:
    Key key = Key::None;

    void Arrange() override;
    bool Arranges() const override { return true; }
    void Paint(Brush& brush, const Rect& area) const override;

private:
    std::shared_ptr<const TextLayout> legend;
    Key legendKey = Key::None;
};

} // namespace vex
