#pragma once

#include "engine/animation/layer_player.h"

namespace vex {

/// Blends an Animator's layers and writes the result to the objects they drive. A value that no playing clip drives
/// goes back once to the rest it was built with, and is then left to game code.
class PoseMixer {
public:
    bool IsBound() const { return !channels.empty(); }

    /// Finds the targets below `root` and takes their present values as the rest pose.
    void Bind(const StateMachine& machine, Object& root);

    /// Lays one layer over those mixed since the last Write.
    void Mix(std::span<const ClipSample> samples, float weight, Layering layering);
    void Write();

private:
    struct Channel {
        const Property* property; ///< The machine's, which outlives the binding.
        Ref<Object> object;
        Ref<Component> component;
        Vec4 rest;
        Vec4 value; ///< Of the layers so far. For a transform it is relative to the rest pose.
        Vec4 layerSum;
        float layerWeight = 0.0f;
        bool isDriven = false;
        bool wasDriven = false;

        Vec4 Read() const;
        Vec4 Neutral() const;
        void Accumulate(Vec4 sample, float weight);
        void FinishLayer(float weight, Layering layering);
        void Write(Vec4 mixed) const;
    };

    std::vector<Channel> channels;
};

} // namespace vex
