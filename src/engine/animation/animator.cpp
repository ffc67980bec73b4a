/*
 * Plays a state machine on an object and the parts below it. Enabled animators sit in a roster
 * that UpdateAnimators walks, advancing each by its own clock and speed. An advance steps the
 * layers, clears spent triggers, applies root motion, writes the pose with IK on top if the object
 * is seen, and runs the clips' events last. Progress holds the parameters and layers; it is set up
 * on first use and thrown away by a restart.
 */
#include "engine/animation/animator.h"

namespace vex {
namespace {

Roster<Animator> running;

/// What a layer is playing now, in a buffer that is good until the next call.
std::span<const ClipSample> SamplesOf(const LayerPlayer& layer, LayerPlayer::Parameters parameters)
{
    static std::vector<ClipSample> samples;
    samples.clear();
    layer.CollectSamples(parameters, samples);
    return samples;
}

} // namespace

void Animator::SetMachine(StateMachinePtr next)
{
    // Writing an empty mix brings back the rest pose, for the new machine to find.
    ik.Straighten();
    mixer.Write();
    // A fresh mixer is unbound, which makes WritePose bind it to the new machine.
    mixer = {};
    machine = std::move(next);
    Restart();
}

void Animator::SetFloat(std::string_view name, float value)
{
    // A name the machine lacks is ignored, as is a call without a machine.
    if (const int index = machine ? machine->FindParameter(name) : -1; index >= 0)
        Started().parameters[index] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float elapsed)
{
    // The share covered grows with the frame but stays below 1, so a long frame cannot overshoot:
    // a dampTime of 0.1 covers a sixth of the way in 0.02 seconds and half in 0.1. The test for 0
    // also avoids dividing 0 by 0.
    SetFloat(name, dampTime > 0.0f ? Lerp(GetFloat(name), value, elapsed / (dampTime + elapsed)) : value);
}

float Animator::GetFloat(std::string_view name) const
{
    const int index = machine ? machine->FindParameter(name) : -1;
    return index < 0 ? 0.0f : Started().parameters[index];
}

std::string_view Animator::StateName(int layer) const
{
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->Current().name : std::string_view();
}

float Animator::NormalizedTime(int layer) const
{
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->NormalizedTime() : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    // FindLayer also sets the layers up, so they can be indexed directly after it.
    if (!FindLayer(layer))
        return;
    progress->layers[layer].weight = weight;
    progress->isPoseStale = true;
}

void Animator::Restart()
{
    // Parameters go too, so values set earlier have to be set again.
    progress = Progress{};
}

void Animator::Advance(float seconds)
{
    if (!machine)
        return;
    Progress& now = Started();
    LayerPlayer::Outcome outcome;
    for (LayerPlayer& layer : now.layers)
        now.isPoseStale |= layer.Advance(seconds, now.parameters, outcome);
    // Cleared once all layers have advanced, so that several layers can answer the same trigger.
    for (const int trigger : outcome.spentTriggers)
        now.parameters[trigger] = 0.0f;

    // From here on game code may run, and may give this animator another machine.
    const StateMachinePtr ownerOfEvents = outcome.events.empty() ? nullptr : machine;
    if (rootMotion)
        Travel(seconds);
    // An unseen animator still travels and fires its events. Its stale mark stays set, so the pose
    // is written once it is seen again.
    if (isSeen) {
        // Undoes the last IK pass first; otherwise a pose that needs no rewriting would be bent a
        // second time.
        ik.Straighten();
        if (std::exchange(now.isPoseStale, false))
            WritePose();
        RunIkPass();
    }
    // The events point into the machine's clips, and ownerOfEvents keeps those alive even if an
    // event calls SetMachine.
    for (const Clip::TimedEvent* event : outcome.events)
        Guarded(this, [&] { event->call(Owner()); });
}

void Animator::OnEnable()
{
    running.Add(*this, seat);
    progress->isPoseStale = true;
}

void Animator::OnDisable()
{
    running.Remove(seat);
    // Disabling the component alone keeps its place. Hiding the object starts it over, which is
    // how a weapon is drawn afresh when shown.
    if (!Owner().IsActive() && !keepsStateWhenHidden)
        Restart();
}

/// Sets up on first use, so that parameters can be set before the animator has ever run.
Animator::Progress& Animator::Started() const
{
    if (machine && progress->layers.empty()) {
        progress->parameters.resize(machine->parameters.size());
        for (const StateMachine::Layer& layer : machine->layers)
            progress->layers.emplace_back(layer);
    }
    return *progress;
}

const LayerPlayer* Animator::FindLayer(int layer) const
{
    const std::vector<LayerPlayer>& layers = Started().layers;
    return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

void Animator::Enter(std::string_view state, float fade, float normalizedTime)
{
    // The first layer with a state of this name takes it, and an unknown name does nothing.
    for (LayerPlayer& layer : Started().layers) {
        const std::vector<StateMachine::State>& states = layer.Definition().states;
        if (const auto found = std::ranges::find(states, state, &StateMachine::State::name); found != states.end())
            return layer.Enter(static_cast<int>(found - states.begin()), fade, normalizedTime);
    }
}

void Animator::Travel(float seconds)
{
    if (progress->layers.empty())
        return;
    Vec3 velocity;
    float turnRate = 0.0f;
    // Only the first layer moves the object. Clips blend by weight: half of one travelling at 2
    // and half of one at 6 give 4.
    for (const ClipSample& sample : SamplesOf(progress->layers.front(), progress->parameters)) {
        velocity += sample.motion->clip.travel * sample.weight;
        turnRate += sample.motion->clip.turnRate * sample.weight;
    }
    if (velocity == Vec3{} && turnRate == 0.0f)
        return;
    Owner().Translate(velocity * seconds);
    Owner().Rotate({0.0f, turnRate * seconds, 0.0f});
}

void Animator::WritePose()
{
    if (!mixer.IsBound())
        mixer.Bind(*machine, Owner());
    // Layers are mixed in order, and the result is written once after the last.
    for (const LayerPlayer& layer : progress->layers)
        mixer.Mix(SamplesOf(layer, progress->parameters), layer.weight, layer.Definition().layering);
    mixer.Write();
}

void Animator::RunIkPass()
{
    // The search runs once until the next restart, and the last match wins. The Ref tells whether
    // the component still exists; the plain pointer beside it may be used only after that test.
    if (!std::exchange(progress->hasSoughtIkUser, true)) {
        for (const std::unique_ptr<Component>& component : Owner().Components()) {
            if (IkUser* found = dynamic_cast<IkUser*>(component.get())) {
                progress->ikUser = *component;
                progress->ikUserSide = found;
            }
        }
    }
    if (Component* user = progress->ikUser.Ptr(); user && user->IsRunning()) {
        IkUser& side = *progress->ikUserSide;
        Guarded(user, [&] { side.OnIkPass(ik); });
    }
}

void UpdateAnimators()
{
    running.ForEach([](Animator& animator) {
        const float elapsed = animator.usesRealTime ? RealFrameTime() : FrameTime();
        Guarded(&animator, [&] { animator.Advance(elapsed * animator.speed); });
    });
}

} // namespace vex
