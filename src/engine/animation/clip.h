#pragma once

#include "engine/animation/property.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vex {

struct Keyframe {
    float time = 0.0f; ///< Seconds from the clip's start.
    KeyValue value;
};

using Keyframes = std::vector<Keyframe>;

/// How a track gets from one key to the next. Smooth never overshoots a key.
enum class Ease { Smooth, Linear, Step };

/// A rotation as four numbers (x, y, z, w), the form in which poses are blended.
inline Vec4 PackRotation(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat UnpackRotation(Vec4 numbers)
{
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

/// One value over time.
class Track {
public:
    /// With a `loopLength` the last key leads back to the first; 0 holds the end keys.
    Track(std::string target, Property property, const Keyframes& keys, Ease ease, float loopLength);

    Vec4 Sample(float time) const;

    /// The sample in the form that poses are blended in: a turn becomes a packed rotation.
    Vec4 BlendSample(float time) const { return still ? *still : ToBlend(Sample(time)); }

    std::string target;
    Property property;

private:
    struct Point {
        float time;
        Vec4 value;
        Vec4 slope;
    };

    void WrapAround(float loopLength);
    void FindSlopes();
    Vec4 ToBlend(Vec4 value) const;
    bool IsStill() const;

    std::vector<Point> points;
    Ease ease;
    /// The blend sample of a track that gives the same value at every time, worked out once.
    std::optional<Vec4> still;
};

/// Keyframed tracks and timed events.
///
/// A target is the name of an object anywhere below the animator, "Outer/Inner" where a name occurs twice, or "" for
/// the animator's own object. Transforms are keyed relative to the pose in which the target was built.
class Clip {
public:
    struct TimedEvent {
        float time;
        std::function<void(Object&)> call;
    };

    /// Holds its last keys when it has ended. With no length it is a still pose.
    static Clip Once(std::string name, float seconds = 0.0f) { return {std::move(name), seconds, false}; }

    /// The last key leads back to the first by itself, unless it stands at the very end with another value.
    static Clip Loop(std::string name, float seconds) { return {std::move(name), seconds, true}; }

    /// Offsets in the parent's space.
    Clip& Move(std::string target, const Keyframes& keys, Ease ease = Ease::Smooth);

    /// (pitch, yaw, roll) about the target's own axes. Angles may run past 360.
    Clip& Turn(std::string target, const Keyframes& keys, Ease ease = Ease::Smooth);

    /// Factors: one number, or one for each axis.
    Clip& Scale(std::string target, const Keyframes& keys, Ease ease = Ease::Smooth);

    /// Switches the target on and off.
    Clip& Show(std::string target, const Keyframes& keys);

    /// Drives a component of the target: `Drive<&Lamp::color>` or `Drive<&Dial::Value, &Dial::SetValue>`.
    template <auto Getter, auto Setter = nullptr>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the track, which the check misses.
    Clip& Drive(std::string target, const Keyframes& keys, Ease ease = Ease::Smooth)
    {
        return AddTrack(std::move(target), PropertyOf<Getter, Setter>(), keys, ease);
    }

    /// Calls `call` with the animator's object. Clips are shared, so it should capture nothing of one instance.
    Clip& Event(float time, std::function<void(Object&)> call);

    /// Calls a method of the nearest T at or above the animator, if there is one.
    template <class T, class... Params, class... Args>
    Clip& Event(float time, void (T::*method)(Params...), Args... args)
    {
        return Event(time, [method, args...](Object& object) {
            if (const Ref<T> receiver = object.GetInParents<T>())
                (*receiver.*method)(args...);
        });
    }

    /// Carries an animator that has `rootMotion` along its own axes, in units and degrees of yaw a second.
    Clip& Travel(Vec3 velocity, float degreesPerSecond = 0.0f);

    std::string name;
    float length; ///< Seconds; never quite 0.
    bool loops;
    std::vector<Track> tracks;
    std::vector<TimedEvent> events; ///< In order of time.
    Vec3 travel;
    float turnRate = 0.0f;

private:
    Clip(std::string name, float seconds, bool loops);

    /// Replaces an earlier track of the same target and property, so a clip can be made by changing another.
    Clip& AddTrack(std::string target, Property property, const Keyframes& keys, Ease ease);
};

} // namespace vex
