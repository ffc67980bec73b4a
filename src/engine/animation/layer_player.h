#pragma once

#include "engine/animation/state_machine.h"

#include <span>

namespace vex {

/// A clip at one moment, and its share of a layer.
struct ClipSample {
    const StateMachine::Motion* motion;
    float time; ///< Seconds into the clip.
    float weight;
};

/// Walks one layer of a state machine for an Animator.
class LayerPlayer {
public:
    /// What the layers of one frame leave for the animator to do once all have had their turn.
    struct Outcome {
        std::vector<const Clip::TimedEvent*> events;
        std::vector<int> spentTriggers;
    };

    using Parameters = std::span<const float>;

    explicit LayerPlayer(const StateMachine::Layer& layer) : weight(layer.weight), layer(&layer) { Enter(0, 0.0f); }

    void Enter(int state, float fade, double normalizedTime = 0.0);

    /// False if the layer's pose is sure to be as it was.
    bool Advance(float seconds, Parameters parameters, Outcome& outcome);

    /// Appends what is playing. The weights add up to 1, less the share of empty states.
    void CollectSamples(Parameters parameters, std::vector<ClipSample>& samples) const;

    const StateMachine::Layer& Definition() const { return *layer; }
    const StateMachine::State& Current() const { return layer->states[playing.back().state]; }
    float NormalizedTime() const { return static_cast<float>(playing.back().time); }
    bool IsFading() const { return playing.size() > 1; }

    float weight;

private:
    struct Playback {
        int state;
        double time;    ///< 1 is the end of the clip; it counts on through laps and past the end.
        float presence; ///< How far it has faded in over those before it.
        float fade;
    };

    const StateMachine::Transition* FindImmediateTransition(Parameters parameters) const;
    void Take(const StateMachine::Transition& transition, Outcome& outcome);
    float PlayUntilExit(float seconds, Parameters parameters, Outcome& outcome);
    void AdvanceFades(float seconds, Parameters parameters);
    bool IsStill() const;

    const StateMachine::Layer* layer;
    std::vector<Playback> playing; ///< The current state last, and before it those that are fading out.
    bool hasJustEntered = false;
};

} // namespace vex
