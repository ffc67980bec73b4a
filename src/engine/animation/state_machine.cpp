/*
 * Gathers a state machine from a chain of calls and turns it into index tables for testing at run
 * time. Most calls append to the last state of the last layer, so their order decides what they
 * affect. Transitions keep their targets as names until Build, which resolves them within each
 * layer and then packs their conditions into gates and checks. Parameters and channels belong to
 * the whole machine and get their index at first mention, so layers can share them.
 */
#include "engine/animation/state_machine.h"

#include "engine/base/log.h"

namespace vex {
namespace {

// Names are resolved within one layer, so several layers can each have a state of this name.
const std::string kRestState = "Rest";

template <class Items, class Matches>
int IndexWhere(const Items& items, Matches matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void FindTargets(std::vector<StateMachine::Transition>& transitions, const StateMachine::Layer& layer)
{
    for (StateMachine::Transition& transition : transitions) {
        // The first match wins, so of two states with the same name in a layer only the earlier
        // can be a target.
        transition.target = IndexWhere(layer.states, [&](auto& state) { return state.name == transition.targetName; });
        if (transition.target < 0)
            LogError("An animation leads to the unknown state \"{}\"", transition.targetName);
    }
    // This must come before GatesOf, whose gates store positions in this list.
    std::erase_if(transitions, [](const auto& transition) { return transition.target < 0; });
}

/// Gates for `transitions`, leaving out those with an exit time if `isTimeless`, and their checks added to the layer's.
std::vector<StateMachine::Gate> GatesOf(const std::vector<StateMachine::Transition>& transitions, bool isTimeless,
                                        std::vector<StateMachine::Check>& checks)
{
    std::vector<StateMachine::Gate> gates;
    for (int i = 0; i < std::ssize(transitions); ++i) {
        const When& when = transitions[i].when;
        // The loop index still counts a skipped transition, so a gate made from the second one
        // holds 1 even when it is the first gate.
        if (isTimeless && when.exitTime)
            continue;
        // The size is read before the conditions are added: with five checks present, a transition
        // with two conditions gets firstCheck 5 and checkCount 2.
        StateMachine::Gate& gate = gates.emplace_back(StateMachine::Gate{
            i, transitions[i].target, static_cast<int>(checks.size()), static_cast<int>(when.conditions.size())});
        for (const When::Condition& condition : when.conditions) {
            checks.push_back({condition.index, condition.test, condition.value});
            gate.isFired = gate.isFired || condition.test == When::Test::Fired;
        }
    }
    return gates;
}

} // namespace

When When::operator&(const When& other) const
{
    // If both sides have an exit time, the left one wins: Ended(0.5) & Ended(1) keeps 0.5.
    When both{conditions, exitTime ? exitTime : other.exitTime};
    both.conditions.insert(both.conditions.end(), other.conditions.begin(), other.conditions.end());
    return both;
}

int StateMachine::FindParameter(std::string_view name) const
{
    return IndexWhere(parameters, [&](const std::string& parameter) { return parameter == name; });
}

// The pointers lead into this machine and are valid only while it lives unchanged. A clip used by
// several motions is listed once for each, as every motion holds its own copy.
std::vector<const Clip*> StateMachine::Clips() const
{
    std::vector<const Clip*> clips;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const Motion& motion : state.motions)
                clips.push_back(&motion.clip);
        }
    }
    return clips;
}

StateMachineBuilder& StateMachineBuilder::Layer(float weight, Layering layering)
{
    machine.layers.push_back({weight, layering});
    return *this;
}

StateMachineBuilder& StateMachineBuilder::State(std::string name, const Clip& clip)
{
    Empty(std::move(name)).AddMotion(clip, {});
    return *this;
}

StateMachineBuilder& StateMachineBuilder::Empty(std::string name)
{
    // The first state opens a default layer if none was started, which is why Latest can rely on
    // one after this call.
    if (machine.layers.empty())
        Layer();
    machine.layers.back().states.push_back({std::move(name)});
    return *this;
}

StateMachineBuilder& StateMachineBuilder::Blend(std::string name, std::string_view x,
                                                const std::vector<BlendPoint>& points)
{
    // An empty name for y marks a blend over a single parameter.
    return Blend(std::move(name), x, {}, points);
}

StateMachineBuilder& StateMachineBuilder::Blend(std::string name, std::string_view x, std::string_view y,
                                                const std::vector<BlendPoint>& points)
{
    // The state has to exist first, because Latest and AddMotion work on the newest one.
    Empty(std::move(name));
    Latest().blendX = Declare(x);
    Latest().blendY = y.empty() ? -1 : Declare(y);
    // A point given as one number fills all its components, so 2 would land at (2, 2). With no y
    // parameter its y is forced to 0, which gives (2, 0).
    for (const BlendPoint& point : points)
        AddMotion(point.clip, {point.at.numbers.x, y.empty() ? 0.0f : point.at.numbers.y});
    return *this;
}

StateMachineBuilder& StateMachineBuilder::To(std::string state, When when, float fade)
{
    Latest().transitions.push_back(MakeTransition(std::move(state), std::move(when), fade));
    return *this;
}

StateMachineBuilder& StateMachineBuilder::Then(std::string state, float fade)
{
    return To(std::move(state), When::Ended(), fade);
}

StateMachineBuilder& StateMachineBuilder::FromAny(When when, float fade)
{
    // The transition is stored with the layer, and the latest state is its target, not its source.
    machine.layers.back().fromAny.push_back(MakeTransition(Latest().name, std::move(when), fade));
    return *this;
}

StateMachineBuilder& StateMachineBuilder::Speed(float factor)
{
    Latest().speed = factor;
    return *this;
}

StateMachineBuilder& StateMachineBuilder::Uninterrupted()
{
    Latest().isUninterrupted = true;
    return *this;
}

StateMachineBuilder& StateMachineBuilder::OneShot(std::string trigger, const Clip& clip, float fade)
{
    // The empty state comes first because a layer starts in its first state. FromAny and Then
    // follow the clip's state, so the trigger leads into it and its end leads back out.
    return Layer().Empty(kRestState).State(clip).FromAny(When::Fired(std::move(trigger)), fade).Then(kRestState, fade);
}

StateMachineBuilder& StateMachineBuilder::While(const std::string& flag, const Clip& clip, float fade)
{
    // This names the clip's state before it is added, which works because targets are looked up
    // only in Build.
    Layer().Empty(kRestState).To(clip.name, When::On(flag), fade);
    return State(clip).To(kRestState, When::Off(flag), fade);
}

StateMachinePtr StateMachineBuilder::Build() const
{
    // Working on a copy leaves the builder's own machine unresolved, so the chain can be extended
    // and built again.
    auto built = std::make_shared<StateMachine>(machine);
    for (StateMachine::Layer& layer : built->layers) {
        // A layer without states gets an empty one, so that it has a first state to start in.
        if (layer.states.empty())
            layer.states.push_back({kRestState});
        FindTargets(layer.fromAny, layer);
        for (StateMachine::State& state : layer.states)
            FindTargets(state.transitions, layer);
        // A transition from any state is taken whatever its exit time.
        layer.fromAnyGates = GatesOf(layer.fromAny, false, layer.checks);
        // Transitions with an exit time get no gate here and remain only in the state's own list.
        for (StateMachine::State& state : layer.states)
            state.immediate = GatesOf(state.transitions, true, layer.checks);
    }
    return built;
}

void StateMachineBuilder::AddMotion(const Clip& clip, Vec2 at)
{
    StateMachine::Motion motion{clip, at};
    for (const Track& track : clip.tracks) {
        // Tracks with the same target and property share one channel across all clips and layers,
        // which is how their values come to be blended. Channel indices are added in track order,
        // one for each track, because PoseMixer pairs the two lists by position.
        int channel = IndexWhere(machine.channels, [&](const StateMachine::Channel& known) {
            return known.target == track.target && known.property == track.property;
        });
        if (channel < 0) {
            channel = static_cast<int>(machine.channels.size());
            machine.channels.push_back({track.target, track.property});
        }
        motion.channels.push_back(channel);
    }
    Latest().motions.push_back(std::move(motion));
}

// Returns the existing index for a known name. Names are only ever appended, so indices handed out
// earlier stay valid.
int StateMachineBuilder::Declare(std::string_view parameter)
{
    if (machine.FindParameter(parameter) < 0)
        machine.parameters.emplace_back(parameter);
    return machine.FindParameter(parameter);
}

StateMachine::Transition StateMachineBuilder::MakeTransition(std::string state, When when, float fade)
{
    for (When::Condition& condition : when.conditions)
        condition.index = Declare(condition.parameter);
    return {std::move(state), std::move(when), fade};
}

StateMachinePtr Playing(const Clip& clip)
{
    return StateMachineBuilder().State(clip).Build();
}

} // namespace vex
