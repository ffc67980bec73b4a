#pragma once

#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace vex {

class Label;

/// Counts frames and shows how many went by in each second.
class PerformanceStats : public Component {
public:
    Ref<Label> fpsText;
    float fpsUpdateTime = 0.0f; ///< Seconds left of the count.
    int frames = 0;

    void OnFrame() override;
    /// Starts the scene again, at normal speed.
    void Restart();
};

/// Puts a test vehicle back on its wheels, or back at the start, from two virtual buttons or when it falls off the
/// world.
class VehicleDebug : public Component {
public:
    static constexpr std::string_view kResetRotation = "Reset Rotation";
    static constexpr std::string_view kResetPosition = "Reset Position";

    Vec3 spawnPos;
    Vec3 spawnRot; ///< The way to face at the start.
    float fallLimit = -10.0f;

    void OnFrame() override;

private:
    Sequence ResetRotation();
    Sequence ResetPosition();
    void Repair();
    void Halt();
};

} // namespace vex
