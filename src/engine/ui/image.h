#pragma once

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace vex {

class Texture;

/// What an Image shows: a texture, or a glyph of the icon font, or with neither a plain panel.
struct Sprite {
    std::shared_ptr<Texture> texture{};
    std::string icon{}; ///< The glyph's name, such as "car".
    Color tint{};

    bool operator==(const Sprite&) const = default;
};

/// A picture, an icon, or a panel with rounded corners.
class Image : public Widget {
public:
    /// How the part given by `fill` grows: rightwards, upwards, or clockwise from the top.
    enum class Sweep { Right, Up, Round };

    /// As a corner radius it makes a square a circle.
    static constexpr float kFullyRound = 1e6f;

    Sprite sprite;
    Color color;
    float cornerRadius = 0.0f;
    float outline = 0.0f; ///< Its width: inside a panel's edge, around an icon.
    Color outlineColor = kBlack;
    float shadow = 0.0f; ///< How far below a shadow shows.
    float fill = 1.0f;   ///< The fraction that is drawn.
    Sweep sweep = Sweep::Right;
    bool keepsAspect = false; ///< Fits a texture inside the area instead of stretching it.

    void Paint(Brush& brush, const Rect& area) const override;
};

} // namespace vex
