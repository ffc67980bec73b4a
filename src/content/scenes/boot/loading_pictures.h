#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

#include <vector>

namespace vex {

/// A square of rays from its centre, made to be turned slowly behind something.
TexturePtr Sunburst(Color color);

/// Sunbursts, with odds and ends flying out of them.
std::vector<TexturePtr> LoadingBackgrounds();

/// Three square portraits on clear backgrounds: each hero, and the law.
std::vector<TexturePtr> LoadingCharacters();

} // namespace vex
