#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees unless a name says otherwise.
// Vectors start at zero, rotations and matrices at identity.

namespace vex {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

constexpr float kPi = glm::pi<float>();
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kOne{1, 1, 1};

constexpr float Radians(float degrees)
{
    return glm::radians(degrees);
}
/// Not glm::degrees, whose factor differs in the last place and would change every angle read back from a rotation.
constexpr float Degrees(float radians)
{
    return radians * (180.0f / kPi);
}
constexpr float Square(float value)
{
    return value * value;
}

/// Unlike std::clamp, it tolerates `low` above `high`.
constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Blends clamp their fraction to [0, 1].
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Eases a fraction in and out.
constexpr float SmoothStep(float t)
{
    return Square(Clamp01(t)) * (3.0f - 2.0f * Clamp01(t));
}

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// These land exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float elapsed);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float elapsed);

inline float Dot(Vec2 a, Vec2 b)
{
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b)
{
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}
inline float LengthSquared(Vec3 v)
{
    return Dot(v, v);
}
inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}
inline bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 v)
{
    return {v.x, 0.0f, v.z};
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The yaw that faces along `direction`, in [-180, 180].
float YawOf(Vec3 direction);

/// Roll, then pitch, then yaw. Positive pitch looks down and positive yaw turns right.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles)
{
    return Euler(angles.x, angles.y, angles.z);
}

/// (pitch, yaw, roll), each in [0, 360), with pitch in [0, 90] or [270, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +Z onto `forward`. Tolerates zero and parallel vectors.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation)
{
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = kOne);
inline Vec3 TransformDirection(const Mat4& m, Vec3 v)
{
    return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z;
}
inline Vec3 TransformPoint(const Mat4& m, Vec3 point)
{
    return TransformDirection(m, point) + Vec3(m[3]);
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace vex
