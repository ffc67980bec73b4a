/*
 * Builds curves from points by giving each key an arriving and a leaving slope, then evaluates
 * them as cubic Hermite segments. Smooth starts from Linear's slopes and averages them.
 */
#include "engine/math/curve.h"

namespace vex {

Curve Curve::Linear(std::initializer_list<Vec2> points)
{
    Curve curve;
    for (const Vec2 point : points) {
        Key key{point.x, point.y};
        if (!curve.keys.empty()) {
            Key& previous = curve.keys.back();
            // Times must strictly rise, since their gap divides. The slope also becomes the
            // previous key's leaving one, replacing the provisional value from its own arrival.
            key.inTangent = key.outTangent = (key.value - previous.value) / (key.time - previous.time);
            previous.outTangent = key.inTangent;
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> points)
{
    Curve curve = Linear(points);
    // The first key is skipped because its arriving slope is 0, and averaging would halve its
    // leaving one.
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& key = curve.keys[i];
        key.inTangent = key.outTangent = (key.inTangent + key.outTangent) * 0.5f;
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0.0f;
    // Finds the first key later than `time`, so a time exactly on a key starts the segment after
    // it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Adds the tangents' share to the eased blend. On a line from (0, 0) to (1, 1) at 0.25, the
    // blend gives 0.15625 and this 0.09375, together 0.25.
    const float bend = span * t * (1.0f - t) * (from.outTangent * (1.0f - t) - next->inTangent * t);
    return Lerp(from.value, next->value, SmoothStep(t)) + bend;
}

} // namespace vex
