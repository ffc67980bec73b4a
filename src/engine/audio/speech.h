#pragma once

#include <string_view>
#include <vector>

namespace vex {

enum class Speaker { Man, Woman, Robot };

/// How a line is spoken.
struct Delivery {
    Speaker speaker = Speaker::Man;
    float pitchHz = 130.0f;   ///< The middle of the voice: about 100 for a deep man, 200 for a woman.
    float liveliness = 25.0f; ///< Hertz by which the melody swings; 0 is a monotone.
};

/// Speaks English text at the pace that makes it last about `seconds`, with no silence at either end. Takes tens of
/// milliseconds, so it belongs in a clip's recipe.
std::vector<float> Speak(std::string_view text, float seconds, const Delivery& delivery);

} // namespace vex
