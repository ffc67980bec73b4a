#pragma once

#include <string>
#include <string_view>

namespace vex {

/// Takes the first character off a text that is not empty. A broken sequence reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

} // namespace vex
