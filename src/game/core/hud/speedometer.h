#pragma once

namespace vex {

class Label;
class VehicleParent;
class Widget;

/// Shows how fast `vehicle` goes on a dial: its needle turns a degree for each mile an hour, and `text` gives the
/// figure.
void ShowSpeed(const VehicleParent& vehicle, Widget& needle, Label& text);

} // namespace vex
