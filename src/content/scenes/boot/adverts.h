#pragma once

namespace vex {

class Object;

/// Makes `root` the screen on which the stand-in ad network shows its banners and its spoof adverts.
void AddAdScreen(Object& root);

} // namespace vex
