#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/widget.h"

#include <string>

/// The HUD's stock animation clips, shared by the city's HUD and the match's.
namespace vex::ui::clips {

inline constexpr auto kAlpha = &Widget::alpha;

/// Holds `target` fully shown.
inline Clip Shown(const std::string& target)
{
    return Clip::Once(target).Drive<kAlpha>(target, {{0, 1}});
}

/// Springs up, stays, and fades.
inline Clip PopUp(std::string name, const std::string& target, float seconds)
{
    return Clip::Once(std::move(name), seconds)
        .Drive<kAlpha>(target, {{0, 0}, {0.08f, 1}, {seconds - 0.4f, 1}, {seconds, 0}})
        .Scale(target, {{0, 0.6f}, {0.12f, 1.1f}, {0.24f, 1}});
}

/// Flashes `target` and fades it over `seconds`.
inline Clip Glare(const std::string& target, float seconds)
{
    return Clip::Once(target, seconds).Drive<kAlpha>(target, {{0, 1}, {seconds, 0}});
}

} // namespace vex::ui::clips
