#pragma once

namespace vex {

// The numbers by which whole scenes are loaded.
constexpr int kBootScene = 0;
constexpr int kMenuScene = 1;
constexpr int kCityScene = 2;
constexpr int kYardScene = 3;
constexpr int kMultiplayerMenuScene = 7;
constexpr int kMatchScene = 8;

} // namespace vex
