/*
 * Turns sorted keys into curves that can be sampled at any time, and gathers these with timed
 * calls and a steady travel into a clip. A track is prepared in its constructor, where order
 * matters: the keys are sorted, wrapped round the seam of a loop, given slopes, and last tested
 * for being constant. Sampling afterwards changes nothing, and expects a time already brought into
 * the lap, as LayerPlayer does.
 */
#include "engine/animation/clip.h"

namespace vex {
namespace {

// Playback divides by a clip's length to get laps per second and event fractions, so a length of 0
// must not get through.
constexpr float kShortestClip = 0.001f;

/// The slope at a key between two stretches. It is level at a peak, and gentle enough never to overshoot.
float SlopeBetween(float before, float after)
{
    // The harmonic mean leans to the gentler side: slopes 1 and 3 give 1.5. The sign test also
    // keeps the sum from being 0.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

} // namespace

Track::Track(std::string target, Property property, const Keyframes& keys, Ease ease, float loopLength)
    : target(std::move(target)), property(property), ease(ease)
{
    for (const Keyframe& key : keys)
        points.push_back({key.time, key.value.numbers, {}});
    // Sample and IsStill read the first point unchecked, so there has to be one.
    if (points.empty())
        points.push_back({});
    // Keys at the same time stay in the order given, which makes two of them a jump from the first
    // value to the second.
    std::ranges::stable_sort(points, {}, &Point::time);
    if (loopLength > 0.0f && points.size() > 1)
        WrapAround(loopLength);
    FindSlopes();
    if (IsStill())
        still = ToBlend(points.front().value);
}

/// Repeats the keys one lap earlier and one lap later, so that the seam is a stretch like any other.
void Track::WrapAround(float loopLength)
{
    // With a lap of 2, equal keys at 0 and 2 would coincide once copied, so the last is dropped.
    // If they differ, the jump at the seam is kept.
    if (points.back().time - points.front().time >= loopLength) {
        if (points.back().value != points.front().value)
            return;
        points.pop_back();
    }
    const std::vector<Point> lap = std::exchange(points, {});
    for (const float shift : {-loopLength, 0.0f, loopLength}) {
        for (const Point& point : lap)
            points.push_back({point.time + shift, point.value, {}});
    }
}

void Track::FindSlopes()
{
    const auto rise = [](const Point& from, const Point& to) {
        // A jump has no finite slope; counting it as level avoids dividing by 0.
        return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec4{};
    };
    // The outermost points keep slope 0, so an unlooped smooth track starts and ends gently.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec4 before = rise(points[i - 1], points[i]);
        const Vec4 after = rise(points[i], points[i + 1]);
        for (int axis = 0; axis < Vec4::length(); ++axis)
            points[i].slope[axis] = SlopeBetween(before[axis], after[axis]);
    }
}

Vec4 Track::Sample(float time) const
{
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin())
        return next->value;
    const Point& from = *(next - 1);
    if (next == points.end() || ease == Ease::Step)
        return from.value;

    // The search leaves from.time <= time < next->time, so the span is above 0.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = next->value - from.value;
    if (ease == Ease::Linear)
        return from.value + change * t;
    // A cubic Hermite curve: the last term vanishes at both keys and only sets the slopes there.
    // From 0 to 1 in one second, with slopes 0 and 1, the midpoint is 0.5 - 0.5 * 0.25 = 0.375.
    return from.value + change * SmoothStep(t) + (from.slope * (1.0f - t) - next->slope * t) * (t * (1.0f - t) * span);
}

Vec4 Track::ToBlend(Vec4 value) const
{
    // Angles become a rotation only after sampling, so keys of 0 and 720 degrees give two full
    // turns.
    return property.kind == Property::Kind::Rotation ? PackRotation(Euler(Vec3(value))) : value;
}

/// Whether Sample gives the first key's value, bit for bit, at any time. Between two equal keys the value comes back
/// with nothing but zeros added to it, which turns a zero of negative sign positive and an infinity into no number.
bool Track::IsStill() const
{
    const Vec4 first = points.front().value;
    const auto isKept = [](float number) { return std::isfinite(number) && !(number == 0.0f && std::signbit(number)); };
    return points.size() == 1 ||
           (std::ranges::all_of(points, [&](const Point& point) { return point.value == first; }) && isKept(first.x) &&
            isKept(first.y) && isKept(first.z) && isKept(first.w));
}

Clip::Clip(std::string name, float seconds, bool loops)
    : name(std::move(name)), length(std::max(seconds, kShortestClip)), loops(loops)
{
}

Clip& Clip::Move(std::string target, const Keyframes& keys, Ease ease)
{
    return AddTrack(std::move(target), {Property::Kind::Position}, keys, ease);
}

Clip& Clip::Turn(std::string target, const Keyframes& keys, Ease ease)
{
    return AddTrack(std::move(target), {Property::Kind::Rotation}, keys, ease);
}

Clip& Clip::Scale(std::string target, const Keyframes& keys, Ease ease)
{
    return AddTrack(std::move(target), {Property::Kind::Scale}, keys, ease);
}

Clip& Clip::Show(std::string target, const Keyframes& keys)
{
    return AddTrack(std::move(target), {Property::Kind::Active}, keys, Ease::Step);
}

Clip& Clip::Event(float time, std::function<void(Object&)> call)
{
    time = Clamp(time, 0.0f, length);
    // Events at the same time stay in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(call)});
    return *this;
}

Clip& Clip::Travel(Vec3 velocity, float degreesPerSecond)
{
    travel = velocity;
    turnRate = degreesPerSecond;
    return *this;
}

Clip& Clip::AddTrack(std::string target, Property property, const Keyframes& keys, Ease ease)
{
    std::erase_if(tracks, [&](const Track& track) { return track.target == target && track.property == property; });
    // The lap length is built into the track here; changing `length` or `loops` later does not
    // wrap its keys anew.
    tracks.emplace_back(std::move(target), property, keys, ease, loops ? length : 0.0f);
    return *this;
}

} // namespace vex
