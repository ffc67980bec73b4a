#pragma once

#include "game/core/figure.h"

namespace vex {

class ZorpTemplate;

/// What a figure can wear on its head, hung hidden on its head's mounts in shop order, each with its picture, and
/// listed by a ZorpTemplate beside the figure. The first of each kind is a bare head, and the headwear starts with the
/// two characters' own hair, by character. Build the figure bald, and the items take their colours from its suit.
ZorpTemplate& AddAccessoryCatalogue(const Figure& figure);

/// The wardrobe's skins and clothes, by swatch: what a player picks is what every other player sees.
std::vector<TexturePtr> WardrobeSkins();
std::vector<TexturePtr> WardrobeClothes();

} // namespace vex
