/*
 * Named floats in one global table drive the groups, which look them up at each query, so a change
 * takes effect at the next one.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <map>
#include <string>

namespace vex {
namespace {

constexpr float kDecibelsPerDecade = 20.0f;

std::map<std::string, float, std::less<>> values;

float ValueOr(std::string_view name, float unset)
{
    const auto found = values.find(name);
    return found == values.end() ? unset : found->second;
}

} // namespace

void Mixer::Set(std::string_view name, float value)
{
    values.insert_or_assign(std::string(name), value);
}

void Mixer::Reset()
{
    values.clear();
}

float Mixer::Pitch(const MixerGroup& group)
{
    return ValueOr(group.pitchValue, 1.0f);
}

float Mixer::Gain(const MixerGroup& group)
{
    const float decibels = ValueOr(group.volumeValue, 0.0f);
    // Every 20 decibels are a factor of ten, so -20 gives 0.1. At -80 the formula would still
    // leave 0.0001, hence the cut to zero.
    return decibels <= kSilence ? 0.0f : std::pow(10.0f, decibels / kDecibelsPerDecade);
}

} // namespace vex
