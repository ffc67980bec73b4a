/*
 * Blends sampled clips into one value per animated property and writes the results to the scene.
 * Bind makes a channel for each of the machine's channels, in the same order, so the indices held
 * by a motion also work here. After it, Mix is called for each layer, lowest first, and then Write
 * once. The channels carry the running values between these calls, and Write clears their driven
 * flags for the next round. Transform values stay relative to the rest pose until Write applies
 * them, while active flags and component values are absolute.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/base/log.h"

namespace vex {
namespace {

using Kind = Property::Kind;

/// A packed rotation and its negative are the same; only the one nearer to `other` blends with it the short way.
Vec4 NearestTo(Vec4 rotation, Vec4 other)
{
    return glm::dot(rotation, other) < 0.0f ? -rotation : rotation;
}

Ref<Object> FindTarget(Object& root, std::string_view path)
{
    Ref<Object> found = root;
    while (found && !path.empty()) {
        // Without a slash, find gives npos, which is cut to the length, so the last name is taken
        // whole. "a/b" gives "a", then "b".
        const std::size_t end = std::min(path.find('/'), path.size());
        found = found->FindBelow(path.substr(0, end));
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return found;
}

} // namespace

void PoseMixer::Bind(const StateMachine& machine, Object& root)
{
    channels.clear();
    for (const auto& [target, property] : machine.channels) {
        // A channel is kept even if its target is missing, since Mix looks channels up by their
        // position in the machine's list.
        Channel& channel = channels.emplace_back(Channel{&property, FindTarget(root, target)});
        if (channel.object && property.find)
            channel.component = property.find(*channel.object);
        if (property.find ? channel.component.Ptr() != nullptr : channel.object.Ptr() != nullptr)
            channel.rest = channel.Read();
        else
            LogError("{} has nothing to animate at \"{}\"", root.Path(), target);
    }
}

void PoseMixer::Mix(std::span<const ClipSample> samples, float weight, Layering layering)
{
    if (samples.empty() || weight <= 0.0f)
        return;
    for (const ClipSample& sample : samples) {
        const std::vector<Track>& tracks = sample.motion->clip.tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i)
            channels[sample.motion->channels[i]].Accumulate(tracks[i].BlendSample(sample.time), sample.weight);
    }
    for (Channel& channel : channels) {
        // Channels that this layer did not touch keep what the layers below made. The test also
        // keeps a zero weight out of the division in FinishLayer.
        if (channel.layerWeight > 0.0f)
            channel.FinishLayer(weight, layering);
    }
}

void PoseMixer::Write()
{
    for (Channel& channel : channels) {
        // The Neutral write happens only in the first Write after a channel stops being driven,
        // because wasDriven is then overwritten with false.
        if (channel.isDriven || channel.wasDriven)
            channel.Write(channel.isDriven ? channel.value : channel.Neutral());
        channel.wasDriven = std::exchange(channel.isDriven, false);
    }
}

Vec4 PoseMixer::Channel::Read() const
{
    switch (property->kind) {
    case Kind::Position: return {object->LocalPosition(), 0.0f};
    case Kind::Rotation: return PackRotation(object->LocalRotation());
    case Kind::Scale: return {object->LocalScale(), 0.0f};
    case Kind::Active: return KeyValue(object->IsActiveSelf()).numbers;
    case Kind::Value: break;
    }
    return property->read(*component).numbers;
}

/// The mixed value that leaves the target at rest.
Vec4 PoseMixer::Channel::Neutral() const
{
    // Write adds a position to the rest and multiplies a scale or rotation onto it, so these need
    // zero, one and the identity.
    switch (property->kind) {
    case Kind::Position: return {};
    case Kind::Rotation: return PackRotation({});
    case Kind::Scale: return Vec4(1.0f);
    case Kind::Active:
    case Kind::Value: break;
    }
    return rest;
}

void PoseMixer::Channel::Accumulate(Vec4 sample, float weight)
{
    // The sum starts at zero, where the dot product is zero too, so the first sample keeps its
    // sign and the later ones are turned to match it.
    if (property->kind == Kind::Rotation)
        sample = NearestTo(sample, layerSum);
    layerSum += sample * weight;
    layerWeight += weight;
}

void PoseMixer::Channel::FinishLayer(float weight, Layering layering)
{
    // The first layer to drive a channel starts from Neutral, because `value` still holds the
    // result of an earlier round.
    const Vec4 below = std::exchange(isDriven, true) ? value : Neutral();
    // Samples weighing 0.4 together in a layer of weight 0.5 give 0.2, so four fifths of what lies
    // below remains, although the target is their full average.
    const float amount = Clamp01(layerWeight * weight);
    Vec4 target = std::exchange(layerSum, {}) / std::exchange(layerWeight, 0.0f);
    if (layering == Layering::Additive) {
        if (property->kind == Kind::Rotation)
            target = PackRotation(UnpackRotation(below) * UnpackRotation(target));
        else
            target = property->kind == Kind::Scale ? below * target : below + target;
    }
    // A linear mix of two unit rotations is shorter than one, so it is normalized before the next
    // layer builds on it.
    if (property->kind == Kind::Rotation)
        value = glm::normalize(glm::mix(below, NearestTo(target, below), amount));
    else
        value = glm::mix(below, target, amount);
}

void PoseMixer::Channel::Write(Vec4 mixed) const
{
    Object* target = object.Ptr();
    if (!target)
        return;
    switch (property->kind) {
    case Kind::Position: return target->SetLocalPosition(rest + mixed);
    case Kind::Rotation: return target->SetLocalRotation(UnpackRotation(rest) * UnpackRotation(mixed));
    case Kind::Scale: return target->SetLocalScale(rest * mixed);
    case Kind::Active: return target->SetActive(KeyValue(mixed).As<bool>());
    case Kind::Value: break;
    }
    if (component)
        property->write(*component, mixed);
}

} // namespace vex
