#include "engine/animation/layer_player.h"

namespace vex {
namespace {

using State = StateMachine::State;
using Transition = StateMachine::Transition;
using Parameters = LayerPlayer::Parameters;

/// Bounds the work of a layer whose states are entered faster than they fade.
constexpr std::size_t kMostPlaybacks = 4;

/// Ends a frame's walk round a circle of states that take no time.
constexpr int kMostExitsPerFrame = 32;

using Gate = StateMachine::Gate;

bool Holds(const StateMachine::Check& check, Parameters parameters)
{
    const float value = parameters[check.index];
    switch (check.test) {
    case When::Test::Equal: return value == check.value;
    case When::Test::Above: return value > check.value;
    case When::Test::Below: return value < check.value;
    case When::Test::Fired:
    case When::Test::Unequal: break;
    }
    return value != check.value;
}

bool Holds(const When& when, Parameters parameters)
{
    return std::ranges::all_of(when.conditions, [&](const When::Condition& condition) {
        return Holds({condition.index, condition.test, condition.value}, parameters);
    });
}

bool IsTrigger(const When::Condition& condition)
{
    return condition.test == When::Test::Fired;
}

bool Loops(const State& state)
{
    return !state.motions.empty() && state.motions.front().clip.loops;
}

/// A motion's pull is 1 at its own point and falls to 0 at each of the others. Along a line that is a linear blend.
float Pull(const State& state, const StateMachine::Motion& motion, Vec2 point)
{
    float pull = 1.0f;
    for (const StateMachine::Motion& other : state.motions) {
        const Vec2 gap = other.at - motion.at;
        if (gap != Vec2{})
            pull = std::min(pull, 1.0f - Dot(point - motion.at, gap) / Dot(gap, gap));
    }
    return std::max(pull, 0.0f);
}

/// Calls `visit(motion, share)` for each motion of the state that has a share.
template <class Visit>
void ForEachMotion(const State& state, Parameters parameters, Visit visit)
{
    if (state.blendX < 0) {
        if (!state.motions.empty())
            visit(state.motions.front(), 1.0f);
        return;
    }
    const Vec2 point{parameters[state.blendX], state.blendY < 0 ? 0.0f : parameters[state.blendY]};
    float total = 0.0f;
    for (const StateMachine::Motion& motion : state.motions)
        total += Pull(state, motion, point);
    for (const StateMachine::Motion& motion : state.motions) {
        if (const float pull = Pull(state, motion, point); pull > 0.0f)
            visit(motion, pull / total);
    }
}

struct Pace {
    double lapsPerSecond = 1.0;
    const Clip* leader = nullptr; ///< The clip with the largest share. Only its events happen.
};

Pace PaceOf(const State& state, Parameters parameters)
{
    Pace pace;
    float length = 0.0f;
    float largestShare = 0.0f;
    ForEachMotion(state, parameters, [&](const StateMachine::Motion& motion, float share) {
        length += motion.clip.length * share;
        if (share > largestShare) {
            largestShare = share;
            pace.leader = &motion.clip;
        }
    });
    if (pace.leader)
        pace.lapsPerSecond = static_cast<double>(state.speed) / length;
    return pace;
}

/// The events from `from` up to `to`, lap by lap. One at `to` itself belongs to the next stretch, if there will be one.
void CollectEvents(const Clip& clip, double from, double to, bool isLastStretch, LayerPlayer::Outcome& outcome)
{
    if (clip.events.empty())
        return;
    // An event at the very end of a lap falls at the start of the next, so the lap before is looked at too.
    const int firstLap = clip.loops ? std::max(static_cast<int>(from) - 1, 0) : 0;
    const int lastLap = clip.loops ? static_cast<int>(std::ceil(to)) - 1 : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const Clip::TimedEvent& event : clip.events) {
            const double time = lap + static_cast<double>(event.time / clip.length);
            if (time >= from && (time < to || (isLastStretch && time == to)))
                outcome.events.push_back(&event);
        }
    }
}

/// The first moment from `now` on at which the state has played `fraction` of a lap.
double NextExit(const State& state, double now, double fraction)
{
    if (now <= fraction)
        return fraction;
    return Loops(state) ? fraction + std::ceil(now - fraction) : now;
}

} // namespace

void LayerPlayer::Enter(int state, float fade, double normalizedTime)
{
    if (fade <= 0.0f)
        playing.clear();
    if (playing.size() == kMostPlaybacks)
        playing.erase(playing.begin());
    playing.push_back({state, normalizedTime, playing.empty() ? 1.0f : 0.0f, fade});
    hasJustEntered = true;
}

bool LayerPlayer::Advance(float seconds, Parameters parameters, Outcome& outcome)
{
    if (const Transition* transition = FindImmediateTransition(parameters))
        Take(*transition, outcome);
    const bool wasStill = IsStill();
    for (int exits = 0; seconds > 0.0f && exits < kMostExitsPerFrame; ++exits)
        seconds = PlayUntilExit(seconds, parameters, outcome);
    return std::exchange(hasJustEntered, false) || !wasStill;
}

void LayerPlayer::CollectSamples(Parameters parameters, std::vector<ClipSample>& samples) const
{
    float remainder = 1.0f;
    for (auto playback = playing.rbegin(); playback != playing.rend(); ++playback) {
        const bool isOldest = playback + 1 == playing.rend();
        const float stateWeight = isOldest ? remainder : remainder * SmoothStep(playback->presence);
        remainder -= stateWeight;
        const State& state = layer->states[playback->state];
        const double lapTime = Loops(state) ? playback->time - std::floor(playback->time) : playback->time;
        ForEachMotion(state, parameters, [&](const StateMachine::Motion& motion, float share) {
            samples.push_back(
                {&motion, Clamp01(static_cast<float>(lapTime)) * motion.clip.length, stateWeight * share});
        });
    }
}

const Transition* LayerPlayer::FindImmediateTransition(Parameters parameters) const
{
    const auto opens = [&](const Gate& gate) {
        const std::span checks(layer->checks.data() + gate.firstCheck, gate.checkCount);
        return std::ranges::all_of(checks, [&](const StateMachine::Check& check) { return Holds(check, parameters); });
    };
    const State& state = Current();
    if (!state.isUninterrupted) {
        for (const Gate& gate : layer->fromAnyGates) {
            if (opens(gate) && (gate.target != playing.back().state || gate.isFired))
                return &layer->fromAny[gate.transition];
        }
    }
    for (const Gate& gate : state.immediate) {
        if (opens(gate))
            return &state.transitions[gate.transition];
    }
    return nullptr;
}

void LayerPlayer::Take(const Transition& transition, Outcome& outcome)
{
    for (const When::Condition& condition : transition.when.conditions) {
        if (IsTrigger(condition))
            outcome.spentTriggers.push_back(condition.index);
    }
    Enter(transition.target, transition.fade);
}

/// Plays the current state for `seconds`, or up to a timed transition. Returns the seconds left for the next state.
float LayerPlayer::PlayUntilExit(float seconds, Parameters parameters, Outcome& outcome)
{
    const State& state = Current();
    const Pace pace = PaceOf(state, parameters);
    const double from = playing.back().time;
    double to = from + seconds * pace.lapsPerSecond;

    const Transition* exit = nullptr;
    for (const Transition& transition : state.transitions) {
        if (!transition.when.exitTime || !Holds(transition.when, parameters))
            continue;
        if (const double time = NextExit(state, from, *transition.when.exitTime); time < to) {
            to = time;
            exit = &transition;
        }
    }

    if (pace.leader)
        CollectEvents(*pace.leader, from, to, exit != nullptr, outcome);
    playing.back().time = to;
    const float used = exit ? static_cast<float>((to - from) / pace.lapsPerSecond) : seconds;
    AdvanceFades(used, parameters);
    if (exit)
        Take(*exit, outcome);
    return seconds - used;
}

void LayerPlayer::AdvanceFades(float seconds, Parameters parameters)
{
    for (std::size_t i = playing.size() - 1; i > 0; --i) {
        playing[i].presence += seconds / playing[i].fade;
        if (playing[i].presence >= 1.0f) {
            playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        Playback& fading = playing[i - 1];
        fading.time += seconds * PaceOf(layer->states[fading.state], parameters).lapsPerSecond;
    }
}

bool LayerPlayer::IsStill() const
{
    const State& state = Current();
    const bool hasEnded = !Loops(state) && state.blendX < 0 && playing.back().time >= 1.0;
    return !IsFading() && (state.motions.empty() || hasEnded);
}

} // namespace vex
