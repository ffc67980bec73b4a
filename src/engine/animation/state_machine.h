#pragma once

#include "engine/animation/clip.h"

#include <memory>
#include <optional>
#include <string_view>

namespace vex {

/// When a transition is taken. Join conditions with `&`; naming a parameter is all it takes to declare it.
struct When {
    enum class Test { Fired, Equal, Unequal, Above, Below };

    struct Condition {
        std::string parameter;
        Test test;
        float value = 0.0f;
        int index = -1; ///< Of the parameter; the builder fills it in.
    };

    /// A trigger stays set until a transition uses it up.
    static When Fired(std::string trigger) { return {{{std::move(trigger), Test::Fired}}}; }
    static When On(std::string flag) { return IsNot(std::move(flag), 0); }
    static When Off(std::string flag) { return Is(std::move(flag), 0); }
    static When Is(std::string number, int value) { return {{{std::move(number), Test::Equal, float(value)}}}; }
    static When IsNot(std::string number, int value) { return {{{std::move(number), Test::Unequal, float(value)}}}; }
    static When Above(std::string number, float value) { return {{{std::move(number), Test::Above, value}}}; }
    static When Below(std::string number, float value) { return {{{std::move(number), Test::Below, value}}}; }

    /// The state has played this much of its clip, or of the current lap.
    static When Ended(float fraction = 1.0f) { return {{}, fraction}; }

    When operator&(const When& other) const;

    std::vector<Condition> conditions;
    std::optional<float> exitTime;
};

/// A clip of a blend, and the parameter values at which it alone plays.
struct BlendPoint {
    KeyValue at;
    Clip clip;
};

/// Whether a layer replaces what the layers below have made of the values it drives, or adds to it.
enum class Layering { Override, Additive };

/// Layers of states and the transitions between them. It never changes once built, and animators share it.
struct StateMachine {
    struct Transition {
        std::string targetName;
        When when;
        float fade = 0.0f;
        int target = -1;
    };

    /// One condition as it is tested in every frame, without the parameter's name.
    struct Check {
        int index;
        When::Test test;
        float value;
    };

    /// What is tested of a transition in every frame, packed apart from its names so that the tests of a layer take a
    /// few cache lines.
    struct Gate {
        int transition; ///< In the list that the gate was made from.
        int target;
        int firstCheck; ///< In the layer's checks.
        int checkCount;
        bool isFired = false; ///< A trigger is among its conditions.
    };

    struct Motion {
        Clip clip;
        Vec2 at;
        std::vector<int> channels; ///< For each of the clip's tracks.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions; ///< None, one, or several that are blended.
        int blendX = -1;
        int blendY = -1;
        float speed = 1.0f;
        bool isUninterrupted = false;
        std::vector<Transition> transitions;
        std::vector<Gate> immediate; ///< Of the transitions that need no exit time; the builder fills it in.
    };

    struct Layer {
        float weight = 1.0f;
        Layering layering = Layering::Override;
        std::vector<State> states; ///< It starts in the first.
        std::vector<Transition> fromAny;
        std::vector<Gate> fromAnyGates; ///< One for each of fromAny. The builder fills these in.
        std::vector<Check> checks;
    };

    /// A value that one or more tracks drive.
    struct Channel {
        std::string target;
        Property property;
    };

    /// -1 for an unknown name.
    int FindParameter(std::string_view name) const;
    std::vector<const Clip*> Clips() const;

    std::vector<Layer> layers;
    std::vector<std::string> parameters;
    std::vector<Channel> channels;
};

using StateMachinePtr = std::shared_ptr<const StateMachine>;

/// Seconds that a cross-fade takes unless it is given a time of its own.
constexpr float kDefaultFade = 0.15f;

/// Writes a StateMachine as one chain of calls. To, Then, FromAny, Speed and Uninterrupted speak of the latest state.
class StateMachineBuilder {
public:
    /// Starts the next layer. The first needs no call.
    StateMachineBuilder& Layer(float weight = 1.0f, Layering layering = Layering::Override);

    /// A state named after its clip.
    StateMachineBuilder& State(const Clip& clip) { return State(clip.name, clip); }
    StateMachineBuilder& State(std::string name, const Clip& clip);

    /// A state that drives nothing, so that the layers below show.
    StateMachineBuilder& Empty(std::string name);

    /// A state that mixes clips, in step with each other, by one or two float parameters.
    StateMachineBuilder& Blend(std::string name, std::string_view x, const std::vector<BlendPoint>& points);
    StateMachineBuilder& Blend(std::string name, std::string_view x, std::string_view y,
                               const std::vector<BlendPoint>& points);

    /// Transitions are tried in the order given, those from any state first.
    StateMachineBuilder& To(std::string state, When when, float fade = kDefaultFade);

    /// Goes on to `state` when the clip ends.
    StateMachineBuilder& Then(std::string state, float fade = kDefaultFade);

    /// Enters this state from any other of its layer. A trigger also restarts it.
    StateMachineBuilder& FromAny(When when, float fade = kDefaultFade);
    StateMachineBuilder& Speed(float factor);

    /// FromAny transitions wait until this state has been left, so that all of its events happen.
    StateMachineBuilder& Uninterrupted();

    /// A layer of its own that plays `clip` once each time `trigger` fires.
    StateMachineBuilder& OneShot(std::string trigger, const Clip& clip, float fade = 0.0f);

    /// A layer of its own that fades into `clip` while `flag` is on, and back out of it.
    StateMachineBuilder& While(const std::string& flag, const Clip& clip, float fade = kDefaultFade);

    /// A transition to a state that its layer lacks is a logged error.
    StateMachinePtr Build() const;

private:
    StateMachine::State& Latest() { return machine.layers.back().states.back(); }
    void AddMotion(const Clip& clip, Vec2 at);
    int Declare(std::string_view parameter);
    StateMachine::Transition MakeTransition(std::string state, When when, float fade);

    StateMachine machine;
};

/// A machine that just plays one clip.
StateMachinePtr Playing(const Clip& clip);

} // namespace vex
