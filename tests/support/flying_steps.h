#pragma once

#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "support/playthrough.h"

#include <stdexcept>

namespace vex {

/// Walks up to an aircraft from its side, and gets in.
inline void WalkUpAndBoard(Playthrough& play, std::string_view name)
{
    const Object& aircraft = play.Find(name);
    const Vec3 beside = Flat(aircraft.Position() + (aircraft.Right() + aircraft.Forward()) * 8.0f) + kUp;
    play.Teleport(beside, YawOf(aircraft.Position() - beside));
    play.RunFor(2);
    play.LookAt(aircraft.Position());
    play.Picture("parked");
    play.WalkTo(aircraft.Position(), 3.5f);
    if (!play.SeesText("Fly"))
        throw std::runtime_error("Nothing is offered at the door");
    play.Press(Key::F);
    play.RunFor(1);
}

/// Holds whichever key lessens an error of more than `slack`.
inline void Nudge(Playthrough& play, float error, Key more, Key less, float slack = 2.0f)
{
    error > slack ? play.Hold(more) : play.Release(more);
    error < -slack ? play.Hold(less) : play.Release(less);
}

/// Over a second: the most by which the aircraft's motion, as drawn from the camera, changes between two frames.
inline float WorstJudder(Playthrough& play, const Object& aircraft)
{
    std::vector<Vec3> seen;
    for (int frame = 0; frame < 60; ++frame) {
        play.RunFrames();
        const Pose eye = Camera::Main()->Owner().DrawnPose();
        seen.push_back(Inverse(eye.rotation) * (aircraft.DrawnPose().position - eye.position));
    }
    float worst = 0.0f;
    for (std::size_t i = 2; i < seen.size(); ++i)
        worst = std::max(worst, Length(seen[i] - seen[i - 1] * 2.0f + seen[i - 2]));
    return worst;
}

} // namespace vex
