#pragma once

#include "engine/input/input.h"
#include "engine/input/input_event.h"

/// The side of input that only the frame loop and the UI see.
namespace vex::input {

void Reset();

/// Applies the events that have come since the last frame.
void BeginFrame(float elapsed);

/// This frame's events, in order.
std::span<const InputEvent> Events();

/// The keys as they really are, whoever has the keyboard.
bool IsHeld(Key key);
bool WasPressed(Key key);

/// What the UI claims for itself; it holds until set again.
struct Claims {
    bool keyboard = false;
    bool pointer = false;
    bool textEntry = false;
};

void SetClaims(Claims claims);

/// Hides this frame's press of `key` from game code, because a control has acted on it.
void ConsumePress(Key key);

/// Whether there is a cursor with which to point at things.
bool IsCursorFree();

} // namespace vex::input
