/*
 * Scalar, vector and rotation helpers that give a defined answer for degenerate input such as zero
 * vectors, parallel directions or a zero smoothing time. The vector overloads share templates, and
 * much of the rest builds on Normalized returning zero for a vector too short to have a direction,
 * which callers test for. Quaternions are taken to be of unit length, because Inverse is only a
 * conjugate.
 */
#include "engine/math/math.h"

namespace vex {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v)
{
    const float length = Length(v);
    return length > kTinyLength ? v / length : Vector{};
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep)
{
    const float distance = Distance(from, to);
    // The zero test matters when maxStep is negative, which moves away from the target: at
    // distance 0 there is no direction to divide out.
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) * (maxStep / distance);
}

// Solves the damped spring exactly for the elapsed time, so splitting a frame in two ends at the
// same place, rounding aside. From 10 to 0 at rest, with smoothTime 1 and elapsed 0.5, stiffness
// is 2, decay 0.368 and drift 10, which gives 7.36.
template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float elapsed)
{
    const float stiffness = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * elapsed);
    const Value offset = from - to;
    const Value drift = (velocity + offset * stiffness) * elapsed;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 unit)
{
    // Projecting kRight leaves almost nothing when `unit` nearly lies along it, so kUp takes over
    // there.
    return Normalized(std::abs(unit.x) < 0.9f ? ProjectOnPlane(kRight, unit) : Cross(kUp, unit));
}

/// Rounding must not turn a level angle into 359.99997.
float WrapDegrees(float radians)
{
    const float degrees = Degrees(radians);
    return std::abs(degrees) < 1e-4f ? 0.0f : Repeat(degrees, 360.0f);
}

} // namespace

float Repeat(float value, float length)
{
    const float wrapped = glm::mod(value, length);
    // A tiny negative value can round up to `length` itself, which must read as 0. NaN, as from a
    // zero length, fails both tests and gives 0 too.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float PingPong(float value, float length)
{
    // Rises to `length` and falls back over twice that distance: with length 3, 2 gives 2 and 4
    // gives 2 again.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t)
{
    // The result isn't wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}
float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float elapsed)
{
    return Damp(from, to, velocity, smoothTime, elapsed);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float elapsed)
{
    return Damp(from, to, velocity, smoothTime, elapsed);
}
Vec2 Normalized(Vec2 v)
{
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v)
{
    return NormalizedOrZero(v);
}
Vec3 ClampLength(Vec3 v, float maxLength)
{
    return LengthSquared(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 onto)
{
    const Vec3 unit = Normalized(onto);
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal)
{
    // A zero normal projects to zero, so `v` comes back unchanged.
    return v - Project(v, normal);
}
float Angle(Vec3 a, Vec3 b)
{
    // Both arguments carry the same factor of lengths, so neither vector needs normalizing. Adding
    // 0.0f turns a negative zero positive; otherwise a zero vector could read as 180 degrees.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f));
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}
float YawOf(Vec3 direction)
{
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat Euler(float pitch, float yaw, float roll)
{
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    // Being a length, this is never negative, which keeps pitch within 90 degrees of level before
    // wrapping.
    const float level = Length(Flat(forward));
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    if (level < 1e-4f)
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0.0f};
    // Both heights shrink with the cosine of pitch, which cancels in their ratio and leaves roll
    // alone.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    // Zero when `up` is parallel to `forward` or has no direction; any sideways axis then serves.
    Vec3 x = Normalized(Cross(Normalized(up), z));
    if (x == Vec3{})
        x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // Opposite directions leave both the cross product and 1 + cosine near zero, so the half turn
    // needs an axis chosen for it.
    if (cosine < -0.999999f)
        return AngleAxis(180.0f, AnyPerpendicular(a));
    // This points along the half-angle quaternion, and normalizing finishes it without
    // trigonometry. A zero input gives cosine 0 and no cross product, hence no rotation.
    return glm::normalize(Quat(1.0f + cosine, Cross(a, b)));
}

float Angle(Quat a, Quat b)
{
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the turn
    // of at most 180 degrees.
    return Degrees(2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // Negates the target's share when the two lie in opposite halves, so the blend takes the
    // shorter way round.
    return glm::normalize(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, it slerps a third of the way.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling whole columns stretches along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace vex
