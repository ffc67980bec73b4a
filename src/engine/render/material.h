#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace vex {

class Texture;

enum class Shader {
    Diffuse,
    Specular, ///< As Diffuse, with every matte face made glossy.
    Unlit,
    Foliage,      ///< Softly lit, as if light came through it.
    WindyFoliage, ///< As Foliage, and moved by each vertex's `sway`.
    Outlined,     ///< As Diffuse, inside a rim of `outlineColor`.
};

/// The shader that settings know by this name. An unknown name is a logged error, and gives Diffuse.
Shader FindShader(std::string_view name);

enum class Blend {
    Opaque,
    Cutout,   ///< Opaque where alpha is over a half, absent elsewhere.
    Alpha,    ///< See-through. Casts no shadow.
    Additive, ///< Adds light: flames, beams, the pool under a lamp.
};

/// How a mesh is shaded. Renderers share materials; copy one to change it for a single renderer.
struct Material {
    Shader shader = Shader::Diffuse;
    Blend blend = Blend::Opaque;
    Color color = kWhite;    ///< Multiplies the vertex colours.
    Color emission = kBlack; ///< Added whatever the light.
    Color outlineColor = kBlack;
    std::shared_ptr<Texture> texture{}; ///< Multiplies the colour. Costly over large areas without a GPU.
    Vec2 textureScale{1.0f, 1.0f};
    Vec2 textureOffset{};
    bool isTwoSided = false;
    bool isNightOnly = false; ///< Not drawn by day; a see-through material fades in at dusk.
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {})
{
    return std::make_shared<Material>(std::move(material));
}

} // namespace vex
